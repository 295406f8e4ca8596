// Whole games against the computer, the human side only ending its turns.

#include "support/autoplay.h"

#include "model/pieces.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

namespace {

void playDays(Autoplay& game, int days)
{
    for (int day = 1; day <= days && !gbolGameOver; ++day) {
        const std::vector<std::string> problems = game.endTurn();
        ASSERT_TRUE(problems.empty()) << "day " << gintDayNumber << ": " << problems.front();
    }
}

TEST(AutoplayGame, ThirtyDaysOnThirtySquaresAtSkillFive)
{
    Autoplay game(30, 5, 20261212);
    playDays(game, 30);
    EXPECT_GE(gintDayNumber, 30);
}

} // namespace
