#include "network/connection_controls.h"

#include "display/frm_map.h"
#include "display/picture_box.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/start_dispatch.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <initializer_list>

namespace {

// The info bar's height while playing.
constexpr int kInfoBarHeight = 34;

void setPlayControlsEnabled(FrmMap& f, bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{f.imgBuy.at(1), f.imgBuy.at(2), f.imgBuy.at(3), f.cmdBuy,
                                                      f.picViewer, f.cmdRadarScreen, f.cmdReadMessage,
                                                      f.cmdTestConnection, f.txtInfoBar, f.txtMessage, f.hsbMap,
                                                      f.vsbMap})
        w->setEnabled(on);
    for (QMenu* m : {f.mnuFile, f.mnuReports, f.mnuOrders, f.mnuPreferences, f.mnuHelp})
        m->menuAction()->setEnabled(on);
}

} // namespace

void ConnectionDisableControlsP()
{
    guardP("ConnectionDisableControlsP", [] {
        FrmMap& f = mainWindow();
        setPlayControlsEnabled(f, false);
        f.picMap->hide();
    });
}

void ConnectionEnableControlsP()
{
    guardP("ConnectionEnableControlsP", [] {
        FrmMap& f = mainWindow();
        f.setEnabled(true);
        setPlayControlsEnabled(f, true);
        f.picMap->show();
        f.txtInfoBar->resize(f.txtInfoBar->width(), kInfoBarHeight);
        if (gbytGameType != GameType::Network) {
            f.txtMessage->hide();
            f.cmdReadMessage->hide();
            f.cmdTestConnection->hide();
        }
        f.ControlsEnabled = true;
    });
}
