#include "reports/shared_timer.h"

#include "display/frm_map.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "reports/credits.h"
#include "setup/start_dispatch.h"
#include "turns/turn_driver.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kBlinkFirstMs = 50;
constexpr int kBlinkMs = 500;
// Fourteen pages of 19 steps.
constexpr int32_t kCreditsLastStep = 266;

// A chat text came in while a start waited for its tick.
bool gBlinkOwed = false;
// A tick whose job pauses lets events run; the ticks that fall in that
// wait are dropped, so no job runs inside another.
bool gInTick = false;

void armBlink(FrmMap& f)
{
    gbytSharedTimerMode = SharedTimerMode::BlinkChat;
    f.tmrShared->setInterval(kBlinkFirstMs);
    f.tmrShared->start();
}

// The start's own tick takes up a blink owed to a chat.
void stopForTheStart(FrmMap& f)
{
    f.tmrShared->stop();
    if (gBlinkOwed) {
        gBlinkOwed = false;
        armBlink(f);
    }
}

} // namespace

void armChatBlinkP()
{
    FrmMap& f = mainWindow();
    const bool startWaiting = f.tmrShared->isActive() && (gbytSharedTimerMode == SharedTimerMode::StartGame ||
                                                          gbytSharedTimerMode == SharedTimerMode::WatchMovie);
    if (startWaiting)
        gBlinkOwed = true;
    else
        armBlink(f);
}

void dropWaitingGameStartP()
{
    FrmMap* f = frmMap();
    if (f && f->tmrShared->isActive() && gbytSharedTimerMode == SharedTimerMode::StartGame)
        stopForTheStart(*f);
}

void FrmMap::tmrShared_Timer()
{
    if (gInTick)
        return;
    gInTick = true;
    guardP("frmMap_tmrShared_Timer", [this] {
        const uint8_t mode = gbytSharedTimerMode;
        if (mode == SharedTimerMode::StartGame) {
            stopForTheStart(*this);
            PlayGameP();
        } else if (mode == SharedTimerMode::WatchMovie) {
            stopForTheStart(*this);
            PauseP(1.0f);
            LoadMoviePlayP();
        } else if (mode == SharedTimerMode::BlinkChat) {
            tmrShared->setInterval(kBlinkMs);
            cmdReadMessage->setText(cmdReadMessage->text().isEmpty() ? QStringLiteral("Read/Clear Message")
                                                                     : QString());
        } else if (mode == SharedTimerMode::Credits) {
            DisplayCreditsP();
            if (glngCreditsTickCounter == kCreditsLastStep) {
                PauseP(4.0f);
                if (auto* credits = findChild<QLabel*>("lblCredits"))
                    credits->hide();
                tmrShared->stop();
            }
        }
    });
    gInTick = false;
}
