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
    {"a saved world's row out of order",
     [] {
         const SavedWorldStream stream = savedWorldStream();
         slaveAwaitsStream();
         receiveAll({stream.texts.begin(), stream.texts.begin() + static_cast<long>(stream.firstRowAt())});
         DataInP(stream.texts.at(stream.firstRowAt() + 1));
     },
     "Bad message 57"},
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
