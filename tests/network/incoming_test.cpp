// Received messages replayed one at a time: one that arrives while a replay
// has a window open waits for the end of that replay, while chat, the index
// query and its answer and the connection test are handled at once; a
// flood that waits past the bound loses the link.

#include "network/chat.h"
#include "network/connection.h"
#include "network/data_out.h"
#include "network/incoming.h"
#include "network/loopback.h"
#include "network/tcp_link.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/step_state.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Lets everything pass, running inside the first modal window what a test
// wants to happen while it is open.
class InsideTheWindow final : public Prompts {
public:
    explicit InsideTheWindow(std::function<void()> inside) : inside_(std::move(inside)) { setPrompts(this); }
    ~InsideTheWindow() override { setPrompts(nullptr); }
    int messageBox(const std::string&, int, const std::string&) override { return Mb::Ok; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog&) override
    {
        if (auto inside = std::exchange(inside_, nullptr))
            inside();
        return QDialog::Rejected;
    }

private:
    std::function<void()> inside_;
};

} // namespace

TEST(Incoming, AMessageArrivingDuringAReplaysWindowWaitsForItsEnd)
{
    World w = twoCapitalsWorld();
    gbytGameType = GameType::Network;
    w.start();
    // Red, the other side, is to move: its surrender and its step are taken.
    gbytWhosTurn = Own::Red;
    SentMessages sent;
    gstrPendingChatText.clear();
    glngMoveFromSquare = 0;
    int32_t squareSeenInside = -1;
    std::string chatSeenInside;
    InsideTheWindow prompts([&] {
        receiveMessageP("35" "00045" "00901");
        receiveMessageP("10hello");
        squareSeenInside = glngMoveFromSquare;
        chatSeenInside = gstrPendingChatText;
    });
    // The other side's surrender: its congratulations window opens here.
    receiveMessageP("48");
    EXPECT_EQ(squareSeenInside, 0) << "the departure waited for the surrender's replay";
    EXPECT_EQ(chatSeenInside, " hello") << "chat runs at once";
    EXPECT_EQ(glngMoveFromSquare, 45) << "and then ran";
    gbytGameType = GameType::OnePlayer;
    gbolGameOver = false;
}

// What the other machine sends while a replay has a window open waits in
// memory for the window's end. A peer that floods meanwhile loses the link,
// with one line, once what waits passes the bound, and nothing of its flood
// is taken afterwards.
TEST(Incoming, AFloodWaitingBehindAReplaysWindowLosesTheLinkPastTheBound)
{
    World w = twoCapitalsWorld();
    gbytGameType = GameType::Network;
    w.start();
    gbytWhosTurn = Own::Red;
    // An earlier war's end would let the surrender pass without its window.
    gbolEndGameDone = false;
    int ends = 0;
    setProgramEnd([&] { ++ends; });
    LinkSide other;
    ASSERT_TRUE(other.link.listen(0));
    gstrRemoteIpAddress = "127.0.0.1";
    gintRemotePort = static_cast<int16_t>(other.link.listenPort());
    gbolIsConnected = false;
    SocketSetUpMasterP();
    const NewLogLines logged;
    // A code not handled: each frame is refused once it is taken.
    const std::string frame = "13" + std::string(60000, '7') + kMessageEnd;
    const int kFrames = static_cast<int>(2 * TcpLink::kMostWaiting / frame.size());
    int sent = 0;
    bool windowClosed = false;
    InsideTheWindow prompts([&] {
        // A frame at a time, so that the other machine's own link holds little.
        for (; sent < kFrames && !connectionLink()->isLost(); ++sent) {
            other.link.send(frame);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        windowClosed = true;
    });
    // The other side's surrender: its congratulations window opens here.
    other.link.send("48" + std::string(kMessageEnd));
    ASSERT_TRUE(runEventsUntil([&] { return windowClosed; }));
    EXPECT_TRUE(connectionLink()->isLost());
    EXPECT_LT(sent, kFrames);
    const std::vector<std::string> lines = logged();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("~DataInP~The other machine's messages waiting to be taken hold more than 16777216 "
                            "bytes; connection dropped~"),
              std::string::npos)
        << lines[0];
    closeConnectionLink();
    setProgramEnd({});
    gbytGameType = GameType::OnePlayer;
    gbolGameOver = false;
    gbolEndGameDone = false;
}
