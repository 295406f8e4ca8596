// Days against the computer in which a random player presses what a player
// can press, some of it while the game pauses inside another of its actions,
// chooses Save Game now and then while the computer's turn pauses, and
// answers every box and form at random, in a game of an odd player's seed
// most of the turn's questions shown as the game shows them, a real modal
// box: after every turn the piece array holds together, the autosave and
// every save of the player's read back whole, and the error log gains no
// line.
//
// A campaign plays more games than CI does, one line a game on the output:
//   TORVANE_RANDOM_GAMES=1-100      game seeds (the player's seed is the same)
//   TORVANE_RANDOM_COLUMNS=30-100   map sizes, in steps of 10, one for each seed
//   TORVANE_RANDOM_DAYS=6-12        days a game, one number for each seed
//   TORVANE_RANDOM_SKILL=8          the skill of every game (else 1 to 10 from the seed)
//   TORVANE_RANDOM_PLAYER=779       the player's seed in every game (else the game's)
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
#include "storage/saved_game_file.h"
#include "support/world.h"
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

// The skill the environment names for every game, else one drawn from the seed.
uint8_t skillFor(uint32_t seed)
{
    const int64_t named = rangeFromEnvironment("TORVANE_RANDOM_SKILL", {0, 0}).from;
    return static_cast<uint8_t>(named >= 1 && named <= 10 ? named : 1 + seed % 10);
}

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

// The player's seed the environment names for every game, else the game's.
uint32_t playerSeedFor(uint32_t seed)
{
    const int64_t named = rangeFromEnvironment("TORVANE_RANDOM_PLAYER", {-1, -1}).from;
    return named >= 0 ? static_cast<uint32_t>(named) : seed;
}

int actionsPerDay() { return static_cast<int>(rangeFromEnvironment("TORVANE_RANDOM_ACTIONS", {50, 50}).from); }

// Every other game (an odd player's seed) shows most of the turn's
// questions as the game does, a real modal box running its own loop.
constexpr double kRealQuestionShare = 0.75;

void showQuestionsForRealInOddGames(RandomPlayer& player, uint32_t playerSeed)
{
    if (playerSeed % 2 == 1)
        player.showQuestionsForReal(kRealQuestionShare);
}

// In half the games, crossing the odd and the even, the player sends half
// the information windows away with Escape.
constexpr double kEscapeShare = 0.5;

void pressEscapeInHalfTheGames(RandomPlayer& player, uint32_t playerSeed)
{
    if (playerSeed / 2 % 2 == 1)
        player.dismissMessagesWithEscape(kEscapeShare);
}

// Plays the game; every problem found, with its seeds, day and the player's
// last actions. One line for the campaign's output.
std::vector<std::string> play(const RandomGame& g)
{
    std::vector<std::string> problems;
    int played = 0;
    int passedOver = 0;
    int autosaves = 0;
    RandomPlayer::PausePresses pauses;
    RandomPlayer::Saves saves;
    RandomPlayer::RealQuestions real;
    RandomPlayer::InformationWindows windows;
    const uint32_t playerSeed = playerSeedFor(g.seed);
    {
        Autoplay game(g.columns, skillFor(g.seed), g.seed);
        game.playAsRandomPlayer(playerSeed, actionsPerDay());
        showQuestionsForRealInOddGames(*game.randomPlayer(), playerSeed);
        pressEscapeInHalfTheGames(*game.randomPlayer(), playerSeed);
        game.passOver(passOverFromEnvironment());
        while (played < g.days && !gbolGameOver && problems.empty()) {
            problems = game.endTurn();
            ++played;
        }
        passedOver = game.linesPassedOver();
        autosaves = game.autosavesRead();
        pauses = game.randomPlayer()->pausePresses();
        saves = game.randomPlayer()->saves();
        real = game.randomPlayer()->realQuestions();
        windows = game.randomPlayer()->informationWindows();
    }
    std::printf("random game seed %u player %u columns %d skill %d days %d/%d%s, %d known log lines, presses during "
                "pauses %d made %d held %d armed that no pause took, saves during the computer's turn %d, saves read "
                "back whole %d, autosaves read back %d, questions shown for real %d answered %d closed by the game %d "
                "saves made at them %d, information windows checked %d sent away with Escape %d: %s\n",
                g.seed, playerSeed, g.columns, skillFor(g.seed), played, g.days, gbolGameOver ? " (game over)" : "",
                passedOver, pauses.made, pauses.held, pauses.missed, saves.duringTheirMoves, saves.readBack, autosaves,
                real.shown, real.answered, real.closedByTheGame, real.savesMade, windows.checked, windows.escaped,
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
                               {104, 30, 19}, {209, 40, 23}, {68, 30, 16}, {99, 60, 22}};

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

// A game a line names can be played again to look at it, its turn's
// questions shown for real (an odd player's seed) or not.
TEST(RandomPlayerGame, TheTwoSeedsPlayTheSameGameAgain)
{
    for (const uint32_t playerSeed : {78u, 79u}) {
        SCOPED_TRACE("player seed " + std::to_string(playerSeed));
        std::string first;
        for (int run = 0; run < 2; ++run) {
            Autoplay game(30, 5, 77u);
            game.playAsRandomPlayer(playerSeed);
            showQuestionsForRealInOddGames(*game.randomPlayer(), playerSeed);
            for (int day = 0; day < 4 && !gbolGameOver; ++day)
                game.endTurn();
            EXPECT_EQ(game.randomPlayer()->realQuestions().answered > 0, playerSeed % 2 == 1);
            if (run == 0)
                first = worldText();
            else
                EXPECT_EQ(worldText(), first);
        }
    }
}

// A unit alive on a square that holds none is a half-made move while the
// war goes on, an aircraft as much as a ship: the unit a square's top piece
// leaves behind takes the square at once. Once the war is over nothing
// moves, and a unit left so (in the fallen capital, or the surrendered one)
// stays so in the saves.
TEST(SavedWorldCheck, TakesAUnitOnASquareThatHoldsNoneOnlyOnceTheWarIsOver)
{
    const struct {
        const char* name;
        uint8_t type;
        bool capitalFallen;
        bool gameOver;
        bool flagged;
    } rows[] = {
        {"a Sub, the war goes on", Typ::IcbmSub, false, false, true},
        {"a Sub, Green's capital fallen", Typ::IcbmSub, true, false, false},
        {"a Sub, the war recorded over", Typ::IcbmSub, false, true, false},
        {"a Fighter, the war goes on", Typ::Fighter, false, false, true},
        {"a Fighter, the war recorded over", Typ::Fighter, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        World w = twoCapitalsWorld();
        const int32_t unit = w.unit(row.type, Own::Green, 1, 1);
        SavedGame game;
        game.gameOver = row.gameOver;
        game.greenCapital = glngGreenCapital;
        game.redCapital = glngRedCapital;
        game.world.columns = gintMapColumns;
        game.world.rows = gintMapRows;
        game.world.totNumOfPieces = glngTotNumOfPieces;
        game.world.cities = gbytTotNumOfCities;
        game.world.pieces = Gpiece;
        std::vector<PieceInfo>& pieces = game.world.pieces;
        const auto empty = [&pieces](int32_t square) {
            pieces[static_cast<size_t>(square)].OcT = OcT::Empty;
            pieces[static_cast<size_t>(square)].OcI = NoOccupant;
        };
        // Nothing gave the unit its square.
        empty(w.square(1, 1));
        if (row.capitalFallen) {
            pieces[static_cast<size_t>(glngGreenCapital)].Alv = false;
            empty(w.square(3, 3));
        }

        std::vector<std::string> expected;
        if (row.flagged)
            expected.push_back("piece " + std::to_string(unit) + " (type " + std::to_string(row.type) +
                               ") is alive on r1c1, which holds no piece");
        EXPECT_EQ(savedWorldProblems(game), expected);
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
