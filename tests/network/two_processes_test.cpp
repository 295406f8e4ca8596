// Two copies of the program on loopback: this test program is the slave and
// starts itself again as the master, which sends 1,000 messages of mixed
// codes and sizes after its settings and version. All arrive whole and in
// order; when the master is killed, the slave shows "DISCONNECTED!" and
// ends, or stays when its game is over. A game's slave whose master is of
// another version ends its start, and its reply reaches that master.

#include "network/connection.h"
#include "network/data_out.h"
#include "network/loopback.h"
#include "network/messages.h"
#include "network/network_players.h"
#include "network/tcp_link.h"
#include "platform/program_end.h"
#include "support/scripted_prompts.h"
#include "turns/end_game.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kMessages = 1000;
constexpr const char* kPortVariable = "TORVANE_TEST_MASTER_PORT";

const std::string kDisconnectedText = "Somebody just got disconnected, quit or some kind of problem \r\n"
                                      "happened on one end.  If the game isn't over; this program will\r\n"
                                      "shut itself down to avoid possible cheating techniques.";

struct Slave {
    std::vector<std::string> received;
    TcpLink link{{[](int, const std::string&) {}, [this](const std::string& text) { received.push_back(text); },
                  frmMap_ipdSlave_Disconnected}};
};

// Starts this program again as the master of the port.
void startMaster(QProcess& master, uint16_t port)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kPortVariable, QString::number(port));
    master.setProcessEnvironment(env);
    master.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TwoProcesses.MasterSide"});
}

// Receives the master's run, then kills the master; returns the texts.
std::vector<std::string> receiveRunAndKillMaster()
{
    Slave slave;
    EXPECT_TRUE(slave.link.listen(0));
    QProcess master;
    startMaster(master, slave.link.listenPort());
    EXPECT_TRUE(runEventsUntil([&] { return slave.received.size() >= kMessages + 2; }));
    master.kill();
    master.waitForFinished();
    EXPECT_TRUE(runEventsUntil([&] { return slave.link.isLost(); }));
    return slave.received;
}

} // namespace

TEST(TwoProcesses, MasterSide)
{
    const char* port = std::getenv(kPortVariable);
    if (!port)
        GTEST_SKIP() << "runs only as the other process of the two-process tests";
    gstrRemoteIpAddress = "127.0.0.1";
    gintRemotePort = static_cast<int16_t>(std::atoi(port));
    SocketSetUpMasterP();
    for (int n = 0; n < kMessages; ++n) {
        std::string text = mixedMessage(n) + kMessageEnd;
        DataOutP(text);
    }
    // Until the slave kills this process.
    runEventsUntil([] { return false; });
}

TEST(TwoProcesses, AThousandMessagesArriveInOrderAndAKilledMasterIsReported)
{
    int ends = 0;
    setProgramEnd([&ends] { ++ends; });
    gbolGameOver = false;
    ScriptedPrompts prompts;
    prompts.expectMessage("DISCONNECTED!", Mb::Ok, kDisconnectedText);
    const std::vector<std::string> received = receiveRunAndKillMaster();
    ASSERT_EQ(received.size(), kMessages + 2u);
    EXPECT_TRUE(received[0].starts_with("11"));
    EXPECT_EQ(received[1], "61200");
    for (int n = 0; n < kMessages; ++n)
        ASSERT_EQ(received[static_cast<size_t>(n) + 2], mixedMessage(n)) << n;
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(ends, 1);
    setProgramEnd({});
}

TEST(TwoProcesses, AKilledMasterAfterTheGameLeavesTheSlaveRunning)
{
    int ends = 0;
    setProgramEnd([&ends] { ++ends; });
    gbolGameOver = true;
    ScriptedPrompts prompts;
    prompts.expectMessage("DISCONNECTED!", Mb::Ok, kDisconnectedText);
    EXPECT_EQ(receiveRunAndKillMaster().size(), kMessages + 2u);
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(ends, 0);
    gbolGameOver = false;
    setProgramEnd({});
}

// A master of version 199 sends its version only once the slave has dug
// its water: the slave shows the mismatch, answers with its own version and
// ends, and the answer arrives before the connection drops, so the older
// master can show the mismatch too.
TEST(TwoProcesses, ALateVersionOfAnotherGameEndsTheSlaveAndItsReplyReachesTheMaster)
{
    QTemporaryDir dump;
    const uint16_t port = freePlayerPort();
    std::vector<std::string> received;
    bool lost = false;
    const std::string failure = playSlaveAgainst(
        dump.path(), {QString::number(port), "30", "7", dump.path(), "1"}, [&]() -> std::string {
            TcpLink olderMaster{{[](int, const std::string&) {},
                                 [&received](const std::string& text) { received.push_back(text); },
                                 [&lost] { lost = true; }}};
            olderMaster.connectTo("127.0.0.1", port);
            if (!runEventsUntil([&] { return olderMaster.isConnected(); }))
                return "could not connect";
            olderMaster.send(gameSettingsMessage(30, true, false, 0, 0, false));
            if (!runEventsUntil([&] { return received.size() >= 2 || lost; }) || received.at(1) != "14")
                return "the slave did not dig its water";
            olderMaster.send("61199" + std::string(kMessageEnd));
            runEventsUntil([&] { return lost; });
            return {};
        });
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(received, (std::vector<std::string>{"5600222", "14", "62200"}));
    const std::string seen = readFile(dump.path() + "/slave-seen.txt");
    // The window's line breaks are blanks in the list of what was seen.
    EXPECT_NE(seen.find("DIFFERENT GAME VERSIONS! | You and your opponent are using different game  versions. His "
                        "version is compatible with version199   and your version is compatible with version 200. "
                        "You cannot play each other."),
              std::string::npos)
        << seen;
    EXPECT_EQ(readFile(dump.path() + "/slave-home/TvErrorLog.txt"), "");
}
