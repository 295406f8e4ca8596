// The radar panel: its picture drawn from the swatches, its clicks and the
// square a pick names.

#include "display/frm_map.h"
#include "display/picture_box.h"
#include "display/radar.h"
#include "display/radar_state.h"
#include "display/sprite_images.h"
#include "display/viewer_modes.h"
#include "model/pieces.h"
#include "support/map_window.h"
#include "support/sheet_swatches.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using namespace swatch_rgb;

// The radar of the world as ViewerUpdateP draws it, with the sheet's swatches.
QImage radarOf(int scale) { return drawnWorld(ViewerMode::Normal, scale, false, "ViewerUpdateP"); }

class Radar : public ::testing::Test {
protected:
    void SetUp() override
    {
        gbolIsTurnWalkBusy = false;
        gbolIsDestinationPick = false;
        gbytRadarCol = 0;
        gbytRadarRow = 0;
        glngClickedSquare = 0;
    }
};

// At scale 4 each square of the 30 by 30 world fills a 4 by 4 block, so the picture is 30 * 4 =
// 120 pixels each way. OR-ing 0xff000000 into every pixel read sets the alpha byte, so only the
// red, green and blue channels are compared with the swatch.
TEST_F(Radar, SquareFillsItsBlockOfScalePixels)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    piece(w.square(2, 3)).Typ = Typ::Water;
    w.start();
    gbytRadarScale = 4;
    const QImage picture = radarOf(4);
    ASSERT_EQ(picture.size(), QSize(120, 120));
    // Row 2, column 3: pixels 8 to 11 across and 4 to 7 down.
    for (int y = 4; y <= 7; ++y)
        for (int x = 8; x <= 11; ++x)
            EXPECT_EQ(picture.pixel(x, y) | 0xff000000u, kBlue) << x << "," << y;
    // These four points sit one pixel left, right, above and below the water block, so they check
    // that the block stops exactly at its edges and that its neighbours keep the land swatch.
    for (const QPoint p : {QPoint(7, 4), QPoint(12, 4), QPoint(8, 3), QPoint(8, 8)})
        EXPECT_EQ(picture.pixel(p) | 0xff000000u, kGreen) << p.x() << "," << p.y();
}

// Only pieces whose sprites are visible on the main map colour their block. The hidden enemy tank
// and the carried infantry both have their sprites turned off, so their squares keep the colour of
// whatever lies under them.
TEST_F(Radar, ShowsOnlyPiecesWhoseSpritesTheMainMapShows)
{
    World w(30, 30);
    w.land(1, 1, 20, 30);
    const int32_t neutral = w.city(Own::Neutral, 2, 2);
    w.city(Own::Green, 3, 3);
    w.unit(Typ::Infantry, Own::Red, 3, 3);             // shown, in the Green city
    const int32_t hidden = w.unit(Typ::LiteTank, Own::Red, 4, 4);
    spriteImage(GetICIF(hidden)).visible = false;       // not sighted
    w.unit(Typ::Transport, Own::Green, 25, 5);
    const int32_t aboard = w.unit(Typ::Infantry, Own::Green, 25, 5);
    spriteImage(GetICIF(aboard)).visible = false;       // carried
    w.start();
    const QImage picture = radarOf(4);
    // Streaming the neutral city's piece number means a failure names the piece that was drawn in
    // the wrong colour.
    EXPECT_EQ(blockColour(picture, 2, 2, 4), kWhite) << neutral;
    EXPECT_EQ(blockColour(picture, 3, 3, 4), kRed);      // the unit shows over its city
    EXPECT_EQ(blockColour(picture, 4, 4, 4), kGreen);    // the hidden enemy is not drawn
    EXPECT_EQ(blockColour(picture, 25, 5, 4), kDarkGreen);
}

// No w.start() is called here, so paintRadarPicture must report false and leave the buffer alone.
// The magenta fill shows that no pixel was written.
TEST_F(Radar, DrawsNothingBeforeTheWorldIsBuilt)
{
    World w(30, 30);
    gbytRadarScale = 4;
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    EXPECT_FALSE(paintRadarPicture(picture));
    EXPECT_EQ(picture.pixel(0, 0) | 0xff000000u, qRgb(255, 0, 255));
}

// storeDestinationPick divides the point by the scale, drops the fraction and adds 1 to get a
// 1-based column and row. It then stores the square number (row - 1) * side + column. For example,
// (9, 13) at scale 4 gives 9 / 4 = 2.25, so column 3, and 13 / 4 = 3.25, so row 4, which makes
// square 3 * 30 + 3 = 93.
TEST_F(Radar, PickNamesTheSquareUnderThePoint)
{
    struct Row {
        const char* name;
        int16_t side;
        int scale;
        float x, y;
        int16_t column, row;
    } rows[] = {
        {"30 map, a point inside row 4 column 3", 30, 4, 9, 13, 3, 4},
        {"30 map, the last pixel of the first square", 30, 4, 3.9f, 3.9f, 1, 1},
        {"50 map at scale 2", 50, 2, 99, 1, 50, 1},
        {"300 map, column 271 row 281", 300, 1, 270, 280, 271, 281},
        {"300 map, the last column", 300, 1, 299.5f, 0, 300, 1},
    };
    for (const Row& r : rows) {
        gintMapColumns = r.side;
        gintMapRows = r.side;
        storeDestinationPick(r.x, r.y, r.scale);
        EXPECT_EQ(gbytRadarCol, r.column) << r.name;
        EXPECT_EQ(gbytRadarRow, r.row) << r.name;
        EXPECT_EQ(glngClickedSquare, (r.row - 1) * int32_t{r.side} + r.column) << r.name;
    }
}

// The radar's click on the main window, with a unit waiting for its
// destination when the row asks for one.
class RadarClick : public Radar {
protected:
    // Each setup builds a fresh 30 by 30 world with one unit in a city, sets the radar scale to 4,
    // and makes a main window that shows eleven squares. TearDown frees the window first.
    void SetUp() override
    {
        Radar::SetUp();
        world = std::make_unique<World>(30, 30);
        unit = world->startWithUnitInCity();
        gbytRadarScale = 4;
        map = mainWindowOverElevenSquares();
    }
    void TearDown() override { map.reset(); }

    std::unique_ptr<World> world;
    std::unique_ptr<FrmMap> map;
    int32_t unit = 0;
};

TEST_F(RadarClick, PicksTheDestinationOnlyForAUnitWithOrdersDestinationAndNoMission)
{
    struct Row {
        const char* name;
        bool pickArmed;
        uint8_t ord, mis;
        int16_t button;
        bool busy;
        bool picks;
        bool centres;
    } rows[] = {
        {"destination pick", true, Ord::Destination, Mis::None, 1, false, true, false},
        {"no pick armed", false, Ord::Destination, Mis::None, 1, false, false, true},
        {"a patrol, not a destination", true, Ord::Destination, Mis::Patrol, 1, false, false, true},
        {"orders None", true, Ord::None, Mis::None, 1, false, false, true},
        {"right button", true, Ord::Destination, Mis::None, 2, false, false, false},
        {"turn walk busy", true, Ord::Destination, Mis::None, 1, true, false, false},
    };
    // Each row calls TearDown and then SetUp, so the unit's orders and the scroll positions left
    // by one row never reach the next.
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        gbolIsDestinationPick = r.pickArmed;
        gbolIsTurnWalkBusy = r.busy;
        piece(unit).Ord = r.ord;
        piece(unit).Mis = r.mis;
        map->hsbMap->setValue(10);
        map->vsbMap->setValue(10);
        // A button 1 press at pixel (79, 79) at scale 4 gives 79 / 4 = 19.75, so column 20 and row
        // 20, which is square 19 * 30 + 20 = 590.
        map->picViewer_MouseDown(r.button, 0, 79, 79);
        EXPECT_EQ(glngClickedSquare == 19 * 30 + 20, r.picks) << r.name;
        EXPECT_EQ(gbytRadarCol == 20 && gbytRadarRow == 20, r.picks) << r.name;
        // Column 20 lands one left of the middle, row 20 in the middle row.
        EXPECT_EQ(map->hsbMap->value() == 15 && map->vsbMap->value() == 14, r.centres) << r.name;
        // The right-button row and the busy-walk row neither pick nor centre, so both scroll bars
        // must stay at the 10 they were set to.
        if (!r.centres) {
            EXPECT_TRUE(map->hsbMap->value() == 10 && map->vsbMap->value() == 10) << r.name;
        }
    }
}

// Pixel (9, 13) names column 3, row 4. Centring on a square that close to the corner would put the
// bars below their start, so both stop at 0.
TEST_F(RadarClick, CentringNearTheTopLeftStopsAtTheBarsStart)
{
    map->hsbMap->setValue(10);
    map->vsbMap->setValue(10);
    map->picViewer_MouseDown(1, 0, 9, 13);
    EXPECT_EQ(map->hsbMap->value(), 0);
    EXPECT_EQ(map->vsbMap->value(), 0);
}

// ViewerUpdateP draws the radar into picViewer's image at the scale of 4 set in SetUp. Each block
// tested must show the sprite sheet's swatch colour for its square.
TEST_F(RadarClick, UpdateDrawsTheSpriteSheetSwatches)
{
    piece(world->square(2, 3)).Typ = Typ::Water;
    map->ViewerUpdateP();
    const QImage& picture = map->picViewer->image();
    ASSERT_EQ(picture.size(), QSize(120, 120));
    EXPECT_EQ(blockColour(picture, 2, 3, 4), kBlue);
    EXPECT_EQ(blockColour(picture, 1, 1, 4), kGreen);
    EXPECT_EQ(blockColour(picture, 10, 10, 4), kDarkGreen);
}

} // namespace
