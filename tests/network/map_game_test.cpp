// A map made in the map maker and played against a human: the master reads
// the map maker's own file as "Play A Map" does, sends it over the tests'
// link, and both machines start on the same world and play it on.

#include "map_game.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr uint8_t kLeftKey = 37;
constexpr uint8_t kRightKey = 39;

} // namespace

TEST_F(MapGame, AMapSavedByTheMapMakerStartsATwoPlayerGameThatBothMachinesPlay)
{
    const Machine slave = slaveAwaitsTheMap();
    const ResumeGlobals slaveGlobals;
    const Made made = mapMadeInTheMapMaker();
    ASSERT_NO_FATAL_FAILURE(masterHasReadTheMap(made));
    PostedLink link(slave, slaveGlobals);
    ScriptedPrompts player;
    const NewLogLines logged;
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(link));

    const Machine& there = link.other();
    expectTheSameWorld(there);
    EXPECT_EQ(there.cityNames, (std::vector<std::string>{"", "Greenhaven", "Redmoor", "Ashford"}));
    EXPECT_EQ(std::tuple(there.greenCapital, there.redCapital), std::tuple(glngGreenCapital, glngRedCapital));
    EXPECT_EQ(link.globals.mapAuthor, "Mapper");
    EXPECT_EQ(infoBarText, "Connection process complete!") << "one info bar stands for both: the slave wrote last";
    EXPECT_TRUE(there.started);
    EXPECT_TRUE(gbolIsGameStarted);

    ASSERT_NO_FATAL_FAILURE(playTheMapsFirstDay(link, player, *window));

    // Day 2: Green's Infantry steps right, then Red's Lite Tank steps left.
    ASSERT_EQ(std::tuple(gintDayNumber, gbytWhosTurn, gCPI), std::tuple(2, 1, made.infantry));
    const int32_t infantryFrom = piece(made.infantry).Loc;
    const int32_t tankFrom = piece(made.redTank).Loc;
    GlobalMenusP(kRightKey, 0);
    endTurn(player);
    link.settle();
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(made.infantry)).Loc, infantryFrom + 1) << "the slave saw the step";
    ASSERT_EQ(std::tuple(link.globals.whosTurn, there.currentPiece), std::tuple(2, made.redTank));
    link.changeSides();
    GlobalMenusP(kLeftKey, 0);
    endTurn(player);
    link.changeSides();
    link.settle();

    // Day 3, Green to move on both machines, which hold the same world.
    EXPECT_EQ(piece(made.redTank).Loc, tankFrom - 1) << "the master saw Red's step";
    EXPECT_EQ(std::tuple(gintDayNumber, gbytWhosTurn), std::tuple(3, 1));
    EXPECT_EQ(std::tuple(link.globals.day, link.globals.whosTurn), std::tuple(3, 1));
    expectTheSameWorld(there);
    EXPECT_EQ(std::tuple(there.player1Account, there.player2Account),
              std::tuple(glngPlayer1BankAccount, glngPlayer2BankAccount));
    EXPECT_TRUE(player.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{}) << "nothing either machine received was refused";
    EXPECT_EQ(ends, 0);
}

// Each player typed a name on the setup screen; the message that carries the
// world holds the master's two, Red's only its default. Once the game has
// started both machines show each player by the name that player typed.
TEST_F(MapGame, BothMachinesHoldTheNameEachPlayerTyped)
{
    const Machine slave = slaveAwaitsTheMap();
    const ResumeGlobals slaveGlobals;
    ASSERT_NO_FATAL_FAILURE(masterHasReadTheMap(mapMadeInTheMapMaker()));
    PostedLink link(slave, slaveGlobals);
    ScriptedPrompts player;
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(link));

    const Machine& there = link.other();
    ASSERT_TRUE(there.started);
    const std::tuple<std::string, std::string> typed("Green Hand", "Red Hand");
    EXPECT_EQ(std::tuple(gstrPlayer1Name, gstrPlayer2Name), typed) << "the master";
    EXPECT_EQ(std::tuple(there.player1Name, there.player2Name), typed) << "the slave";
}
