// Days against the computer in which a random player presses what a player
// can press, some of it while the game pauses inside another of its actions,
// chooses Save Game now and then while the computer's turn pauses, and
// answers every box and form at random: after every turn the piece array
// holds together, the autosave and every save of the player's read back
// whole, and the error log gains no line.
//
// A campaign plays more games than CI does, one line a game on the output:
//   TORVANE_RANDOM_GAMES=1-100      game seeds (the player's seed is the same)
//   TORVANE_RANDOM_COLUMNS=30-100   map sizes, in steps of 10, one for each seed
//   TORVANE_RANDOM_DAYS=6-12        days a game, one number for each seed
//   TORVANE_RANDOM_ACTIONS=50       the most actions of a day
//   TORVANE_RANDOM_PASS_OVER=a|b    error-log lines holding a or b are a fault
//                                   already known: counted, so the games go on
//   TORVANE_RANDOM_TRACE=1          prints every action and answer as it goes
// e.g. TORVANE_RANDOM_GAMES=17-17 TORVANE_RANDOM_COLUMNS=40 TORVANE_RANDOM_DAYS=8
// plays the one game a line named again.

#include "support/autoplay.h"
#include "support/random_player.h"

#include "model/money.h"
#include "model/pieces.h"
#include "turns/end_game.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct RandomGame {
    uint32_t seed;
    int16_t columns;
    int days;
};

struct Range {
    int64_t from, to;
};

// "from-to" or a single number; the fallback when the variable is unset.
Range rangeFromEnvironment(const char* name, Range fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const int64_t from = std::strtoll(text, &end, 10);
    const int64_t to = *end == '-' ? std::strtoll(end + 1, nullptr, 10) : from;
    return {from, to < from ? from : to};
}

// The one value of the range that belongs to the seed, in steps of step.
int64_t pickFor(uint32_t seed, Range range, int64_t step)
{
    const int64_t values = (range.to - range.from) / step + 1;
    return range.from + static_cast<int64_t>(seed % static_cast<uint32_t>(values)) * step;
}

uint8_t skillFor(uint32_t seed) { return static_cast<uint8_t>(1 + seed % 10); }

std::vector<std::string> passOverFromEnvironment()
{
    std::vector<std::string> texts;
    const char* text = std::getenv("TORVANE_RANDOM_PASS_OVER");
    std::string rest = text ? text : "";
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        if (bar != 0)
            texts.push_back(rest.substr(0, bar));
        rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
    }
    return texts;
}

int actionsPerDay() { return static_cast<int>(rangeFromEnvironment("TORVANE_RANDOM_ACTIONS", {50, 50}).from); }

// Plays the game; every problem found, with its seeds, day and the player's
// last actions. One line for the campaign's output.
std::vector<std::string> play(const RandomGame& g)
{
    std::vector<std::string> problems;
    int played = 0;
    int passedOver = 0;
    RandomPlayer::PausePresses pauses;
    RandomPlayer::Saves saves;
    {
        Autoplay game(g.columns, skillFor(g.seed), g.seed);
        game.playAsRandomPlayer(g.seed, actionsPerDay());
        game.passOver(passOverFromEnvironment());
        while (played < g.days && !gbolGameOver && problems.empty()) {
            problems = game.endTurn();
            ++played;
        }
        passedOver = game.linesPassedOver();
        pauses = game.randomPlayer()->pausePresses();
        saves = game.randomPlayer()->saves();
    }
    std::printf("random game seed %u columns %d skill %d days %d/%d%s, %d known log lines, presses during pauses %d "
                "made %d held %d armed that no pause took, saves during the computer's turn %d, saves read back "
                "whole %d: %s\n",
                g.seed, g.columns, skillFor(g.seed), played, g.days, gbolGameOver ? " (game over)" : "", passedOver,
                pauses.made, pauses.held, pauses.missed, saves.duringTheirMoves, saves.readBack,
                problems.empty() ? "no problem" : problems.front().c_str());
    std::fflush(stdout);
    return problems;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Games that meet no fault in the days they play: each plays its war to
// the end, on the day given, a few seconds a game.
const RandomGame kCiGames[] = {{93, 40, 32}, {139, 60, 30}, {174, 50, 38}, {46, 50, 20},
                               {104, 30, 19}, {209, 40, 23}, {68, 30, 16}, {99, 60, 24}};

class RandomPlayerGame : public ::testing::TestWithParam<RandomGame> {};

TEST_P(RandomPlayerGame, HoldsTogetherAfterEveryTurn)
{
    const std::vector<std::string> problems = play(GetParam());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Ci, RandomPlayerGame, ::testing::ValuesIn(kCiGames),
                         [](const ::testing::TestParamInfo<RandomGame>& info) {
                             return "seed" + std::to_string(info.param.seed) + "map" +
                                    std::to_string(info.param.columns);
                         });

// Every record that play changes, as comparable text.
std::string worldText()
{
    std::string text;
    for (const PieceInfo& p : Gpiece)
        text += std::to_string(p.Typ) + ',' + std::to_string(p.Loc) + ',' + std::to_string(p.Own) + ',' +
                std::to_string(p.Str) + ',' + std::to_string(p.Spd) + ',' + std::to_string(p.Ord) + ',' +
                std::to_string(p.Mis) + ',' + std::to_string(p.Alv) + ',' + p.Cry + ',' + p.PatStr + '\n';
    return text + std::to_string(glngPlayer1BankAccount);
}

// A game a line names can be played again to look at it.
TEST(RandomPlayerGame, TheTwoSeedsPlayTheSameGameAgain)
{
    std::string first;
    for (int run = 0; run < 2; ++run) {
        Autoplay game(30, 5, 77u);
        game.playAsRandomPlayer(78u);
        for (int day = 0; day < 4 && !gbolGameOver; ++day)
            game.endTurn();
        if (run == 0)
            first = worldText();
        else
            EXPECT_EQ(worldText(), first);
    }
}

// A press armed for an action's pauses comes inside the action or not at
// all: none is left over to come once the day's actions are done, where it
// would be an ordinary press taken for one made during a pause.
TEST(RandomPlayerGame, PressesArmedForPausesComeOnlyInsideTheirActions)
{
    Autoplay game(40, skillFor(93), 93u);
    game.playAsRandomPlayer(93u);
    RandomPlayer& player = *game.randomPlayer();
    for (int day = 1; day <= 6 && !gbolGameOver; ++day) {
        player.playDay(game.window(), 50);
        const RandomPlayer::PausePresses played = player.pausePresses();
        QCoreApplication::processEvents();
        EXPECT_EQ(player.pausePresses().made, played.made) << "a press came after day " << day << "'s actions";
        EXPECT_EQ(player.pausePresses().held, played.held) << "a press came after day " << day << "'s actions";
        if (gbytWhosTurn == Own::Green && !gbolGameOver)
            EndTurnP();
    }
    EXPECT_GT(player.pausePresses().made, 0);
}

// The campaign the environment names; nothing without it.
TEST(RandomPlayerCampaign, EveryGameHoldsTogether)
{
    const Range seeds = rangeFromEnvironment("TORVANE_RANDOM_GAMES", {0, -1});
    if (seeds.to < seeds.from)
        GTEST_SKIP() << "TORVANE_RANDOM_GAMES names no seeds";
    const Range columns = rangeFromEnvironment("TORVANE_RANDOM_COLUMNS", {30, 100});
    const Range days = rangeFromEnvironment("TORVANE_RANDOM_DAYS", {6, 12});
    int failed = 0;
    for (int64_t s = seeds.from; s <= seeds.to; ++s) {
        const auto seed = static_cast<uint32_t>(s);
        const RandomGame game{seed, static_cast<int16_t>(pickFor(seed, columns, 10)),
                              static_cast<int>(pickFor(seed, days, 1))};
        const std::vector<std::string> problems = play(game);
        if (!problems.empty()) {
            ++failed;
            ADD_FAILURE() << joined(problems);
        }
    }
    std::printf("random campaign: %lld games, %d with problems\n", static_cast<long long>(seeds.to - seeds.from + 1),
                failed);
}

} // namespace
