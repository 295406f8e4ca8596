// A menu the player has open while the game brings up a window of its own
// (the autosave's, as the computer's turn ends) stays open: the click meant
// for its item never lands on the map and steps the current unit.

#include "display/frm_message_state.h"
#include "display/map_view.h"
#include "model/pieces.h"
#include "support/real_mouse.h"
#include "support/shown_main_window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

class OpenMenu : public ShownMainWindow {
protected:
    void openFileMenu()
    {
        QMenuBar* bar = map->menuBar();
        clickAsThePlayer(bar, bar->actionGeometry(map->mnuFile->menuAction()).center());
        ASSERT_TRUE(waitForTheWindowSystem([this] { return QApplication::activePopupWidget() == map->mnuFile; }))
            << "the click opened File";
    }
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
