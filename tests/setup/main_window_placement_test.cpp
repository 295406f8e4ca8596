// The main window, title bar and borders included, in 95% of the screen's
// available area and centred in it; and every control a game shows inside
// the window at the sizes that leaves on common screens.

#include "display/frm_map.h"
#include "display/picture_box.h"
#include "mapmaker/map_maker_start.h"
#include "model/pieces.h"
#include "network/connection_controls.h"
#include "platform/window_placement.h"
#include "setup/game_state.h"
#include "setup/start_fixture.h"
#include "setup/start_steps.h"
#include "support/world.h"

#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Openbox's frame as measured under X: 1 px sides, a 20 px title bar and
// a 5 px bottom edge (left, top, right, bottom).
const QMargins kTitledFrame(1, 20, 1, 5);

const QRect kScreens[] = {{0, 0, 1280, 1024}, {0, 0, 1366, 768}, {0, 0, 1920, 1080}};

std::string describe(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

std::string describe(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

} // namespace

TEST(WindowPlacement, TheFramedWindowFillsItsShareOfTheAvailableAreaCentred)
{
    struct Row {
        const char* name;
        QRect available;
        QMargins frame;
        int percent;
        QPoint frameTopLeft;
        QSize inside;
    };
    const Row rows[] = {
        // 1216 x 972 with the frame, 1214 x 947 inside it.
        {"1280x1024", {0, 0, 1280, 1024}, kTitledFrame, 95, {32, 26}, {1214, 947}},
        {"1366x768", {0, 0, 1366, 768}, kTitledFrame, 95, {34, 19}, {1295, 704}},
        {"1920x1080", {0, 0, 1920, 1080}, kTitledFrame, 95, {48, 27}, {1822, 1001}},
        // A desktop's panel along the top: 95% of the 1048 rows left.
        {"1920x1080 under a 32 px panel", {0, 32, 1920, 1048}, kTitledFrame, 95, {48, 32 + 26}, {1822, 970}},
        {"1366x768 right of another screen", {1920, 0, 1366, 768}, kTitledFrame, 95, {1920 + 34, 19}, {1295, 704}},
        // Before the window manager has framed it, the window knows no frame.
        {"1366x768 not framed yet", {0, 0, 1366, 768}, {}, 95, {34, 19}, {1297, 729}},
        // A replay takes the whole available area.
        {"1366x768 replay", {0, 0, 1366, 768}, kTitledFrame, 100, {0, 0}, {1364, 743}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const WindowPlacement p = framedPlacement(r.available, r.frame, r.percent);
        EXPECT_EQ(describe(p.frameTopLeft), describe(r.frameTopLeft));
        EXPECT_EQ(describe(p.inside), describe(r.inside));
        EXPECT_TRUE(r.available.contains(QRect(p.frameTopLeft, p.inside.grownBy(r.frame))));
    }
}

// The window as a start's first step leaves it, then placed again once the
// window manager has framed it: the map view, its bars, the info bar, a
// network game's chat box and every control the side panel shows lie inside
// the window, and the panel's controls inside the panel, which cuts off
// what lies beyond it.
class MainWindowOnScreen : public StartFixture {
protected:
    void TearDown() override
    {
        StartFixture::TearDown();
        gbytGameType = GameType::OnePlayer;
    }
};

TEST_F(MainWindowOnScreen, EveryControlAGameShowsLiesInsideTheFramedWindow)
{
    struct Kind {
        const char* name;
        uint8_t gameType;
    };
    const Kind kinds[] = {{"one player", GameType::OnePlayer},
                          {"two players", GameType::Network},
                          {"map maker", GameType::MapMaker}};
    for (const QRect& screen : kScreens) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(describe(screen.size()) + " " + kind.name);
            World w(30, 30);
            gbytGameType = kind.gameType;
            gbytTileSize = 32;
            auto* f = new FrmMap;
            if (kind.gameType == GameType::MapMaker) {
                MapMakerBeginFirstStepP();
                // As the map maker's last step: its palette instead of the
                // network controls.
                f->picMapMaker->show();
                f->cmdReadMessage->hide();
                f->cmdTestConnection->hide();
            } else {
                StartingAnyGameFirstStepP();
                ConnectionEnableControlsP();
            }
            // Placed again at the framed size; the window's resize lays it
            // out, as it does once the window is shown.
            f->resize(framedPlacement(screen, kTitledFrame, 95).inside);
            f->layout()->activate();
            f->Form_Resize();

            ASSERT_GT(f->formArea->height(), 0);
            const QRect inside = f->formArea->rect();
            const std::vector<QWidget*> onTheWindow = {f->vsbMap,     f->picMap,     f->hsbMap, f->cmdQ1,
                                                       f->txtInfoBar, f->txtMessage, f->freMap};
            for (QWidget* control : onTheWindow) {
                if (control->isVisibleTo(f)) {
                    EXPECT_TRUE(inside.contains(control->geometry()))
                        << control->objectName().toStdString() << " at " << describe(control->pos()) << " "
                        << describe(control->size()) << " in an inside of " << describe(inside.size());
                }
            }
            EXPECT_EQ(f->txtMessage->isVisibleTo(f), kind.gameType == GameType::Network);
            EXPECT_EQ(f->cmdReadMessage->isVisibleTo(f), kind.gameType == GameType::Network);
            for (QWidget* control : f->freMap->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isVisibleTo(f->freMap)) {
                    EXPECT_TRUE(f->freMap->rect().contains(control->geometry()))
                        << control->objectName().toStdString() << " at " << describe(control->pos()) << " "
                        << describe(control->size()) << " in a panel of " << describe(f->freMap->size());
                }
            }
            closeWindows();
        }
    }
}
