// Scrolling and centring the main map, its repaint from the piece array,
// and the map maker's drag painting.

#include "display/frm_map.h"
#include "display/frm_pictures.h"
#include "display/layout.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "display/scrolling.h"
#include "display/scrolling_bars.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "mapmaker/map_checks.h"
#include "mapmaker/palette_state.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/read_back.h"
#include "support/world.h"

#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The window as a game's start leaves it: the map picture as large as the
// map, the radar at its scale, and a view of columns x rows squares.
void layOut(FrmMap& f, int columns, int rows)
{
    f.picScrollMap->setGeometry(0, 0, gintMapColumns * gbytTileSize, gintMapRows * gbytTileSize);
    gbytRadarScale = gintMapColumns > 120 ? 1 : static_cast<uint8_t>(120 / gintMapColumns);
    const int radar = static_cast<int>(gintMapColumns * gbytRadarScale * 15.5) / 15;
    f.picViewer->resize(radar, radar);
    gbytVisibleColumns = static_cast<uint8_t>(columns);
    gbytVisibleRows = static_cast<uint8_t>(rows);
    f.BuildingMapResizeElseP();
}

// The map picture's pixels of one square, as the window shows them.
QImage shownSquare(FrmMap& f, int32_t square)
{
    const int row = (square - 1) / gintMapColumns;
    const int column = (square - 1) % gintMapColumns;
    const QImage whole = f.picScrollMap->grab().toImage();
    return whole.copy(column * 32, row * 32, 32, 32).convertToFormat(QImage::Format_RGB32);
}

QImage tileOf(int32_t square)
{
    return frmPicturesForm()
        .sheet()
        .copy(GetSpriteLeftByIndexF(square), GetSpriteTopByIndexF(square), 32, 32)
        .convertToFormat(QImage::Format_RGB32);
}

QImage filled(const QColor& c)
{
    QImage i(32, 32, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

} // namespace

// 30 x 30 squares, 11 x 11 in view, radar 4 pixels a square (124 px
// picture), locator 44 x 44.
TEST(ScrollingTest, CentringCases)
{
    struct Row {
        const char* name;
        std::optional<int32_t> location;
        float x, y;
        int hsb, vsb;
        QPoint locator;
    };
    const Row rows[] = {
        // Column 20 lands fifth of columns 16..26 (one left of the middle),
        // row 20 sixth of rows 15..25.
        {"column and row 20", 19 * 30 + 20, 0, 0, 15, 14, {76 - 22, 76 - 22}},
        // Below the bar's range: the error path leaves the bar at 0.
        {"square 1", 1, 0, 0, 0, 0, {0, 0}},
        {"last square", 900, 0, 0, 19, 19, {124 - 44, 124 - 44}},
        // The locator centres on the click point, not the square's corner.
        {"radar click", std::nullopt, 50, 70, 13 - 5, 17 - 5, {50 - 22, 70 - 22}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(30, 30);
        FrmMap f;
        layOut(f, 11, 11);
        ScrollMapToLocationP(r.x, r.y, r.location);
        EXPECT_EQ(f.hsbMap->value(), r.hsb);
        EXPECT_EQ(f.vsbMap->value(), r.vsb);
        EXPECT_EQ(f.picScrollMap->pos(), QPoint(-32 * r.hsb, -32 * r.vsb));
        EXPECT_EQ(f.shpViewer->pos(), r.locator);
    }
    EXPECT_FALSE(errorLogHas({"ScrollMapToLocationP"}));
}

// A view wider than the map turns the bar round (Max below 0); centring
// takes the value down to Max, which pushes the map right in the view.
TEST(ScrollingTest, ViewWiderThanTheMapPushesTheMapToTheRight)
{
    World w(30, 30);
    FrmMap f;
    layOut(f, 40, 11);
    EXPECT_EQ(barMax(f.hsbMap), -10);
    ScrollMapToLocationP(0, 0, 19 * 30 + 20);
    EXPECT_EQ(f.hsbMap->value(), -10);
    EXPECT_EQ(f.picScrollMap->x(), 320);
    // The repaint still shows the map's first columns.
    EXPECT_EQ(shownSquare(f, 19 * 30 + 1), tileOf(19 * 30 + 1));
}

TEST(ScrollingTest, ScrollBarsMoveTheMapAndTheRadarLocator)
{
    World w(30, 30);
    FrmMap f;
    layOut(f, 11, 11);
    f.hsbMap->setValue(7);
    f.vsbMap->setValue(3);
    EXPECT_EQ(f.picScrollMap->pos(), QPoint(-7 * 32, -3 * 32));
    EXPECT_EQ(f.shpViewer->pos(), QPoint(28, 12));

    // Past the radar's right edge the locator stops flush with it.
    f.picViewer->resize(100, 100);
    f.hsbMap->setValue(19);
    EXPECT_EQ(f.shpViewer->x(), 100 - 44);
}

TEST(ScrollingTest, LargeMapsScrollWithoutTouchingTheRadarLocator)
{
    World w(150, 150);
    FrmMap f;
    layOut(f, 11, 11);
    const QRect locator = f.shpViewer->geometry();
    f.hsbMap->setValue(100);
    ScrollMapToLocationP(0, 0, 140 * 150 + 140);
    EXPECT_EQ(f.picScrollMap->pos(), QPoint(-32 * 135, -32 * 135));
    EXPECT_EQ(f.shpViewer->geometry(), locator);
}

TEST(ScrollingTest, RepaintShowsExploredSquaresAndKeepsUnexploredOnesBlack)
{
    World w(30, 30);
    w.land(2, 2, 6, 6);
    FrmMap f;
    layOut(f, 11, 11);
    const int32_t lit = w.square(3, 3);
    const int32_t dark = w.square(4, 4);
    piece(dark).Mis = Mis::Darkness;
    piece(1).Mis = Mis::Darkness;

    for (int paint = 0; paint < 3; ++paint) {
        EXPECT_EQ(shownSquare(f, lit), tileOf(lit));
        EXPECT_EQ(shownSquare(f, dark), filled(Qt::black));
        // Square 1 shows the map picture's white design picture.
        EXPECT_EQ(shownSquare(f, 1), filled(Qt::white));
    }

    // Explored squares are drawn from the piece array as it stands.
    piece(lit).Typ = Typ::Forest;
    EXPECT_EQ(shownSquare(f, lit), tileOf(lit));
    piece(lit).Mis = Mis::Darkness;
    EXPECT_EQ(shownSquare(f, lit), filled(Qt::black));
    piece(dark).Mis = Mis::None;
    EXPECT_EQ(shownSquare(f, dark), tileOf(dark));
}

TEST(ScrollingTest, RepaintBringsEachSquaresTopPieceToTheFront)
{
    World w(30, 30);
    w.land(2, 2, 6, 6);
    const int32_t city = w.city(Own::Green, 3, 3);
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 3, 3);
    spriteImage(GetICIF(unit)).zOrder = spriteImage(GetICIF(city)).zOrder + 5;
    // The square is unexplored: its top piece is raised all the same.
    piece(w.square(3, 3)).Mis = Mis::Darkness;
    FrmMap f;
    layOut(f, 11, 11);
    f.picScrollMap->grab();
    EXPECT_GT(spriteImage(GetICIF(city)).zOrder, spriteImage(GetICIF(unit)).zOrder);
}

TEST(ScrollingTest, TheBlinkingCurrentUnitStaysAboveTheCityItStandsIn)
{
    World w(30, 30);
    w.land(2, 2, 6, 6);
    const int32_t city = w.city(Own::Green, 3, 3);
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 3, 3);
    FrmMap f;
    layOut(f, 11, 11);
    gCPI = unit;
    f.tmrBlink->start();
    f.picScrollMap->grab();
    f.tmrBlink->stop();
    EXPECT_GT(spriteImage(GetICIF(unit)).zOrder, spriteImage(GetICIF(city)).zOrder);
}

TEST(ScrollingTest, MapMakerDragPaintsTerrainOnEmptySquaresOnly)
{
    struct Row {
        const char* name;
        int16_t button;
        int16_t shift;
        uint8_t item;
        const char* where; // "empty", "unit", "city", "border", "checking" (the map checks run)
        uint8_t type;      // the square's type afterwards
    };
    const Row rows[] = {
        {"right button, Water Oil", 2, 0, Typ::WaterOil, "empty", Typ::WaterOil},
        {"left button, Forest", 1, 0, Typ::Forest, "empty", Typ::Forest},
        {"over a unit", 2, 0, Typ::WaterOil, "unit", Typ::Clear},
        {"over a city", 2, 0, Typ::WaterOil, "city", Typ::Clear},
        {"over the border", 2, 0, Typ::WaterOil, "border", Typ::Border},
        {"both buttons", 3, 0, Typ::WaterOil, "empty", Typ::Clear},
        {"with Shift", 2, 1, Typ::WaterOil, "empty", Typ::Clear},
        {"Wasteland is not dragged", 2, 0, Typ::Wasteland, "empty", Typ::Clear},
        {"a unit item is not dragged", 2, 0, Typ::Infantry, "empty", Typ::Clear},
        {"while the map checks run", 1, 0, Typ::Forest, "checking", Typ::Clear},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(30, 30);
        w.land(2, 2, 8, 8);
        const std::string where = r.where;
        if (where == "city")
            w.city(Own::Green, 4, 4);
        if (where == "unit")
            w.unit(Typ::Infantry, Own::Green, 4, 4);
        const int32_t square = w.square(4, 4);
        if (where == "border")
            piece(square).Typ = Typ::Border;
        gbytGameType = GameType::MapMaker;
        gbytMapMakerLeftItem = r.item;
        gbytMapMakerRightItem = r.item;
        gbytMouseButtonColors = {0, 1, 2};
        FrmMap f;
        layOut(f, 11, 11);
        gbolIsMapCheckBusy = where == "checking";
        // Column 4, row 4 in map-picture pixels.
        f.picScrollMap_MouseMove(r.button, r.shift, 3 * 32 + 5, 3 * 32 + 30);
        gbolIsMapCheckBusy = false;
        EXPECT_EQ(piece(square).Typ, r.type);
        if (r.type == Typ::WaterOil) {
            EXPECT_EQ(piece(square).Val, 10);
            EXPECT_EQ(piece(square).Own, 2);
        }
        if (r.type == Typ::Forest) {
            EXPECT_EQ(piece(square).Own, 1);
        }
    }
}

TEST(ScrollingTest, DragOutsideTheMapMakerDoesNothing)
{
    World w(30, 30);
    w.land(2, 2, 8, 8);
    gbytMapMakerRightItem = Typ::WaterOil;
    FrmMap f;
    layOut(f, 11, 11);
    f.picScrollMap_MouseMove(2, 0, 3 * 32, 3 * 32);
    EXPECT_EQ(piece(w.square(4, 4)).Typ, Typ::Clear);
}

// The drag's mask repaints the 3 x 3 block: the square and its neighbours'
// coasts show their new form with the next paint.
TEST(ScrollingTest, DraggedSquareAndItsNeighboursShowTheirNewTiles)
{
    World w(30, 30);
    w.land(2, 2, 8, 8);
    gbytGameType = GameType::MapMaker;
    gbytMapMakerLeftItem = Typ::Water;
    FrmMap f;
    layOut(f, 11, 11);
    const int32_t west = w.square(5, 4);
    const QImage inland = tileOf(west);
    EXPECT_EQ(shownSquare(f, west), inland);
    f.picScrollMap_MouseMove(1, 0, 4 * 32 + 1, 4 * 32 + 1);
    EXPECT_EQ(piece(w.square(5, 5)).Typ, Typ::Water);
    EXPECT_EQ(shownSquare(f, w.square(5, 5)), tileOf(w.square(5, 5)));
    EXPECT_NE(tileOf(west), inland); // now a coast
    EXPECT_EQ(shownSquare(f, west), tileOf(west));
}
