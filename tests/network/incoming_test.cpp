// Received messages replayed one at a time: one that arrives while a replay
// has a window open waits for the end of that replay, while chat, the index
// query and its answer and the connection test are handled at once.

#include "network/chat.h"
#include "network/incoming.h"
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
