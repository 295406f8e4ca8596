// The main window's layout over window sizes: whole squares in the view,
// the info bar's height rule, windows too small for the panel.

#include "display/frm_map.h"
#include "display/layout.h"
#include "display/layout_twips.h"
#include "display/picture_box.h"
#include "display/scrolling_bars.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/read_back.h"
#include "support/world.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

void resizeInner(FrmMap& f, int width, int height)
{
    f.formArea->resize(width, height);
    f.Form_Resize();
}

} // namespace

// Design sizes in pixels: vertical bar 17 wide, panel 139 wide 5 right of
// the view, horizontal bar 17 high, info bar 34 high until the first layout
// makes it 51; the rows are counted with the 51 it is laid out at.
TEST(LayoutTest, PlayLayoutOverWindowSizes)
{
    struct Row {
        const char* name;
        int16_t mapSide;
        int width, height;
        int columns, rows;
        int hsbMax, vsbMax;
        int frameLeft, frameHeight, infoTop;
    };
    const Row rows[] = {
        // (1000 - 17 - 5 - 139) / 32 = 26.2 columns; (700 - 17 - 51) / 32 = 19.75 rows.
        {"medium window", 30, 1000, 700, 26, 19, 4, 11, 17 + 832 + 5, 608 + 17 + 34, 625},
        {"exact fit", 30, 17 + 5 + 139 + 10 * 32, 17 + 51 + 8 * 32, 10, 8, 20, 22, 17 + 320 + 5, 256 + 17 + 34, 273},
        // More room than the map: the ranges go negative and are kept.
        {"window wider than the map", 30, 2000, 1300, 57, 38, -27, -8, 17 + 1824 + 5, 1216 + 17 + 34, 1233},
        {"large map", 300, 1000, 700, 26, 19, 274, 281, 17 + 832 + 5, 608 + 17 + 34, 625},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(r.mapSide, r.mapSide);
        FrmMap f;
        resizeInner(f, r.width, r.height);
        EXPECT_EQ(gbytVisibleColumns, r.columns);
        EXPECT_EQ(gbytVisibleRows, r.rows);
        EXPECT_EQ(f.picMap->size(), QSize(r.columns * 32, r.rows * 32));
        EXPECT_EQ(f.hsbMap->width(), r.columns * 32);
        EXPECT_EQ(f.hsbMap->y(), r.rows * 32);
        EXPECT_EQ(f.cmdQ1->y(), r.rows * 32);
        EXPECT_EQ(f.vsbMap->height(), r.rows * 32);
        EXPECT_EQ(barMax(f.hsbMap), r.hsbMax);
        EXPECT_EQ(barMax(f.vsbMap), r.vsbMax);
        EXPECT_EQ(f.hsbMap->pageStep(), r.columns);
        EXPECT_EQ(f.vsbMap->pageStep(), r.rows);
        EXPECT_EQ(f.freMap->x(), r.frameLeft);
        EXPECT_EQ(f.freMap->height(), r.frameHeight);
        EXPECT_EQ(f.txtInfoBar->geometry(), QRect(0, r.infoTop, r.columns * 32 + 17, 51));
        // The panel and the info bar end inside the window.
        EXPECT_LE(f.freMap->x() + f.freMap->width(), r.width);
        EXPECT_LE(r.infoTop + 51, r.height);
        // The left edges and tops the layout never moves.
        EXPECT_EQ(f.picMap->pos(), QPoint(16, 0));
        EXPECT_EQ(f.vsbMap->pos(), QPoint(0, 0));
        EXPECT_EQ(f.hsbMap->x(), 16);
    }
}

// The frame counts the info bar at its height before the layout: 34 px the
// first time (ending 17 px short), 51 px from the next resize on. The rows
// count it at the 51 px it is laid out at from the first.
TEST(LayoutTest, InfoBarHeightCountsFromTheNextResize)
{
    World w(30, 30);
    FrmMap f;
    resizeInner(f, 1000, 700);
    EXPECT_EQ(gbytVisibleRows, 19); // (700 - 17 - 51) / 32 = 19.75
    EXPECT_EQ(f.freMap->height(), 608 + 17 + 34);
    EXPECT_EQ(f.txtInfoBar->y() + f.txtInfoBar->height(), f.freMap->height() + 17);

    resizeInner(f, 1000, 700);
    EXPECT_EQ(gbytVisibleRows, 19);
    EXPECT_EQ(f.freMap->height(), 608 + 17 + 51);
    EXPECT_EQ(f.txtInfoBar->y() + f.txtInfoBar->height(), f.freMap->height());

    // The last two buttons follow the frame's bottom, overlapping by 15.5
    // twips; (676 - 17) x 15.5 would put "Test Connection" under the
    // frame's bottom, so it stands the design's 75 twips above it.
    EXPECT_EQ(twipsTop(f.cmdTestConnection), 15 * twipsToNearestPixels(676 * 15 - 75 - 300));
    EXPECT_EQ(twipsTop(f.cmdReadMessage), 15 * twipsToNearestPixels(twipsTop(f.cmdTestConnection) - 300 + 15.5));
}

// A low frame keeps "Test Connection" where (height - 17) x 15.5 twips puts
// it; a tall one would lose it under its bottom, where the frame cuts it.
TEST(LayoutTest, TestConnectionStaysInsideTheFrame)
{
    struct Row {
        int windowHeight;
        int frameHeight;
        double topTwips;
    };
    const Row rows[] = {
        {300, 224 + 17 + 51, (292 - 17) * 15.5 - 300},
        {700, 608 + 17 + 51, 676 * 15 - 75 - 300},
        {1000, 928 + 17 + 51, 996 * 15 - 75 - 300},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.windowHeight);
        World w(30, 30);
        FrmMap f;
        resizeInner(f, 1000, r.windowHeight);
        resizeInner(f, 1000, r.windowHeight);
        ASSERT_EQ(f.freMap->height(), r.frameHeight);
        EXPECT_EQ(f.cmdTestConnection->y(), twipsToNearestPixels(r.topTwips));
        EXPECT_LE(f.cmdTestConnection->y() + f.cmdTestConnection->height(), f.freMap->height());
    }
}

TEST(LayoutTest, NetworkGameKeepsTheInfoBarAndPlacesTheChatBox)
{
    World w(30, 30);
    gbytGameType = GameType::Network;
    FrmMap f;
    resizeInner(f, 1000, 700);
    resizeInner(f, 1000, 700);
    EXPECT_EQ(f.txtInfoBar->height(), 34);
    // The rows leave room for the chat box: (700 - 17 - 34 - 20) / 32 = 19.7.
    EXPECT_EQ(gbytVisibleRows, 19);
    EXPECT_EQ(f.txtMessage->y(), f.txtInfoBar->y() + 34);
    EXPECT_EQ(f.txtMessage->width(), f.txtInfoBar->width());
    EXPECT_EQ(f.freMap->height(), 608 + 17 + 34 + 20);
    EXPECT_LE(f.txtMessage->y() + f.txtMessage->height(), 700);
}

// Too narrow or too low for the panel: the negative count does not fit its
// byte; the count keeps its value and the layout runs with it.
TEST(LayoutTest, WindowTooSmallKeepsThePreviousCounts)
{
    World w(30, 30);
    FrmMap f;
    resizeInner(f, 1000, 700);
    resizeInner(f, 100, 700);
    EXPECT_EQ(gbytVisibleColumns, 26);
    EXPECT_EQ(gbytVisibleRows, 19);
    EXPECT_EQ(f.picMap->width(), 26 * 32);
    EXPECT_TRUE(errorLogHas({"frmMap_Form_Resize", "Overflow"}));

    resizeInner(f, 1000, 40);
    EXPECT_EQ(gbytVisibleRows, 19);
    EXPECT_EQ(f.picMap->height(), 19 * 32);
}

TEST(LayoutTest, MinimisedWindowKeepsItsCountsAndZeroRowsLayNothingOut)
{
    World w(30, 30);
    FrmMap f;
    resizeInner(f, 1000, 700);
    resizeInner(f, 0, 0);
    EXPECT_EQ(gbytVisibleColumns, 26);
    EXPECT_EQ(gbytVisibleRows, 19);

    // Less than one whole row: nothing is laid out.
    const QRect frame = f.freMap->geometry();
    resizeInner(f, 600, 17 + 51 + 20);
    EXPECT_EQ(gbytVisibleRows, 0);
    EXPECT_EQ(f.freMap->geometry(), frame);
}

// No whole column with at least one row: the bar refuses a LargeChange of 0
// and keeps its previous one; the rest of the layout goes on.
TEST(LayoutTest, ZeroColumnsKeepThePreviousLargeChange)
{
    World w(30, 30);
    FrmMap f;
    resizeInner(f, 1000, 700);
    resizeInner(f, 17 + 139 + 20, 700);
    EXPECT_EQ(gbytVisibleColumns, 0);
    EXPECT_EQ(f.hsbMap->pageStep(), 26);
    EXPECT_EQ(f.picMap->width(), 0);
    EXPECT_EQ(f.freMap->x(), 17 + 5);
    EXPECT_TRUE(errorLogHas({"BuildingMapResizeElseP", "Invalid property value"}));
}

TEST(LayoutTest, RadarLocatorShowsTheViewAtTheRadarsScale)
{
    struct Row {
        int16_t side;
        QSize locator;
    };
    // 120 / 30 = 4 pixels a square; 120 / 50 = 2; wider maps keep the locator.
    const Row rows[] = {{30, {4 * 26, 4 * 19}}, {50, {2 * 26, 2 * 19}}, {150, {10, 10}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.side);
        World w(r.side, r.side);
        FrmMap f;
        resizeInner(f, 1000, 700);
        EXPECT_EQ(f.shpViewer->size(), r.locator);
    }
}

// The map maker stacks its colour buttons, the radar and its palette under
// the buy pictures; it always lays the info bar out at 51 px.
TEST(LayoutTest, MapMakerLayoutStacksItsControls)
{
    World w(30, 30);
    gbytGameType = GameType::MapMaker;
    FrmMap f;
    const QRect testConnection = f.cmdTestConnection->geometry();
    resizeInner(f, 1000, 700);
    EXPECT_EQ(gbytVisibleRows, 19);
    EXPECT_EQ(f.txtInfoBar->height(), 51);
    EXPECT_EQ(f.freMap->height(), 608 + 17 + 51);
    // Twips read back as whole pixels x 15: 480 + 510 + 25 = 1015 -> 68 px.
    EXPECT_EQ(f.optColor[1]->y(), 68);
    EXPECT_EQ(f.optColor[2]->y(), 68);
    EXPECT_FALSE(f.optColor[1]->isHidden());
    EXPECT_FALSE(f.optColor[2]->isHidden());
    EXPECT_EQ(f.cmdRadarScreen->y(), twipsToNearestPixels(68 * 15 + 255 + 50));
    EXPECT_EQ(f.picViewer->y(), twipsToNearestPixels(twipsTop(f.cmdRadarScreen) + 300 + 50));
    EXPECT_EQ(f.picMapMaker->y(), twipsToNearestPixels(twipsTop(f.picViewer) + twipsHeight(f.picViewer) + 200));
    EXPECT_EQ(f.picMapMaker->height(), twipsToNearestPixels(4000));
    EXPECT_EQ(f.cmdTestConnection->geometry(), testConnection);
}
