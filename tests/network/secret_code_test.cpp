// The codes a saved network game keeps for the players' secret numbers.

#include "network/secret_code.h"

#include <gtest/gtest.h>

// Each of four game numbers, including 0 and a six-digit one, is checked for both roles and every
// number from 1 to 25000; ASSERT stops at the first code outside 1 to 99,999,999 and names its
// game, number and code.
TEST(SecretCode, EveryNumberGivesAPositiveCodeOfAtMostEightDigits)
{
    for (int32_t game : {0, 1, 583, 999999})
        for (SecretRole role : {SecretRole::Master, SecretRole::Slave})
            for (int n = 1; n <= 25000; ++n) {
                const int32_t code = SecretLongCodeF(game, role, static_cast<int16_t>(n));
                ASSERT_TRUE(code >= 1 && code <= 99'999'999) << "game " << game << " number " << n << ": " << code;
            }
}

TEST(SecretCode, TheSameNumberAlwaysGivesTheSameCode)
{
    EXPECT_EQ(SecretLongCodeF(583, SecretRole::Master, 1234), SecretLongCodeF(583, SecretRole::Master, 1234));
}

TEST(SecretCode, TheCodeDependsOnTheGameTheRoleAndTheNumber)
{
    // Each check below changes one input from this base; the last makes sure the number does not
    // come back unchanged as its own code.
    const int32_t code = SecretLongCodeF(583, SecretRole::Master, 1234);
    EXPECT_NE(code, SecretLongCodeF(584, SecretRole::Master, 1234)) << "another game";
    EXPECT_NE(code, SecretLongCodeF(583, SecretRole::Slave, 1234)) << "the other player";
    EXPECT_NE(code, SecretLongCodeF(583, SecretRole::Master, 1235)) << "another number";
    EXPECT_NE(code, 1234) << "the number itself";
}
