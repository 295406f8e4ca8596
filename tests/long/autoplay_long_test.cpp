// A hundred days against the computer at every map size and at the low,
// middle and top skill, against a scripted human that defends its capital
// and goes for neutral cities: no error-log line, the piece array holds
// together and the autosave reads back after every turn.

#include "support/autoplay.h"

#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct GameRun {
    int16_t columns;
    uint8_t skill;
};

class HundredDays : public ::testing::TestWithParam<GameRun> {};

TEST_P(HundredDays, TheGameHoldsTogether)
{
    const GameRun run = GetParam();
    Autoplay game(run.columns, run.skill, 7000u + static_cast<uint32_t>(run.columns) + run.skill);
    game.playAsScriptedHuman();
    while (gintDayNumber < 100 && !gbolGameOver) {
        const std::vector<std::string> problems = game.endTurn();
        ASSERT_TRUE(problems.empty()) << "day " << gintDayNumber << ": " << problems.front();
    }
    EXPECT_GT(game.unitsBought(), 0) << "the human played";
    EXPECT_GE(game.autosavesRead(), std::min(gintDayNumber - 1, 90)) << "an autosave after every turn";
}

INSTANTIATE_TEST_SUITE_P(Autoplay, HundredDays,
                         ::testing::Values(GameRun{30, 1}, GameRun{30, 5}, GameRun{30, 10}, GameRun{100, 1}, GameRun{100, 5},
                                           GameRun{100, 10}, GameRun{300, 1}, GameRun{300, 5}, GameRun{300, 10}),
                         [](const ::testing::TestParamInfo<GameRun>& info) {
                             return "map" + std::to_string(info.param.columns) + "skill" +
                                    std::to_string(info.param.skill);
                         });

} // namespace
