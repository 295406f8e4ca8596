// The shared timer's four jobs, one at a time: the chat button's blink, the
// credits, and the deferred starts of the game loop and of a replay; and what
// a tick does with any other job number.

#include "display/frm_map.h"
#include "network/data_in.h"
#include "reports/credits.h"
#include "reports/shared_timer.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the passes of the game loop: a network master waiting for the
// slave's turn shows whose turn it is once per pass.
struct LoopPasses : TurnDisplay {
    // Registers itself as the turn display and unregisters on destruction, so it has to be
    // declared before any pass it counts.
    LoopPasses() { setTurnDisplay(this); }
    ~LoopPasses() override { setTurnDisplay(nullptr); }
    void setWhosUp(const std::string&, uint8_t) override { ++count; }
    int count = 0;
};

class SharedTimer : public ::testing::Test {
protected:
    // Starts every test in a network game with no timer job set; the destructor puts the game type
    // back to one player.
    SharedTimer()
    {
        gbytGameType = GameType::Network;
        gbytSharedTimerMode = 0;
    }
    ~SharedTimer() override { gbytGameType = GameType::OnePlayer; }

    // Sets the job number before starting the timer, so the first tick already sees it.
    void arm(uint8_t mode, int interval)
    {
        gbytSharedTimerMode = mode;
        f->tmrShared->setInterval(interval);
        f->tmrShared->start();
    }
    std::string caption() const { return f->cmdReadMessage->text().toStdString(); }

    std::unique_ptr<FrmMap> f = std::make_unique<FrmMap>();
};

} // namespace

TEST_F(SharedTimer, TheBlinkTicksAfter50MsThenEvery500)
{
    // An incoming chat arms the blink with a 50 ms first tick; each tick after that sets 500 ms
    // and toggles the caption between blank and the read caption.
    DataInP("10hello");
    EXPECT_EQ(f->tmrShared->interval(), 50);
    const std::string captions[] = {"", "Read/Clear Message", "", "Read/Clear Message"};
    for (const std::string& expected : captions) {
        f->tmrShared_Timer();
        EXPECT_EQ(f->tmrShared->interval(), 500);
        EXPECT_EQ(caption(), expected);
    }
    f->tmrShared_Timer();
    EXPECT_EQ(caption(), "");
    // Clicking shows the caption and stops the timer, even though the last tick had left it blank.
    f->cmdReadMessage->click();
    EXPECT_EQ(caption(), "Read/Clear Message") << "reading ends the blink on its caption";
    EXPECT_FALSE(f->tmrShared->isActive());
}

TEST_F(SharedTimer, AChatInTheStartsSecondStillStartsTheGameOnce)
{
    twoCapitalsWorld();
    gbytGameType = GameType::Network;
    gbolIsMaster = true;
    gbytWhosTurn = 2;
    LoopPasses loop;
    arm(SharedTimerMode::StartGame, 1000);
    DataInP("10hi");
    // The chat does not take over the tick while a game start is pending.
    EXPECT_EQ(gbytSharedTimerMode, SharedTimerMode::StartGame) << "the start keeps its tick";
    f->tmrShared_Timer();
    // One tick runs the deferred game loop, and the timer then switches to blinking the chat
    // without stopping.
    EXPECT_EQ(loop.count, 1) << "the game loop ran";
    EXPECT_EQ(gbytSharedTimerMode, SharedTimerMode::BlinkChat) << "and the chat blinks";
    EXPECT_TRUE(f->tmrShared->isActive());
    f->tmrShared_Timer();
    f->tmrShared_Timer();
    EXPECT_EQ(loop.count, 1) << "never a second time";
    EXPECT_EQ(caption(), "Read/Clear Message");
}

// Job numbers 0, 1, 3, 7 and 255 leave the timer running, its interval, the caption and the job
// number exactly as they were.
TEST_F(SharedTimer, OtherJobNumbersDoNothing)
{
    for (uint8_t mode : {0, 1, 3, 7, 255}) {
        arm(mode, 1234);
        f->cmdReadMessage->setText("Read/Clear Message");
        f->tmrShared_Timer();
        EXPECT_TRUE(f->tmrShared->isActive()) << int{mode};
        EXPECT_EQ(f->tmrShared->interval(), 1234);
        EXPECT_EQ(caption(), "Read/Clear Message");
        EXPECT_EQ(gbytSharedTimerMode, mode);
    }
}

TEST_F(SharedTimer, TheCreditsStepUntil266ThenHideAndStop)
{
    auto* credits = new QLabel("lblCredits", f.get());
    credits->setObjectName("lblCredits");
    credits->show();
    glngCreditsTickCounter = 1;
    arm(SharedTimerMode::Credits, 200);
    // 264 ticks take the counter from 1 to 265, while the label stays visible and the timer keeps
    // running.
    for (int32_t step = 2; step < 266; ++step)
        f->tmrShared_Timer();
    EXPECT_EQ(glngCreditsTickCounter, 265);
    EXPECT_TRUE(f->tmrShared->isActive());
    EXPECT_FALSE(credits->isHidden());
    // The 265th tick reaches 266, hides the label and stops the timer.
    f->tmrShared_Timer();
    EXPECT_EQ(glngCreditsTickCounter, 266);
    EXPECT_FALSE(f->tmrShared->isActive());
    EXPECT_TRUE(credits->isHidden());
}

TEST_F(SharedTimer, ATickDuringTheCreditsLastWaitIsDropped)
{
    glngCreditsTickCounter = 265;
    arm(SharedTimerMode::Credits, 200);
    // A tick that falls inside the four-second wait at the credits' end.
    QTimer::singleShot(0, f.get(), [this] { f->tmrShared_Timer(); });
    f->tmrShared_Timer();
    EXPECT_EQ(glngCreditsTickCounter, 266) << "the credits advance no further during the wait";
    EXPECT_FALSE(f->tmrShared->isActive());
}

TEST_F(SharedTimer, AChatReplacesTheCredits)
{
    glngCreditsTickCounter = 100;
    arm(SharedTimerMode::Credits, 200);
    DataInP("10stop");
    // With the job switched to the blink, this tick no longer advances the credits counter.
    f->tmrShared_Timer();
    EXPECT_EQ(glngCreditsTickCounter, 100) << "the credits do not resume";
    EXPECT_EQ(gbytSharedTimerMode, SharedTimerMode::BlinkChat);
}
