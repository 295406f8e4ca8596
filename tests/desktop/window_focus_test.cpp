// On a desktop with a window manager, a window the player opened beside the
// map takes the focus, as a dialog does: its keys reach it, and Escape sends
// it away as its OK does. The windows the game shows on its own leave an
// open menu open (display/open_menu_test.cpp, built into these tests too).

#include "display/frm_message_state.h"
#include "display/map_view.h"
#include "support/information_window.h"
#include "support/real_keys.h"
#include "support/real_mouse.h"
#include "support/shown_main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

class AWindowThePlayerOpened : public ShownMainWindow {};

TEST_F(AWindowThePlayerOpened, TakesTheFocusAndEscapeClosesIt)
{
    const struct {
        const char* name;
        std::function<void(FrmMap&)> open;
    } rows[] = {
        {"a right click on a bare square",
         [](FrmMap& m) { clickAsThePlayer(m.picScrollMap, centreOfSquare(5, 5), Qt::RightButton); }},
        {"Help > About", [](FrmMap& m) { m.mnuAbout->trigger(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        map->activateWindow();
        ASSERT_TRUE(waitForTheWindowSystem([this] { return QApplication::activeWindow() == map.get(); }))
            << "the main window has the focus first";
        row.open(*map);
        QDialog* shown = nullptr;
        ASSERT_TRUE(waitForTheWindowSystem([&shown] {
            shown = shownInformationWindow();
            return shown && QApplication::activeWindow() == shown;
        })) << "the window came up with the focus; the focus is on "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "nothing");

        // The key goes where the window manager gave the focus.
        pressAsThePlayer(*QApplication::activeWindow(), Qt::Key_Escape);
        EXPECT_TRUE(waitForTheWindowSystem([] { return shownInformationWindow() == nullptr; })) << "Escape closed it";
        EXPECT_FALSE(isMessageWindowLoaded());
    }
}

} // namespace
