// Two links of this process on loopback: the slave listens on a free port,
// the master connects, and messages cross whole and in order both ways; the
// slave takes no second master; a lost link shows "DISCONNECTED!" and ends
// the program unless the game is over; a flood of bad messages cannot grow
// the error log without bound, nor a flood or a peer that reads nothing
// this side's memory.

#include "model/error_log.h"
#include "network/connection.h"
#include "network/data_out.h"
#include "network/loopback.h"
#include "network/messages.h"
#include "network/secret_code.h"
#include "network/tcp_link.h"
#include "platform/program_end.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> run(int first, int count)
{
    std::vector<std::string> texts;
    for (int n = first; n < first + count; ++n)
        texts.push_back(mixedMessage(n));
    return texts;
}

const std::string kDisconnectedText = "Somebody just got disconnected, quit or some kind of problem \r\n"
                                      "happened on one end.  If the game isn't over; this program will\r\n"
                                      "shut itself down to avoid possible cheating techniques.";

} // namespace

TEST(TcpLink, MessagesCrossWholeAndInOrderBothWays)
{
    LinkPair pair;
    const std::vector<std::string> down = run(0, 300);
    const std::vector<std::string> up = run(1000, 300);
    for (size_t i = 0; i < down.size(); ++i) {
        pair.master.link.send(down[i] + ";6~9;");
        pair.slave.link.send(up[i] + ";6~9;");
    }
    EXPECT_TRUE(runEventsUntil([&] { return pair.slave.received.size() >= down.size() &&
                                            pair.master.received.size() >= up.size(); }));
    EXPECT_EQ(pair.slave.received, down);
    EXPECT_EQ(pair.master.received, up);
    EXPECT_EQ(pair.slave.lost + pair.master.lost, 0);
}

// The handling of one message may wait, letting events run, for the other
// machine's answer (the index query does): the answer is read during that
// wait, and what arrives meanwhile is not left unread once it ends.
TEST(TcpLink, AHandlerThatWaitsForAnAnswerGetsItAndNothingIsLeftUnread)
{
    LinkPair pair;
    bool answered = false;
    bool handled = false;
    pair.slave.handle = [&](const std::string& text) {
        if (text != "A")
            return;
        pair.slave.link.send("Q;6~9;");
        QDeadlineTimer guard(5000);
        while (!guard.hasExpired() && std::count(pair.slave.received.begin(), pair.slave.received.end(), "R") == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answered = std::count(pair.slave.received.begin(), pair.slave.received.end(), "R") == 1;
        handled = true;
    };
    pair.master.handle = [&](const std::string& text) {
        if (text == "Q")
            pair.master.link.send("R;6~9;");
    };
    pair.master.link.send("A;6~9;");
    ASSERT_TRUE(runEventsUntil([&] { return handled; }));
    EXPECT_TRUE(answered);
    // The last word arrives while no handler waits.
    pair.master.link.send("C;6~9;");
    QDeadlineTimer guard(5000);
    while (!guard.hasExpired() && pair.slave.received.size() < 3)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(pair.slave.received, (std::vector<std::string>{"A", "R", "C"}));
}

// The options as the operating system holds them on each end's socket: a
// peer that vanishes without closing (a pulled cable, a sleeping laptop) is
// found out within two minutes, and a short message such as the index
// query leaves at once instead of waiting for the answer to the last one.
TEST(TcpLink, BothEndsProbeASilentPeerAndSendWithoutDelay)
{
    LinkPair pair;
    for (LinkSide* side : {&pair.slave, &pair.master}) {
        SCOPED_TRACE(side == &pair.slave ? "slave" : "master");
        const auto* socket = side->link.findChild<QTcpSocket*>();
        ASSERT_NE(socket, nullptr);
        const auto option = [fd = static_cast<int>(socket->socketDescriptor())](int level, int name) {
            int value = -1;
            socklen_t size = sizeof value;
            EXPECT_EQ(getsockopt(fd, level, name, &value, &size), 0);
            return value;
        };
        EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
        EXPECT_EQ(option(IPPROTO_TCP, TCP_NODELAY), 1);
        const int idle = option(IPPROTO_TCP, TCP_KEEPIDLE);
        const int interval = option(IPPROTO_TCP, TCP_KEEPINTVL);
        const int probes = option(IPPROTO_TCP, TCP_KEEPCNT);
        EXPECT_GT(probes, 1) << "one lost probe is not a lost peer";
        EXPECT_LE(idle + interval * probes, 120);
    }
}

TEST(TcpLink, ASecondMasterIsTurnedAwayAndTheFirstKeepsTalking)
{
    LinkPair pair;
    EXPECT_FALSE(pair.slave.link.isListening()) << "one peer: the slave stops listening";
    QTcpSocket second;
    second.connectToHost("127.0.0.1", pair.slave.link.listenPort());
    EXPECT_TRUE(runEventsUntil([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
    pair.master.link.send(endTurnMessage());
    EXPECT_TRUE(runEventsUntil([&] { return pair.slave.received.size() == 1; }));
    EXPECT_EQ(pair.slave.received, std::vector<std::string>{"22"});
    EXPECT_EQ(pair.slave.connected, 1);
}

// The log says a frame was too long whether or not its end mark came with
// it.
TEST(TcpLink, AFrameLongerThanTheReaderTakesIsLoggedAndTheLinkLost)
{
    const std::string flood(70 * 1024, '7');
    for (const std::string& stream : {flood, flood + kMessageEnd}) {
        SCOPED_TRACE(stream.size());
        const NewLogLines logged;
        LinkPair pair;
        pair.master.link.send(stream);
        EXPECT_TRUE(runEventsUntil([&] { return pair.slave.lost == 1 && pair.master.lost == 1; }));
        EXPECT_TRUE(pair.slave.received.empty());
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_NE(logged()[0].find("~DataInP~Message longer than 65536 bytes before its end mark; connection "
                                   "dropped"),
                  std::string::npos)
            << logged()[0];
    }
}

TEST(TcpLink, APeerThatStopsMidMessageIsLoggedAndNothingDelivered)
{
    const NewLogLines logged;
    auto master = std::make_unique<LinkSide>();
    LinkSide slave;
    ASSERT_TRUE(slave.link.listen(0));
    master->link.connectTo("127.0.0.1", slave.link.listenPort());
    ASSERT_TRUE(runEventsUntil([&] { return slave.connected == 1 && master->connected == 1; }));
    master->link.send("2100903;6~9;21009");
    ASSERT_TRUE(runEventsUntil([&] { return slave.received.size() == 1; }));
    master.reset();
    EXPECT_TRUE(runEventsUntil([&] { return slave.lost == 1; }));
    EXPECT_EQ(slave.received, std::vector<std::string>{"2100903"});
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_NE(logged()[0].find("~DataInP~Connection lost in the middle of a message of 5 bytes"),
              std::string::npos)
        << logged()[0];
}

// A peer that connects and then reads nothing: a plain socket, as a link
// reads whatever comes.
class DeafPeer {
public:
    explicit DeafPeer(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // A small window: the network itself keeps little of what is sent.
        const int window = 64 * 1024;
        EXPECT_EQ(setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window), 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~DeafPeer() { ::close(fd_); }
    DeafPeer(const DeafPeer&) = delete;
    DeafPeer& operator=(const DeafPeer&) = delete;
    void send(const std::string& text) { ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }
    // Hands the whole of bytes to the network before it returns.
    void sendWhole(const std::string& bytes)
    {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            ASSERT_GT(n, 0) << std::strerror(errno);
            sent += static_cast<size_t>(n);
        }
    }

private:
    int fd_;
};

// A message handed on just before the reader finds a frame too long may drop
// the link itself (too much waits behind a replay's window): the link is
// dropped once, with that message's line alone. Here the first message's
// handling waits, letting events run, while the rest of the stream comes,
// and the second one, still kept, is handed on as the overflow is found.
TEST(TcpLink, AMessageThatDropsTheLinkBeforeAFrameTooLongLeavesItsOwnLineAlone)
{
    const NewLogLines logged;
    LinkSide game;
    ASSERT_TRUE(game.link.listen(0));
    DeafPeer peer(game.link.listenPort());
    ASSERT_TRUE(runEventsUntil([&] { return game.connected == 1; }));
    game.handle = [&](const std::string& text) {
        if (text == "A") {
            // Past the reader's bound, with the end of the first slice kept.
            peer.sendWhole(std::string(100, '7'));
            runEventsUntil([&] { return game.lost == 1; });
        }
        if (text == "D")
            game.link.dropPeer("Too much waits; connection dropped", "DataInP");
    };
    // The first slice the link reads: both messages and the start of a
    // frame just within the bound.
    const std::string messages = "A" + std::string(kMessageEnd) + "D" + kMessageEnd;
    peer.sendWhole(messages + std::string(static_cast<size_t>(TcpLink::kReadSlice) - messages.size(), '7'));

    EXPECT_TRUE(runEventsUntil([&] { return game.lost == 1; }));
    EXPECT_EQ(game.received, (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(game.lost, 1);
    const std::vector<std::string> lines = logged();
    ASSERT_EQ(lines.size(), 1u) << "the link is dropped with one line: " << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("~DataInP~Too much waits; connection dropped~"), std::string::npos) << lines[0];
}

// What this side sends waits in memory until the other machine takes it.
// A peer that takes nothing loses the link, with one line, once more than
// the bound waits unsent; a peer that reads as it asks is sent twice the
// bound without a word.
TEST(TcpLink, APeerThatReadsNothingLosesTheLinkOnceWhatWaitsUnsentPassesTheBound)
{
    const std::string reply = std::string(60000, 'R') + kMessageEnd;
    const int kAsks = static_cast<int>(2 * TcpLink::kMostWaiting / reply.size());
    {
        SCOPED_TRACE("a peer that reads nothing");
        const NewLogLines logged;
        LinkSide game;
        ASSERT_TRUE(game.link.listen(0));
        game.handle = [&](const std::string&) { game.link.send(reply); };
        DeafPeer peer(game.link.listenPort());
        int asked = 0;
        // Each question is answered before the next is asked.
        for (; asked < kAsks && game.lost == 0; ++asked) {
            peer.send("Q" + std::string(kMessageEnd));
            runEventsUntil([&] { return static_cast<int>(game.received.size()) > asked || game.lost > 0; });
        }
        EXPECT_EQ(game.lost, 1);
        EXPECT_LT(asked, kAsks);
        const std::vector<std::string> lines = logged();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("~DataOutP~More than 16777216 bytes wait unsent for the other machine; connection "
                                "dropped~"),
                  std::string::npos)
            << lines[0];
    }
    SCOPED_TRACE("a peer that reads each reply before it asks again");
    const NewLogLines logged;
    LinkPair pair;
    pair.slave.handle = [&](const std::string&) { pair.slave.link.send(reply); };
    pair.master.handle = [&](const std::string&) {
        if (static_cast<int>(pair.master.received.size()) < kAsks)
            pair.master.link.send("Q" + std::string(kMessageEnd));
    };
    pair.master.link.send("Q" + std::string(kMessageEnd));
    EXPECT_TRUE(runEventsUntil([&] { return static_cast<int>(pair.master.received.size()) == kAsks; }));
    EXPECT_EQ(pair.slave.lost + pair.master.lost, 0);
    EXPECT_TRUE(logged().empty());
}

// The other machine's bytes wait in the network, where TCP holds the sender
// back, not in this side's memory: the link takes at most a slice of them
// from the socket, and hands that slice's messages on before it reads again.
TEST(TcpLink, AFloodIsReadNoFasterThanItsMessagesAreTaken)
{
    LinkPair pair;
    const auto* socket = pair.slave.link.findChild<QTcpSocket*>();
    ASSERT_NE(socket, nullptr);
    // The bytes handed on since events last ran, and the most there were.
    size_t stretch = 0, longestStretch = 0;
    qint64 mostBuffered = 0;
    bool eventsDue = false;
    pair.slave.handle = [&](const std::string& text) {
        stretch += text.size() + std::strlen(kMessageEnd);
        longestStretch = std::max(longestStretch, stretch);
        mostBuffered = std::max(mostBuffered, socket->bytesAvailable());
        if (!std::exchange(eventsDue, true))
            QMetaObject::invokeMethod(&pair.slave.link, [&] {
                stretch = 0;
                eventsDue = false;
            }, Qt::QueuedConnection);
    };
    // Sent in large blocks, so that the network carries as much as it can
    // at once.
    std::string block;
    while (block.size() < 1024 * 1024)
        block += endTurnMessage();
    const size_t kBlocks = 4;
    for (size_t n = 0; n < kBlocks; ++n)
        pair.master.link.send(block);
    const size_t total = kBlocks * block.size() / endTurnMessage().size();
    EXPECT_TRUE(runEventsUntil([&] { return pair.slave.received.size() == total; }));
    EXPECT_LE(longestStretch, TcpLink::kReadSlice + FrameReader::kMaxFrame);
    EXPECT_LE(mostBuffered, TcpLink::kReadSlice);
    EXPECT_EQ(pair.slave.lost + pair.master.lost, 0);
}

// The socket holds no more than a slice at a time, so most of what a peer
// sent right before it went away is still in the network when it goes: all
// of it is handed on before the loss.
TEST(TcpLink, EverythingSentBeforeThePeerWentAwayIsHandedOnFirst)
{
    auto master = std::make_unique<LinkSide>();
    LinkSide slave;
    ASSERT_TRUE(slave.link.listen(0));
    master->link.connectTo("127.0.0.1", slave.link.listenPort());
    ASSERT_TRUE(runEventsUntil([&] { return slave.connected == 1 && master->connected == 1; }));
    const std::vector<std::string> texts = run(0, 3000);
    size_t bytes = 0;
    for (const std::string& text : texts) {
        master->link.send(text + kMessageEnd);
        bytes += text.size();
    }
    ASSERT_GT(bytes, 8u * TcpLink::kReadSlice);
    master->link.writeOut(60000);
    master.reset();
    slave.handle = [&](const std::string&) { EXPECT_EQ(slave.lost, 0); };
    EXPECT_TRUE(runEventsUntil([&] { return slave.lost == 1; }));
    EXPECT_EQ(slave.received, texts);
}

TEST(TcpLink, AMasterThatCannotConnectIsToldSo)
{
    uint16_t port = 0;
    {
        LinkSide gone;
        ASSERT_TRUE(gone.link.listen(0));
        port = gone.link.listenPort();
    }
    LinkSide master;
    master.link.connectTo("127.0.0.1", port);
    EXPECT_TRUE(runEventsUntil([&] { return master.failed == 1; }));
    EXPECT_EQ(master.connected, 0);
    EXPECT_TRUE(master.link.isLost());
}

// The master's own road: its connected event sends the settings and the
// version; then the slave goes away.
class ConnectedMaster : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramEnd([this] { ++ends; });
        ASSERT_TRUE(slave->link.listen(0));
        gstrRemoteIpAddress = "127.0.0.1";
        gintRemotePort = static_cast<int16_t>(slave->link.listenPort());
        gbolIsConnected = false;
        gbolGameOver = false;
        gintMasterSecretNumber = 1234;
        SocketSetUpMasterP();
    }
    void TearDown() override
    {
        closeConnectionLink();
        setProgramEnd({});
        gbolGameOver = false;
    }
    std::unique_ptr<LinkSide> slave = std::make_unique<LinkSide>();
    int ends = 0;
};

TEST_F(ConnectedMaster, SendsItsSettingsAndVersionFirst)
{
    EXPECT_TRUE(gbolIsConnected);
    EXPECT_TRUE(runEventsUntil([&] { return slave->received.size() == 2; }));
    ASSERT_EQ(slave->received.size(), 2u);
    EXPECT_TRUE(slave->received[0].starts_with("11"));
    EXPECT_EQ(slave->received[0].substr(8, 5), "00000") << "the master's secret number stays at home";
    EXPECT_EQ(slave->received[1], "61200");
}

// A program ends at once, with no event loop left to write what it sent
// last: the reply is written out before, and so is a long record.
TEST_F(ConnectedMaster, WhatIsSentRightBeforeTheEndReachesTheSlave)
{
    ASSERT_TRUE(runEventsUntil([&] { return slave->received.size() == 2; }));
    std::string record = mixedMessage(7) + kMessageEnd;
    std::string reply = versionReplyMessage(kGameVersion);
    DataOutP(record);
    DataOutP(reply);
    endProgram();
    EXPECT_EQ(ends, 1);
    // The process is gone: its socket with it.
    closeConnectionLink();
    EXPECT_TRUE(runEventsUntil([&] { return slave->received.size() == 4 || slave->lost > 0; }));
    ASSERT_EQ(slave->received.size(), 4u);
    EXPECT_EQ(slave->received[2], mixedMessage(7));
    EXPECT_EQ(slave->received[3], "62200");
}

TEST_F(ConnectedMaster, ALostSlaveShowsDisconnectedAndEndsTheProgram)
{
    ScriptedPrompts prompts;
    prompts.expectMessage("DISCONNECTED!", Mb::Ok, kDisconnectedText);
    slave.reset();
    EXPECT_TRUE(runEventsUntil([&] { return ends == 1; }));
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_F(ConnectedMaster, ALostSlaveAfterTheGameLeavesTheProgramRunning)
{
    ScriptedPrompts prompts;
    prompts.expectMessage("DISCONNECTED!", Mb::Ok, kDisconnectedText);
    gbolGameOver = true;
    slave.reset();
    EXPECT_TRUE(runEventsUntil([&] { return prompts.allAnswered(); }));
    EXPECT_EQ(ends, 0);
}

// The other machine may send bad messages without end. The log takes the
// first lines a connection brings and one saying the rest go unwritten, the
// game goes on answering, a line about this machine's own doing is written
// as ever, and the next connection is heard in the log again.
TEST_F(ConnectedMaster, AFloodOfBadMessagesWritesABoundedLogAndTheGameStillAnswers)
{
    ASSERT_TRUE(runEventsUntil([&] { return slave->received.size() == 2; }));
    const NewLogLines logged;
    // A code not handled, a move without its fields, an index answer out of range.
    const std::string kinds[] = {"13", "21", "459"};
    std::string flood;
    for (int n = 0; n < 3000; ++n)
        flood += kinds[n % 3] + kMessageEnd;
    slave->link.send(flood + connectionTestMessage(1));
    ASSERT_TRUE(runEventsUntil([&] { return slave->received.size() == 3; }));
    EXPECT_EQ(slave->received[2], "532");
    std::vector<std::string> lines = logged();
    ASSERT_EQ(lines.size(), kPeerLinesPerConnection + 1u);
    EXPECT_NE(lines[0].find("~DataInP~Message code not handled: 13~"), std::string::npos) << lines[0];
    EXPECT_NE(lines.back().find("~DataInP~After 100 lines about the other machine's messages, further ones go "
                                "unwritten until the next connection~"),
              std::string::npos)
        << lines.back();

    ErrorHandlerWriteErrorP("Overflow", "MoveUnitP");
    lines = logged();
    ASSERT_EQ(lines.size(), kPeerLinesPerConnection + 2u);
    EXPECT_NE(lines.back().find("~MoveUnitP~Overflow~"), std::string::npos) << lines.back();

    closeConnectionLink();
    slave = std::make_unique<LinkSide>();
    ASSERT_TRUE(slave->link.listen(0));
    gintRemotePort = static_cast<int16_t>(slave->link.listenPort());
    gbolIsConnected = false;
    SocketSetUpMasterP();
    slave->link.send("13" + std::string(kMessageEnd) + connectionTestMessage(1));
    ASSERT_TRUE(runEventsUntil([&] { return slave->received.size() == 3; }));
    lines = logged();
    ASSERT_EQ(lines.size(), kPeerLinesPerConnection + 3u);
    EXPECT_NE(lines.back().find("~DataInP~Message code not handled: 13~"), std::string::npos) << lines.back();
}
