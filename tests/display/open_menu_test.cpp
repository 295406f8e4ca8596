// A menu the player has open while the game brings up a window of its own
// (the autosave's, as the computer's turn ends) stays open: the click meant
// for its item never lands on the map and steps the current unit.

#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/map_view.h"
#include "model/buying.h"
#include "model/pieces.h"
#include "support/map_window.h"
#include "support/real_mouse.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/map_click.h"
#include "turns/turn_state.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A left click of the real mouse at point of control, as the window system
// delivers it to the window under the mouse (an open menu takes it first).
void clickAsThePlayer(QWidget* control, QPoint point)
{
    static int clock = 1'000'000;
    QWidget* window = control->window();
    const QPointF local = control->mapTo(window, point);
    const QPointF global = control->mapToGlobal(point);
    clock += 10'000; // never a double-click
    qt_handleMouseEvent(window->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, clock);
    qt_handleMouseEvent(window->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, clock + 20);
    QCoreApplication::processEvents();
}

QPoint centreOfSquare(int16_t row, int16_t column)
{
    return {(column - 1) * gbytTileSize + gbytTileSize / 2, (row - 1) * gbytTileSize + gbytTileSize / 2};
}

class OpenMenu : public ::testing::Test {
protected:
    OpenMenu()
    {
        // Whatever an earlier test left: no pick armed, nothing busy.
        gbolIsTurnWalkBusy = false;
        gbolIsMapClickBusy = false;
        gbolIsDestinationPick = false;
        gbolIsKillUnitPick = false;
        gbolBuyArmed = false;
        gbolGameOver = false;
        infantry = w.startWithUnitInCity();
        piece(infantry).Spd = 2; // one step leaves it the current unit
        // As a game's start leaves the window: the map picture as large as
        // the map, 11 x 11 squares in view from the top left, shown.
        map->picScrollMap->setGeometry(0, 0, gintMapColumns * gbytTileSize, gintMapRows * gbytTileSize);
        map->BuildingMapResizeElseP();
        map->picMap->show();
        map->show();
        QCoreApplication::processEvents();
    }
    ~OpenMenu() override
    {
        unloadMessageWindow();
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        gbolIsSaving = false;
        gbolHideMessageOk = false;
    }

    void openFileMenu()
    {
        QMenuBar* bar = map->menuBar();
        clickAsThePlayer(bar, bar->actionGeometry(map->mnuFile->menuAction()).center());
        ASSERT_EQ(QApplication::activePopupWidget(), map->mnuFile) << "the click opened File";
    }

    World w{30, 30};
    int32_t infantry = 0;
    std::unique_ptr<FrmMap> map = mainWindowOverElevenSquares();
};

TEST_F(OpenMenu, StaysOpenWhileTheAutosavesWindowComesAndGoes)
{
    const int32_t start = piece(infantry).Loc;
    const int speed = piece(infantry).Spd;
    openFileMenu();

    // The autosave's window, shown and closed as the autosave does.
    gbolIsSaving = true;
    showSavingWindow("  SAVING GAME", "Auto-saving of game in progress.....");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), map->mnuFile) << "open while the window is up";
    gbolIsSaving = false;
    setMessageWindowText("\r\nThe game was successfully saved.");
    unloadMessageWindow();
    gbolHideMessageOk = false;
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), map->mnuFile) << "open after the window has gone";

    // A click on the map, beside the unit: it closes the menu and no more.
    clickAsThePlayer(map->picScrollMap, centreOfSquare(10, 11));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(piece(infantry).Loc, start) << "the unit stepped";
    EXPECT_EQ(int{piece(infantry).Spd}, speed);

    // The next click on the same square is the map's: the unit steps there.
    clickAsThePlayer(map->picScrollMap, centreOfSquare(10, 11));
    EXPECT_EQ(piece(infantry).Loc, w.square(10, 11));
}

} // namespace
