/*
 * A fixed seed makes Rnd repeat its sequence: reseeding with 7 gives the same twenty values again,
 * and a thousand more all lie in [0, 1).
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, FixedSeedRepeats)
{
    seedRandom(7);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Rnd());
    seedRandom(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Rnd(), first[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

} // namespace
