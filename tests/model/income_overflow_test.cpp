// An income that passes 32767: each city whose addition would overflow is
// logged and left out, the others still count.

#include "model/money.h"
#include "model/pieces.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

TEST(IncomeOverflow, FortyCitiesAt999GiveThePartialSumThatFits)
{
    World w(60, 60);
    w.land(1, 1, 60, 60);
    for (int16_t n = 0; n < 40; ++n)
        piece(w.city(Own::Green, static_cast<int16_t>(2 + n), static_cast<int16_t>(2 + n))).Val = 999;
    w.city(Own::Red, 50, 2);
    piece(glngGreenCapital).Str = 20; // full efficiency: the sum comes through unscaled
    ASSERT_EQ(GetEcoEffF(glngGreenCapital), 100);

    const NewLogLines logged;
    EXPECT_EQ(GetIncomeF(1), 32 * 999) << "32 cities fit in 32767, the other 8 additions overflow";
    const auto lines = logged();
    ASSERT_EQ(lines.size(), 8u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("~GetIncomeF~Overflow~"), std::string::npos) << line;
}

} // namespace
