// Names typed with letters outside plain ASCII, which the messages between
// the machines carry, and a "~", which they do not. Whatever each player
// typed, once the game has started both machines hold one name for each
// side, and it is the name as the other machine received it.

#include "map_game.h"
#include "new_game_start.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

void greenTyped() { typedOnTheSetupScreen("Ünal~Green"); }
void redTyped() { typedOnTheSetupScreen("Zoë~Red"); }

struct Start {
    const char* name;
    // The slave, its name typed, as it waits for the master's world.
    std::function<void()> slaveWaits;
    // The master, its name typed, with the world it will send.
    std::function<void()> masterReady;
    // The master's road on from there, the slave reading what it is sent.
    std::function<void(PostedLink&)> bothStart;
};
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

const Start kStarts[] = {
    {"NewGame",
     [] {
         gbolIsMaster = false;
         redTyped();
         slaveDigs(30, false);
     },
     [] {
         gbolIsMaster = true;
         greenTyped();
         masterGenerates(30, false);
     },
     [](PostedLink& link) {
         gStartHandshake.phase = StartPhase::MasterWorldSent;
         NewGame2PlayerNetMasterBuildSlaveP();
         NewGame2PlayerNetMasterPBuildMapPart2P();
         link.settle();
         ASSERT_TRUE(gbolSlavePaintingDone) << "the slave's 52";
         masterStartPlayP("NewGame2PlayerNetMasterP");
         link.settle();
     }},
    {"PlayerMadeMap", [] { MapGame::slaveAwaitsTheMap(redTyped); },
     [] { MapGame::masterHasReadTheMap(mapMadeInTheMapMaker(), greenTyped); }, &MapGame::bothMachinesStart},
};

class TypedNames : public MapGame, public testing::WithParamInterface<Start> {};

TEST_P(TypedNames, BothMachinesHoldEachSideByTheNameTheOtherReceived)
{
    GetParam().slaveWaits();
    const Machine slave;
    const ResumeGlobals slaveGlobals;
    ASSERT_NO_FATAL_FAILURE(GetParam().masterReady());
    PostedLink link(slave, slaveGlobals);
    ScriptedPrompts player;
    const NewLogLines logged;
    ASSERT_NO_FATAL_FAILURE(GetParam().bothStart(link));

    const Machine& there = link.other();
    ASSERT_TRUE(there.started);
    EXPECT_EQ(std::tuple(gstrPlayer1Name, gstrPlayer2Name), std::tuple(there.player1Name, there.player2Name))
        << "the master's names, then the slave's";
    const std::tuple<std::string, std::string> carried("Ünal?Green", "Zoë?Red");
    EXPECT_EQ(std::tuple(gstrPlayer1Name, gstrPlayer2Name), carried);
    EXPECT_EQ(link.globals.setupName, "Zoë?Red") << "the slave's own name as it answers";
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Starts, TypedNames, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& row) { return std::string(row.param.name); });

} // namespace
