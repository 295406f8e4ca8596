/*
 * Pins the twips and pixel conversions to fixed results, including how layout twips round.
 */
#include "platform/twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, Conversions)
{
    EXPECT_EQ(twipsToPixels(1830), 122);
    EXPECT_EQ(pixelsToTwips(32), 480);
    EXPECT_EQ(pixelsToLayoutTwips(120), 1860);
    EXPECT_EQ(pixelsToLayoutTwips(121), 1875);
    EXPECT_EQ(pixelsToLayoutTwips(3), 46);
}

} // namespace
