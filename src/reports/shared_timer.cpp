#include "reports/shared_timer.h"

#include "display/frm_map.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "turns/turn_driver.h"

#include <QTimer>

void FrmMap::tmrShared_Timer()
{
    guardP("frmMap_tmrShared_Timer", [this] {
        // The credits' job comes with the reports.
        if (gbytSharedTimerMode == SharedTimerMode::StartGame) {
            tmrShared->stop();
            PlayGameP();
        } else if (gbytSharedTimerMode == SharedTimerMode::WatchMovie) {
            tmrShared->stop();
            PauseP(1.0f);
            LoadMoviePlayP();
        }
    });
}
