// The sprite sheet's cell lookups, the coast variants, and the sheet itself:
// its size, its masks and its radar swatches.

#include "display/frm_pictures.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "support/ring_map.h"
#include "support/sheet_swatches.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <set>
#include <string>
#include <utility>

namespace {

// A sheet position in cells rather than pixels; the defaulted == lets EXPECT_EQ compare two cells.
struct Cell {
    int column, row;
    bool operator==(const Cell&) const = default;
};

// Lets gtest print a Cell as (column, row) in failure messages.
std::ostream& operator<<(std::ostream& os, const Cell& c) { return os << "(" << c.column << ", " << c.row << ")"; }

// A 10 x 10 map of Clear inside a Border ring; cities follow the squares,
// the two capitals first.
class SpriteSheetWorld : public ::testing::Test {
protected:
    static constexpr int16_t kColumns = 10;

    // Sets the animation frame and all five capital frames to 1, so each lookup starts from the
    // same state; rows that need other frames set them.
    void SetUp() override
    {
        buildRingMap(kColumns, 50);
        gbytAnimationFrame = 1;
        gbytCapitalFrames = {1, 1, 1, 1, 1};
    }

    // Divides the pixel position by gbytTileSize to get the cell; for example, left 192 at 32
    // pixels gives column 6.
    static Cell pictureOf(int32_t index)
    {
        return {GetSpriteLeftByIndexF(index) / gbytTileSize, GetSpriteTopByIndexF(index) / gbytTileSize};
    }
    static Cell maskOf(int32_t index)
    {
        return {GetMaskLeftByIndexF(index) / gbytTileSize, GetMaskTopByIndexF(index) / gbytTileSize};
    }
};

TEST_F(SpriteSheetWorld, LookupsByTypeGivePixelPositionsOfTheirCells)
{
    struct Row {
        const char* name;
        uint8_t type, owner, frame;
        int32_t square;
        int left, top, maskLeft, maskTop;
    } rows[] = {
        {"Red Lite Tank", 5, 2, 1, 0, 128, 128, 256, 128},
        {"Green Infantry shows frame 1 whatever the counter", 1, 1, 3, 0, 0, 0, 256, 0},
        {"Red Neutral City owner is ignored", 27, 2, 1, 0, 160, 704, 192, 704},
        {"Neutral-owned City is the Neutral City cell", 23, 3, 1, 0, 160, 704, 192, 704},
        {"Red Air Base", 24, 2, 1, 0, 256, 704, 288, 704},
        {"Red Patriot by type shows frame 1", 26, 2, 5, 0, 0, 800, 0, 832},
        {"orders picture at frame 7", 37, 1, 7, 0, 6 * 32, 23 * 32, 14 * 32, 23 * 32},
        {"orders picture at frame 6", 37, 1, 6, 0, 15 * 32, 22 * 32, 13 * 32, 23 * 32},
        {"buy picture at frame 5", 36, 1, 5, 0, 16 * 32, 26 * 32, 16 * 32, 28 * 32},
        {"saving picture at frame 4", 38, 1, 4, 0, 19 * 32, 22 * 32, 19 * 32, 24 * 32},
        {"first-turn picture at frame 8", 39, 1, 8, 0, 19 * 32, 30 * 32, 19 * 32, 32 * 32},
        {"nuclear blast at frame 16", 41, 1, 16, 0, 15 * 32, 31 * 32, 15 * 32, 32 * 32},
        {"Red capital picture at frame 2", 44, 1, 2, 0, 5 * 32, 21 * 32, 9 * 32, 21 * 32},
        {"hit flash at frame 3", 46, 1, 3, 0, 9 * 32, 24 * 32, 12 * 32, 24 * 32},
        {"Water has no mask", 32, 1, 1, 0, 8 * 32, 26 * 32, 0, 0},
        {"Clear without a square is variant 0", 28, 1, 1, 0, 0, 27 * 32, 0, 0},
        {"code 0", 0, 1, 1, 0, 0, 0, 0, 0},
        {"code 42 is no picture", 42, 1, 1, 0, 0, 0, 0, 0},
        {"the map maker's Delete tile has no mask", 45, 1, 1, 0, 0, 33 * 32, 0, 0},
        {"code 47 is past the table", 47, 1, 1, 0, 0, 0, 0, 0},
    };
    // The sprite lookups take type, owner and square, while the mask lookups take only the type.
    // In Red Lite Tank, left 128 is column 4 = 4 × (owner 2 − 1) + frame 1 − 1, top 128 is row 4 =
    // type 5 − 1, and mask left 256 is column 8 = frame 1 + 7.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        gbytAnimationFrame = r.frame;
        EXPECT_EQ(GetSpriteLeftByTypeF(r.type, r.owner, r.square), r.left);
        EXPECT_EQ(GetSpriteTopByTypeF(r.type, r.owner, r.square), r.top);
        EXPECT_EQ(GetMaskLeftByTypeF(r.type), r.maskLeft);
        EXPECT_EQ(GetMaskTopByTypeF(r.type), r.maskTop);
    }
}

TEST_F(SpriteSheetWorld, ReplayTileSizeScalesEveryLookup)
{
    gbytTileSize = 24;
    // At 24 pixels a cell, the Lite Tank's column 4 becomes 96 pixels and its mask column 8
    // becomes 192.
    EXPECT_EQ(GetSpriteLeftByTypeF(5, 2, 0), 96);
    EXPECT_EQ(GetSpriteTopByTypeF(5, 2, 0), 96);
    EXPECT_EQ(GetMaskLeftByTypeF(5), 192);
}

TEST_F(SpriteSheetWorld, LookupsByRecordFollowFramesCapitalsAndBombing)
{
    const int32_t green = glngGreenCapital, red = glngRedCapital;
    struct Row {
        const char* name;
        int32_t index;
        uint8_t type, owner;
        int16_t value;
        uint8_t frame, capitalFrame;
        Cell picture, mask;
    } rows[] = {
        {"Red Heavy Tank at frame 3", green + 5, Typ::HeavyTank, 2, 1, 3, 1, {6, 5}, {10, 5}},
        {"Green Battleship at frame 4", green + 5, Typ::Battleship, 1, 1, 4, 1, {3, 19}, {11, 19}},
        {"Green City bombed", green + 3, Typ::City, 1, 0, 1, 1, {3, 23}, {5, 23}},
        {"Green City with income", green + 3, Typ::City, 1, 7, 1, 1, {3, 22}, {6, 22}},
        {"Red capital at capital frame 4", red, Typ::City, 2, 9, 2, 4, {7, 21}, {11, 21}},
        {"bombed Green capital keeps its animation", green, Typ::City, 1, 0, 3, 2, {1, 21}, {9, 21}},
        {"Red Patriot at frame 7", green + 4, Typ::Patriot, 2, 1, 7, 1, {6, 25}, {6, 26}},
        {"Green Mine", green + 6, Typ::Mine, 1, 1, 4, 1, {0, 22}, {2, 22}},
    };
    // Each row places its piece on the middle square at an index counted from a capital; both
    // capitals' frames are set, so either capital row sees its frame.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        placePiece(r.index, r.type, r.owner, ringSquare(5, 5), r.value);
        gbytAnimationFrame = r.frame;
        gbytCapitalFrames[1] = r.capitalFrame;
        gbytCapitalFrames[2] = r.capitalFrame;
        EXPECT_EQ(pictureOf(r.index), r.picture);
        EXPECT_EQ(maskOf(r.index), r.mask);
    }
}

// The variant adds 1 for water to the north, 2 to the west, 4 to the south and 8 to the east, and
// Water Oil counts as water; north water plus Water Oil east gives 1 + 8 = 9, and water on all
// four sides gives 15.
TEST_F(SpriteSheetWorld, CoastVariantsComeFromWaterOnEachSide)
{
    const int32_t middle = ringSquare(5, 5);
    struct Row {
        const char* name;
        std::set<int32_t> water, waterOil;
        uint8_t variant;
    } rows[] = {
        {"no water", {}, {}, 0},
        {"north", {ringSquare(4, 5)}, {}, 1},
        {"west", {ringSquare(5, 4)}, {}, 2},
        {"south", {ringSquare(6, 5)}, {}, 4},
        {"east", {ringSquare(5, 6)}, {}, 8},
        {"north, and Water Oil east", {ringSquare(4, 5)}, {ringSquare(5, 6)}, 9},
        {"one-square island", {ringSquare(4, 5), ringSquare(5, 4), ringSquare(6, 5)}, {ringSquare(5, 6)}, 15},
        {"diagonal water does not count", {ringSquare(4, 4), ringSquare(6, 6)}, {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Calling SetUp again rebuilds the map, so water from the previous row does not carry
        // over.
        SetUp();
        for (int32_t s : r.water)
            piece(s).Typ = Typ::Water;
        for (int32_t s : r.waterOil)
            piece(s).Typ = Typ::WaterOil;
        EXPECT_EQ(GetCoastTypeF(middle), r.variant);
        for (uint8_t land : {Typ::Clear, Typ::Forest, Typ::Mountain}) {
            piece(middle).Typ = land;
            // The variant picks the column, and the row is 27 plus the land's code counted from
            // Clear.
            EXPECT_EQ(pictureOf(middle), (Cell{r.variant, 27 + land - Typ::Clear}));
            EXPECT_EQ(GetSpriteLeftByTypeF(land, 1, middle), r.variant * 32);
        }
        // Wasteland and Land Oil have one picture whatever their neighbours.
        piece(middle).Typ = Typ::Wasteland;
        EXPECT_EQ(pictureOf(middle), (Cell{7, 26}));
        piece(middle).Typ = Typ::LandOil;
        EXPECT_EQ(pictureOf(middle), (Cell{10, 26}));
    }
    // Square 0 has no neighbours to look at and gives variant 0.
    EXPECT_EQ(GetCoastTypeF(0), 0);
}

TEST(SpriteSheet, HiddenHolderKeepsTwentyByThirtyFourCellsOfThirtyTwoPixels)
{
    frmPictures& form = frmPicturesForm(); // loaded by the start-up window
    EXPECT_FALSE(form.isVisible());
    // The widget is a little larger than the sheet, which is exactly 20 × 32 = 640 by 34 × 32 =
    // 1088 pixels.
    EXPECT_EQ(form.picPictures->size(), QSize(650, 1090));
    const QImage& sheet = form.sheet();
    EXPECT_EQ(sheet.width(), 640);
    EXPECT_EQ(sheet.height(), 1088);
}

TEST(SpriteSheet, EveryMaskIsBlackOrWhiteAndHidesNoPicture)
{
    const QImage& sheet = frmPicturesForm().sheet();
    const std::vector<MaskedCell> pairs = maskedCellPairs();
    // Units, capitals, structures, Patriots and the animated pictures.
    EXPECT_EQ(pairs.size(), 260u);
    for (const MaskedCell& c : pairs) {
        SCOPED_TRACE("picture (" + std::to_string(c.pictureColumn) + ", " + std::to_string(c.pictureRow) + ")");
        int covered = 0, strayPicture = 0, grey = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Alpha is masked off. Black (0) in the mask means the picture shows there, and
                // white means the background shows, so a white-mask pixel must be black in the
                // picture, and every mask needs at least one black pixel.
                const QRgb mask = sheet.pixel(c.maskColumn * 32 + x, c.maskRow * 32 + y) & 0xffffff;
                const QRgb picture = sheet.pixel(c.pictureColumn * 32 + x, c.pictureRow * 32 + y) & 0xffffff;
                if (mask != 0 && mask != 0xffffff)
                    ++grey;
                if (mask == 0)
                    ++covered;
                if (mask == 0xffffff && picture != 0)
                    ++strayPicture;
            }
        EXPECT_EQ(grey, 0);
        EXPECT_EQ(strayPicture, 0);
        EXPECT_GT(covered, 0) << "an empty picture";
    }
}

TEST(SpriteSheet, SwatchesHoldTheNineRadarColours)
{
    const QImage& sheet = frmPicturesForm().sheet();
    const std::array<QRgb, 9> colours = sheetSwatchColours().rgb;
    for (int n = 0; n < 9; ++n)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(sheet.pixel(480 + 10 * (n % 3) + x, 768 + 10 * (n / 3) + y), colours[n])
                    << "swatch " << n << " at " << x << ", " << y;
}

TEST(SpriteSheet, MaskedPictureIsClearWhereTheMaskIsWhite)
{
    const QImage& sheet = frmPicturesForm().sheet();
    // Red Heavy Tank, frame 2, and its mask.
    const QImage picture = frmPicturesForm().maskedPicture(5 * 32, 5 * 32, 9 * 32, 5 * 32, 32);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Where the mask is white the result is fully transparent; elsewhere it carries the
            // sheet's picture pixel unchanged.
            const bool white = (sheet.pixel(9 * 32 + x, 5 * 32 + y) & 0xffffff) == 0xffffff;
            if (white)
                ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << x << ", " << y;
            else
                ASSERT_EQ(picture.pixel(x, y), sheet.pixel(5 * 32 + x, 5 * 32 + y)) << x << ", " << y;
        }
    // Outside the sheet there is nothing to show.
    const QImage outside = frmPicturesForm().maskedPicture(-32, 0, 0, 0, 32);
    // A picture left of −32 lies wholly off the sheet, and the result's first pixel is
    // transparent.
    EXPECT_EQ(qAlpha(outside.pixel(0, 0)), 0);
}

} // namespace
