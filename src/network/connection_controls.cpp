/*
 * Switches the main window's play controls off while a world is built or received, and on again
 * afterwards. Both handlers run under guardP on mainWindow's widgets. Two helpers set the enabled
 * state of a list of widgets and of the five top menus' actions. Enabling turns the same set back
 * on except the buy button, makes the chat controls visible only in a network game, and sets
 * ControlsEnabled.
 */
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

void setMenusEnabled(FrmMap& f, bool on)
{
    // Disabling a menu's action greys its title in the menu bar, so none of its items can be
    // opened.
    for (QMenu* m : {f.mnuFile, f.mnuReports, f.mnuOrders, f.mnuPreferences, f.mnuHelp})
        m->menuAction()->setEnabled(on);
}

void setEnabled(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

} // namespace

void ConnectionDisableControlsP()
{
    guardP("ConnectionDisableControlsP", [] {
        FrmMap& f = mainWindow();
        // at() checks each index into imgBuy.
        setEnabled({f.imgBuy.at(1), f.imgBuy.at(2), f.imgBuy.at(3), f.cmdBuy, f.cmdRadarScreen, f.picViewer,
                    f.cmdReadMessage, f.cmdTestConnection, f.txtInfoBar},
                   false);
        setMenusEnabled(f, false);
        setEnabled({f.hsbMap, f.vsbMap}, false);
        // The map view is hidden, not only disabled.
        f.picMap->hide();
        f.txtMessage->setEnabled(false);
    });
}

void ConnectionEnableControlsP()
{
    guardP("ConnectionEnableControlsP", [] {
        FrmMap& f = mainWindow();
        // The buy button waits for the turn driver or the end-turn prompt:
        // enabled here, it would let a side buy in the other side's turn.
        f.setEnabled(true);
        setEnabled({f.imgBuy.at(1), f.imgBuy.at(2), f.imgBuy.at(3), f.cmdRadarScreen, f.picViewer,
                    f.cmdReadMessage, f.cmdTestConnection},
                   true);
        // The height is set again on every enable.
        f.txtInfoBar->resize(f.txtInfoBar->width(), kInfoBarHeight);
        f.txtMessage->show();
        f.txtInfoBar->setEnabled(true);
        setMenusEnabled(f, true);
        setEnabled({f.hsbMap, f.vsbMap}, true);
        f.picMap->show();
        f.txtMessage->setEnabled(true);
        f.ControlsEnabled = true;
        const bool network = gbytGameType == GameType::Network;
        // This comes after txtMessage is shown, so in a game that is not a network game the chat
        // box ends up hidden again.
        for (QWidget* w : std::initializer_list<QWidget*>{f.cmdReadMessage, f.cmdTestConnection, f.txtMessage})
            w->setVisible(network);
    });
}
