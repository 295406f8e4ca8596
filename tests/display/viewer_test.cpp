// The strategic map window: the scale it opens at, its six drawing modes,
// its menus, and what a click on it does.

#include "display/frm_map.h"
#include "display/frm_viewer.h"
#include "display/frm_viewer_geometry.h"
#include "display/picture_box.h"
#include "display/radar.h"
#include "display/radar_state.h"
#include "display/sprite_images.h"
#include "display/viewer_modes.h"
#include "model/pieces.h"
#include "platform/twips.h"
#include "setup/game_state.h"
#include "support/map_window.h"
#include "support/sheet_swatches.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace {

using namespace swatch_rgb;

const QRgb kBackground = qRgb(192, 192, 192);

QImage drawn(ViewerMode mode, int scale) { return drawnWorld(mode, scale, true, "test"); }

// The scale is the smaller of how many pixels a square can take across and down, never above 10;
// the screen sizes go in as twips. The row comments give both counts: 100 squares on 1024 x 768
// fit 9 across and 6 down, so 6, while 30 squares fit 32 and 20 and the cap gives 10.
TEST(StrategicMapScale, LargestScaleThatFitsTheScreen)
{
    struct Row {
        int16_t side;
        int screenWidth, screenHeight; // pixels
        uint8_t scale;
    } rows[] = {
        {100, 1024, 768, 6},  // 9 across, 6 down
        {30, 1024, 768, 10},  // 32 and 20, capped at 10
        {300, 640, 480, 1},
        {120, 1024, 768, 5},  // 8 and 5
        {200, 1280, 1024, 4}, // 6 and 4
        {300, 1920, 1080, 3}, // 6 and 3
        {50, 1920, 1080, 10}, // 36 and 18
        {100, 800, 600, 5},   // 7 and 5
    };
    for (const Row& r : rows)
        EXPECT_EQ(viewerLargestScale(r.side, r.side, pixelsToTwips(r.screenWidth), pixelsToTwips(r.screenHeight)),
                  r.scale)
            << r.side << " squares on " << r.screenWidth << " x " << r.screenHeight;
}

// A point divided by the scale rounds to the nearest whole square, a tie going to the even one,
// then is multiplied back: 6 at scale 4 is 1.5, which goes to 2, so 8; 10 is 2.5, which goes to 2,
// so 8 as well; 14 is 3.5, which goes to 4, so 16.
TEST(StrategicMapGrid, PointsSnapToTheNearestGridLineHalvesToEven)
{
    struct Row {
        double pixels;
        int scale;
        int snapped;
    } rows[] = {{6, 4, 8}, {10, 4, 8}, {7, 4, 8}, {2, 4, 0}, {14, 4, 16}, {5, 4, 4}, {0, 3, 0}, {4.4, 1, 4}};
    for (const Row& r : rows)
        EXPECT_EQ(snapToGrid(r.pixels, r.scale), r.snapped) << r.pixels << " at scale " << r.scale;
}

// A locator past the near edge moves to 0 and one past the far edge moves back to inner minus
// extent: 95 with extent 10 in 100 becomes 90. When the locator is wider than the picture, the far
// edge wins: 0 with extent 120 gives -20, not 0.
TEST(StrategicMapGrid, LocatorStaysOnThePictureFarEdgeWinning)
{
    struct Row {
        int position, extent, inner, kept;
    } rows[] = {{-3, 10, 100, 0}, {95, 10, 100, 90}, {40, 10, 100, 40}, {0, 120, 100, -20}};
    for (const Row& r : rows)
        EXPECT_EQ(keepLocatorInside(r.position, r.extent, r.inner), r.kept) << r.position;
}

// A 30 x 30 world with one square of every kind in row 1 and the pieces
// that tell the modes apart in row 5.
class StrategicMapModes : public ::testing::Test {
protected:
    // Columns 9 and 10 repeat Land Oil and Forest but unexplored, so they show how a dark square
    // differs from a seen one: black in most modes, grey under Known Oil. Row 5 puts one case the
    // modes treat differently in each column, with two Green pieces sharing column 4.
    void SetUp() override
    {
        w = std::make_unique<World>(30, 30);
        w->land(1, 1, 30, 30);
        const uint8_t kinds[] = {Typ::Clear, Typ::Forest, Typ::Mountain, Typ::Wasteland, Typ::Water,
                                 Typ::WaterOil, Typ::LandOil, Typ::Border, Typ::LandOil, Typ::Forest};
        for (int c = 1; c <= 10; ++c)
            piece(w->square(1, static_cast<int16_t>(c))).Typ = kinds[c - 1];
        piece(w->square(1, 9)).Mis = View::Unexplored;  // a dark oil field
        piece(w->square(1, 10)).Mis = View::Unexplored; // a dark forest

        w->city(Own::Neutral, 5, 1);
        w->unit(Typ::Infantry, Own::Red, 5, 2);
        const int32_t hidden = w->unit(Typ::Infantry, Own::Red, 5, 3);
        // An invisible sprite is a unit not sighted: it leaves the land colour in Detailed and
        // Normal and the background in Units Only.
        spriteImage(GetICIF(hidden)).visible = false;
        w->unit(Typ::Transport, Own::Green, 5, 4);
        // This sentry rides the Green Transport in column 4, so Sleeping Units colours that block
        // dark green. The Red tank in column 5 sleeps too but stays land-coloured, as it is not
        // the viewing side's.
        const int32_t sleeper = w->unit(Typ::Infantry, Own::Green, 5, 4);
        spriteImage(GetICIF(sleeper)).visible = false;
        piece(sleeper).Ord = Ord::Sentry;
        const int32_t redSleeper = w->unit(Typ::LiteTank, Own::Red, 5, 5);
        piece(redSleeper).Ord = Ord::Sentry;
        w->start();
    }

    std::unique_ptr<World> w;
};

// What one block of the world shows in each mode, in the order of ViewerMode.
struct ColoursByMode {
    const char* what;
    int column;
    std::array<QRgb, 6> byMode; // Detailed, Normal, Units Only, Terrain Only, Known Oil, Sleeping Units
};

// Draws the world in every mode and checks the block of each row in map row `row`.
void expectColoursByMode(int row, std::initializer_list<ColoursByMode> rows)
{
    using M = ViewerMode;
    // This order must match the order of byMode in each row, or every colour would be checked
    // against the wrong mode.
    const M modes[] = {M::Detailed, M::Normal, M::UnitsOnly, M::TerrainOnly, M::KnownOil, M::SleepingUnits};
    for (size_t m = 0; m < std::size(modes); ++m) {
        // Scale 3, so each square is a 3 x 3 block that blockColour reads by row and column.
        const QImage picture = drawn(modes[m], 3);
        for (const ColoursByMode& r : rows)
            EXPECT_EQ(blockColour(picture, row, r.column, 3), r.byMode[m]) << r.what << " in mode " << m;
    }
}

TEST_F(StrategicMapModes, SquareColoursFollowTheMode)
{
    const QRgb bg = kBackground;
    expectColoursByMode(1, {
        {"Clear", 1, {kGreen, kGreen, bg, kGreen, kGrey, kGreen}},
        {"Forest", 2, {kBrown, kGreen, bg, kBrown, kGrey, kGreen}},
        {"Mountain", 3, {kGrey, kGreen, bg, kGrey, kGrey, kGreen}},
        {"Wasteland", 4, {kYellow, kYellow, bg, kYellow, kGrey, kYellow}},
        {"Water", 5, {kBlue, kBlue, bg, kBlue, kGrey, kBlue}},
        {"Water Oil", 6, {kBlack, kBlack, bg, kBlack, kBlack, kBlack}},
        {"Land Oil", 7, {kBlack, kBlack, bg, kBlack, kBlack, kBlack}},
        {"Border", 8, {kGrey, kGrey, bg, kGrey, kGrey, kGrey}},
        {"dark Land Oil", 9, {kBlack, kBlack, bg, kBlack, kGrey, kBlack}},
        {"dark Forest", 10, {kBlack, kBlack, bg, kBlack, kGrey, kBlack}},
    });
}

TEST_F(StrategicMapModes, PiecesFollowTheMode)
{
    const QRgb land = kGreen;
    expectColoursByMode(5, {
        {"Neutral City", 1, {kWhite, kWhite, kWhite, land, kGrey, land}},
        {"Red Infantry, shown", 2, {kRed, kRed, kRed, land, kGrey, land}},
        {"Red Infantry, not sighted", 3, {land, land, kBackground, land, kGrey, land}},
        {"Green Transport with a sleeping Infantry aboard", 4, {kDarkGreen, kDarkGreen, kDarkGreen, land, kGrey, kDarkGreen}},
        {"Red Lite Tank asleep: not this side's", 5, {kRed, kRed, kRed, land, kGrey, land}},
    });
}

// Player number 2 views from the Red side: the Green sleeper's block falls back to land and the
// Red sleeping tank shows red. The number is set back to 1 afterwards because it is global and the
// other tests read it.
TEST_F(StrategicMapModes, SleepingUnitsOfTheJoiningMachineAreRed)
{
    gbytMyPlayerNumber = 2;
    const QImage picture = drawn(ViewerMode::SleepingUnits, 3);
    EXPECT_EQ(blockColour(picture, 5, 4, 3), kGreen);
    EXPECT_EQ(blockColour(picture, 5, 5, 3), kRed);
    gbytMyPlayerNumber = 1;
}

TEST_F(StrategicMapModes, PieceWithoutAnImageIsSkippedAndOnlyTheWindowLogsIt)
{
    const int32_t shown = glngFirstCityIndex + 1; // the Red Infantry in column 2
    // With its image not loaded the piece is left out of the drawing, so its block shows the land
    // under it.
    spriteImage(GetICIF(shown)).loaded = false;
    gbytRadarScale = 3;
    QImage picture(90, 90, QImage::Format_RGB32);
    {
        // NewLogLines collects only the lines logged after it is made, so this scoped one counts
        // the one line XlViewerUpdateNormalP writes, which names that function, and the second one
        // starts empty.
        const NewLogLines logged;
        XlViewerUpdateNormalP(picture, 3);
        EXPECT_EQ(blockColour(picture, 5, 2, 3), kGreen);
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_NE(logged()[0].find("XlViewerUpdateNormalP"), std::string::npos);
    }
    const NewLogLines logged;
    // The magenta fill means the green read back can only have come from paintRadarPicture drawing
    // the land; that path skips the piece without logging.
    picture.fill(Qt::magenta);
    ASSERT_TRUE(paintRadarPicture(picture));
    EXPECT_EQ(blockColour(picture, 5, 2, 3), kGreen);
    EXPECT_TRUE(logged().empty());
}

TEST_F(StrategicMapModes, ScaleOneIsAPixelAndScaleTenTheWholeSwatch)
{
    // At scale 1 a square is one pixel and at scale 10 it is a 10 x 10 block. The loops scan three
    // squares across and one pixel row past the first square down, so any brown outside the Forest
    // block, or missing inside it, fails. OR-ing in 0xff000000 makes the pixel opaque before it is
    // compared with the swatch.
    for (const int scale : {1, 10}) {
        const QImage picture = drawn(ViewerMode::Detailed, scale);
        ASSERT_EQ(picture.size(), QSize(30 * scale, 30 * scale));
        // Forest in row 1, column 2: its block and nothing more.
        const QRect forest((2 - 1) * scale, 0, scale, scale);
        for (int y = 0; y <= scale; ++y)
            for (int x = 0; x < 3 * scale; ++x)
                EXPECT_EQ((picture.pixel(x, y) | 0xff000000u) == kBrown, forest.contains(x, y))
                    << "scale " << scale << " at " << x << "," << y;
    }
}

// The window itself, over a main window whose view shows 11 x 11 squares.
class StrategicMapWindow : public ::testing::Test {
protected:
    // The walk-busy and destination-pick flags are globals that an earlier test may leave set, so
    // they are cleared before each test. The main map is sized to 11 squares of 32 pixels, which
    // sets the locator's size.
    void SetUp() override
    {
        world = std::make_unique<World>(30, 30);
        unit = world->startWithUnitInCity();
        gbolIsTurnWalkBusy = false;
        gbolIsDestinationPick = false;
        map = mainWindowOverElevenSquares();
        map->picMap->resize(11 * 32, 11 * 32);
    }
    // Closing only posts the window's deletion; sending the posted DeferredDelete events here
    // makes frmViewer() null again before the next test opens a new window.
    void TearDown() override
    {
        if (FrmViewer* v = frmViewer())
            v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        map.reset();
    }
    FrmViewer& open()
    {
        frmViewerShow();
        return *frmViewer();
    }
    // Counts the checked items in a menu, so a test can show that exactly one drawing mode is
    // chosen.
    static int checkedCount(const QList<QAction*>& items)
    {
        int n = 0;
        for (const QAction* a : items)
            n += a->isChecked() ? 1 : 0;
        return n;
    }

    std::unique_ptr<World> world;
    std::unique_ptr<FrmMap> map;
    int32_t unit = 0;
};

TEST_F(StrategicMapWindow, OpensAtTheLargestScaleInNormalModeNotOnTop)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const uint8_t largest =
        viewerLargestScale(30, 30, pixelsToTwips(screen.width()), pixelsToTwips(screen.height()));
    const NewLogLines logged;
    FrmViewer& v = open();
    EXPECT_TRUE(logged().empty());
    EXPECT_TRUE(gbolIsViewerOpen);
    EXPECT_EQ(v.windowTitle(), " Strategic Map");
    EXPECT_EQ(gbytViewerScale, largest);
    EXPECT_EQ(v.picViewer->size(), QSize(30 * largest, 30 * largest));
    EXPECT_TRUE(v.mnuInfoNormal->isChecked());
    EXPECT_EQ(checkedCount(v.mnuInformation->actions()), 1);
    EXPECT_TRUE(v.mnuSettingsNotOnTop->isChecked());
    EXPECT_FALSE(v.mnuSettingsAlwaysOnTop->isChecked());
    EXPECT_FALSE(v.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(v.mnuMapMakerCopyTerrain->isVisible());
    // Size items above the largest scale are hidden, and only the current scale's item is checked.
    for (uint8_t k = 1; k <= 10; ++k) {
        EXPECT_EQ(v.mnuSize[k]->isVisible(), k <= largest) << int(k);
        EXPECT_EQ(v.mnuSize[k]->isChecked(), k == largest) << int(k);
    }
    // The locator: the main map's 11 x 11 squares at the window's scale.
    EXPECT_EQ(v.shpViewer->size(), QSize(11 * largest, 11 * largest));
    // Opening again brings the same window forward.
    frmViewerShow();
    EXPECT_EQ(frmViewer(), &v);
}

TEST_F(StrategicMapWindow, SizeItemRedrawsAtItsScaleAndKeepsThePlace)
{
    FrmViewer& v = open();
    const QPoint place = v.pos();
    v.mnuSize[3]->trigger();
    EXPECT_EQ(gbytViewerScale, 3);
    EXPECT_EQ(v.picViewer->size(), QSize(90, 90));
    EXPECT_EQ(v.picViewer->image().size(), QSize(90, 90));
    EXPECT_EQ(v.pos(), place);
    // At scale 3 the picture is 90 x 90, and the window's central widget must hold it with at
    // least 3 pixels to spare each way.
    EXPECT_GE(v.centralWidget()->width(), 93);
    EXPECT_GE(v.centralWidget()->height(), 93);
    for (uint8_t k = 1; k <= 10; ++k)
        EXPECT_EQ(v.mnuSize[k]->isChecked(), k == 3) << int(k);
    EXPECT_EQ(blockColour(v.picViewer->image(), 10, 10, 3), kDarkGreen);
}

TEST_F(StrategicMapWindow, InformationItemChecksItselfAloneAndRedraws)
{
    FrmViewer& v = open();
    v.mnuSize[2]->trigger();
    v.mnuInfoUnitsOnly->trigger();
    EXPECT_TRUE(v.mnuInfoUnitsOnly->isChecked());
    EXPECT_EQ(checkedCount(v.mnuInformation->actions()), 1);
    // Units Only leaves terrain as background, yet the block at row 10, column 10 still shows dark
    // green.
    EXPECT_EQ(blockColour(v.picViewer->image(), 1, 1, 2), kBackground);
    EXPECT_EQ(blockColour(v.picViewer->image(), 10, 10, 2), kDarkGreen);
    // A changed world shows at the next redraw.
    piece(world->square(1, 1)).Typ = Typ::Water;
    v.mnuInfoNormal->trigger();
    EXPECT_EQ(blockColour(v.picViewer->image(), 1, 1, 2), kBlue);
}

TEST_F(StrategicMapWindow, AlwaysOnTopIsAWindowFlag)
{
    FrmViewer& v = open();
    v.mnuSettingsAlwaysOnTop->trigger();
    EXPECT_TRUE(v.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(v.mnuSettingsAlwaysOnTop->isChecked());
    EXPECT_FALSE(v.mnuSettingsNotOnTop->isChecked());
    EXPECT_TRUE(v.isVisible());
    v.mnuSettingsNotOnTop->trigger();
    EXPECT_FALSE(v.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(v.mnuSettingsNotOnTop->isChecked());
    EXPECT_FALSE(v.mnuSettingsAlwaysOnTop->isChecked());
}

TEST_F(StrategicMapWindow, ClosingForgetsEverything)
{
    FrmViewer& v = open();
    v.mnuSize[2]->trigger();
    v.mnuInfoDetailed->trigger();
    v.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After close and deletion the open flag and the window pointer are cleared, so the next open
    // starts again in Normal mode at the largest scale instead of keeping scale 2.
    EXPECT_FALSE(gbolIsViewerOpen);
    EXPECT_EQ(frmViewer(), nullptr);
    FrmViewer& again = open();
    EXPECT_TRUE(again.mnuInfoNormal->isChecked());
    EXPECT_NE(gbytViewerScale, 2);
}

TEST_F(StrategicMapWindow, DestinationClickPicksTheSquareUnderThePointer)
{
    FrmViewer& v = open();
    v.mnuSize[4]->trigger();
    gbolIsDestinationPick = true;
    piece(unit).Ord = Ord::Destination;
    piece(unit).Mis = Mis::None;
    map->hsbMap->setValue(10);
    // At scale 4, x 7 lies in the second square (7 / 4 = 1.75), so column 2; y 0 gives row 1. The
    // clicked square is (row - 1) * 30 + column = 2.
    v.picViewer_MouseDown(1, 0, 7, 0);
    EXPECT_EQ(gbytRadarCol, 2);
    EXPECT_EQ(gbytRadarRow, 1);
    EXPECT_EQ(glngClickedSquare, 2);
    EXPECT_EQ(map->hsbMap->value(), 10); // a pick does not scroll
}

TEST_F(StrategicMapWindow, ClickOutsideAPickCentresTheMainMapAndTheLocator)
{
    FrmViewer& v = open();
    v.mnuSize[4]->trigger();
    piece(unit).Ord = Ord::Destination;
    // With a Patrol mission the click is not taken as a pick: glngClickedSquare keeps 0 and the
    // main map scrolls instead.
    piece(unit).Mis = Mis::Patrol;
    gbolIsDestinationPick = true;
    glngClickedSquare = 0;
    v.picViewer_MouseDown(1, 0, 79, 79); // column 20, row 20
    EXPECT_EQ(glngClickedSquare, 0);
    EXPECT_EQ(map->hsbMap->value(), 15);
    EXPECT_EQ(map->vsbMap->value(), 14);
    // The locator is 11 squares of 4 pixels, 44 across, centred on the click at 79 - 22.
    EXPECT_EQ(v.shpViewer->geometry(), QRect(79 - 22, 79 - 22, 44, 44));
    // Column 1 and the last row: the bars stop at their ends, the locator at the picture's edges.
    v.picViewer_MouseDown(1, 0, 1, 119);
    EXPECT_EQ(map->hsbMap->value(), 0);
    EXPECT_EQ(map->vsbMap->value(), 19);
    EXPECT_EQ(v.shpViewer->geometry(), QRect(0, 120 - 44, 44, 44));
    // The right button does nothing.
    v.picViewer_MouseDown(2, 0, 79, 79);
    EXPECT_EQ(map->hsbMap->value(), 0);
}

TEST_F(StrategicMapWindow, LocatorFollowsTheMainMapsScrollBars)
{
    FrmViewer& v = open();
    v.mnuSize[4]->trigger();
    map->hsbMap->setValue(7);
    map->vsbMap->setValue(19);
    // At scale 4 the locator sits at 4 pixels for each scroll step: 7 * 4 = 28 and 19 * 4 = 76.
    EXPECT_EQ(v.shpViewer->pos(), QPoint(28, 76));
}

// On a 300-square map a column can exceed 255, so the radar column must hold it. At scale 1, x
// 280.5 is column 281 and y 269 is row 270, giving square 269 * 300 + 281 = 80981.
TEST(StrategicMapPick, ColumnBeyond255OnA300Map)
{
    World w(300, 300);
    w.land(1, 1, 300, 300);
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 1, 1);
    w.start();
    gCPI = unit;
    piece(unit).Ord = Ord::Destination;
    piece(unit).Mis = Mis::None;
    gbolIsDestinationPick = true;
    gbolIsTurnWalkBusy = false;
    frmViewerShow();
    FrmViewer& v = *frmViewer();
    v.mnuSize[1]->trigger();
    v.picViewer_MouseDown(1, 0, 280.5f, 269);
    EXPECT_EQ(gbytRadarCol, 281);
    EXPECT_EQ(gbytRadarRow, 270);
    EXPECT_EQ(glngClickedSquare, 269 * 300 + 281);
    // Without a fixture's TearDown, this test clears the pick flag and closes and deletes the
    // window itself, so no later test finds it open.
    gbolIsDestinationPick = false;
    v.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
