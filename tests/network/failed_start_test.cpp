// A start that the other machine's world cannot build ends the program: the
// player is told in a box, and the refused message has its line in the
// error log before the end, as every other refused message has.

#include "new_game_start.h"
#include "resume_link.h"

#include "network/saved_world_stream.h"
#include "platform/program_end.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct FailedStart {
    const char* what;
    // Brings the slave to where the message is taken, and hands it over.
    std::function<void()> refused;
    // How the log line names the refusal.
    const char* logged;
};

const FailedStart kFailedStarts[] = {
    {"a new game's settings with a map width the setup screen never offers",
     [] {
         gbytGameType = GameType::Network;
         gbolIsMaster = false;
         gbytMyPlayerNumber = 2;
         gbolIsGameStarted = false;
         beginStartHandshake(StartPhase::SlaveListening);
         DataInP(bodyOf(gameSettingsMessage(35, true, false, 0, 1234, false)));
     },
     "Bad message 11: map width not a multiple of 10"},
    {"a new game's terrain row out of order",
     [] {
         slaveDigs(30, false);
         DataInP("12002");
     },
     "Bad message 12"},
    {"a new game's city names one short",
     [] {
         slaveDigs(30, false);
         gStartHandshake.phase = StartPhase::SlaveAwaitingNames;
         gbytTotNumOfCities = 3;
         DataInP("26Avalon-Brest");
     },
     "Bad message 26"},
    {"a new game's cities before its last terrain row",
     [] {
         slaveDigs(30, false);
         DataInP(bodyOf(newCitiesMessage(902, {{33, 5}, {868, 5}})));
     },
     "Bad message 17: cities before the last row"},
    {"a saved world's row out of order",
     [] {
         const SavedWorldStream stream = savedWorldStream();
         slaveAwaitsStream();
         receiveAll({stream.texts.begin(), stream.texts.begin() + static_cast<long>(stream.firstRowAt())});
         DataInP(stream.texts.at(stream.firstRowAt() + 1));
     },
     "Bad message 57"},
    {"a saved world's state with whose turn 4",
     [] {
         SavedWorldStream stream = savedWorldStream();
         const auto stateAt = static_cast<long>(stream.stateAt());
         // Whose turn is the one digit at the state's 17th place.
         stream.texts.at(stream.stateAt()).replace(2 + 16, 1, "4");
         slaveAwaitsStream();
         receiveAll({stream.texts.begin(), stream.texts.begin() + stateAt + 1});
     },
     "Bad message 59: whose turn out of range"},
    {"a saved world's row cut inside a square, which its layout cannot read",
     [] {
         SavedWorldStream stream = savedWorldStream();
         const auto firstRowAt = static_cast<long>(stream.firstRowAt());
         std::string& row = stream.texts.at(stream.firstRowAt());
         row.resize(row.size() - 5);
         slaveAwaitsStream();
         receiveAll({stream.texts.begin(), stream.texts.begin() + firstRowAt + 1});
     },
     "Bad message 57: wrong length"},
};

class FailedStarts : public ResumeStream {
protected:
    void TearDown() override
    {
        ResumeStream::TearDown();
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        glngGameId = glngSlaveGameId = 0;
    }
};

TEST_F(FailedStarts, EachIsLoggedBeforeTheProgramEnds)
{
    for (const FailedStart& c : kFailedStarts) {
        SCOPED_TRACE(c.what);
        const NewLogLines logged;
        std::vector<std::string> loggedAtTheEnd;
        int endsHere = 0;
        setProgramEnd([&] {
            ++endsHere;
            loggedAtTheEnd = logged();
        });
        ScriptedPrompts prompts;
        prompts.expectMessage("NETWORK GAME FAILED");
        c.refused();
        EXPECT_TRUE(prompts.allAnswered()) << "the box";
        EXPECT_EQ(endsHere, 1);
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_NE(logged().front().find(std::string("DataInP~") + c.logged), std::string::npos) << logged().front();
        EXPECT_EQ(loggedAtTheEnd, logged()) << "the line is written before the end";
    }
}

} // namespace
