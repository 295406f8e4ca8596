// The painters, checked pixel by pixel on their off-screen pictures against
// the sprite sheet they copy from. The map's tiles are checked on a picture
// the recording display fills the way the map widget does.

#include "display/frm_pictures.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/ring_map.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace {

// ORed into both pixels in differences, so two pixels that differ only in their alpha byte count
// as equal.
constexpr QRgb kBlack = 0xff000000u;

// A column and row in the sprite sheet's grid of 32 pixel squares.
struct Cell {
    int column, row;
};

// Cuts the 32 x 32 cell whose top left is at column * 32, row * 32; cell (8, 27) starts at x 256,
// y 864.
QImage sheetCell(int column, int row) { return frmPicturesForm().sheet().copy(column * 32, row * 32, 32, 32); }

// Alpha is masked off, so true only when all three colour channels are 255.
bool maskIsWhite(int maskColumn, int maskRow, int x, int y)
{
    return (frmPicturesForm().sheet().pixel(maskColumn * 32 + x, maskRow * 32 + y) & 0xffffff) == 0xffffff;
}

// What an AND-mask then OR-picture copy gives: the background where the
// mask is white, the picture elsewhere.
QImage composed(const QImage& background, Cell picture, Cell mask, bool mirrored = false)
{
    // The background is copied into 32-bit RGB and only that copy is written to.
    QImage expected = background.convertToFormat(QImage::Format_RGB32);
    const QImage pictureCell = sheetCell(picture.column, picture.row);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A mirrored copy reads both picture and mask from column 31 - x, so x 0 takes the
            // source's last column.
            const int from = mirrored ? 31 - x : x;
            if (!maskIsWhite(mask.column, mask.row, from, y))
                expected.setPixel(x, y, pictureCell.pixel(from, y));
        }
    return expected;
}

// Counts the pixels where two pictures differ (0 when equal).
int differences(const QImage& a, const QImage& b)
{
    // More than the number of pixels, so different sizes never read as equal, even when one
    // picture is empty.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) | kBlack) != (b.pixel(x, y) | kBlack))
                ++n;
    return n;
}

// Keeps what the painters ask of the map and, as the map widget does for
// the squares in its view, copies each tile asked for into `map`, a black
// picture of the whole (small) map.
class RecordingDisplay final : public MapDisplay {
public:
    // Squares are numbered from 1, row by row. With 40 columns, square 85 is row 84 / 40 + 1 = 3,
    // column 85 - 80 = 5, drawn at x 128, y 64.
    void showSquareTiles(int32_t first, int32_t last) override
    {
        painted.emplace_back(first, last);
        for (int32_t s = first; s <= last; ++s) {
            const int row = (s - 1) / gintMapColumns + 1;
            const int column = s - (row - 1) * gintMapColumns;
            paintSquareTileAt(map, s, {(column - 1) * 32, (row - 1) * 32});
        }
    }
    void imageChanged(int16_t image) override { images.push_back(image); }
    // Sized from the current map globals, so it must run again after they change, as the 40-column
    // test does.
    void blackMap()
    {
        map = QImage(gintMapColumns * 32, gintMapRows * 32, QImage::Format_RGB32);
        map.fill(Qt::black);
    }
    std::vector<std::pair<int32_t, int32_t>> painted;
    std::vector<int16_t> images;
    QImage map;
};

// An 8 x 8 map: Border ring, Clear inside, a Water column at column 3.
// Cities and units follow the squares; their images are made as LoadPieceP
// would, at their squares' places.
class Painters : public ::testing::Test {
protected:
    static constexpr int16_t kColumns = 8;

    void SetUp() override
    {
        // Row 1, row 8, column 1 and column 8 stay Border; the loop below turns rows 2 to 7 of
        // column 3 into Water.
        buildRingMap(kColumns, 40);
        for (int row = 2; row < kColumns; ++row)
            piece(square(row, 3)).Typ = Typ::Water;
        imgPiece.assign(40, SpriteImage{});
        clearImagePictures();
        display.blackMap();
        // Fixed animation state, so the expected sheet cells below are known: frame 1, every
        // capital at frame 1, facing 0, and the game not started, which rough terrain needs in
        // order to paint.
        gbolIsGameStarted = false;
        gbytAnimationFrame = 1;
        gbytCapitalFrames = {1, 1, 1, 1, 1};
        gintFacing = 0;
        // The painters report to this display until TearDown unregisters it, so no pointer to the
        // destroyed fixture is left behind.
        setMapDisplay(&display);
    }

    void TearDown() override { setMapDisplay(nullptr); }

    // The same formula as RecordingDisplay but fixed at 8 columns: square 20 is row 3, column 4.
    static int rowOf(int32_t s) { return (s - 1) / kColumns + 1; }
    static int columnOf(int32_t s) { return s - (rowOf(s) - 1) * kColumns; }
    static int32_t square(int row, int column) { return ringSquare(row, column); }

    // A piece standing on `at`, with its image made at the square's place.
    static int32_t place(int32_t index, uint8_t type, uint8_t owner, int32_t at, int16_t value = 1)
    {
        // Its image's place is the square's pixel corner, and the square's OcI names the piece as
        // its occupant.
        placePiece(index, type, owner, at, value);
        SpriteImage& image = spriteImage(GetICIF(index));
        image.loaded = true;
        image.left = (columnOf(at) - 1) * 32;
        image.top = (rowOf(at) - 1) * 32;
        piece(at).OcI = index;
        return index;
    }

    // Valid only on the 8-column map, since rowOf and columnOf use kColumns.
    QImage mapTile(int32_t s) const
    {
        return display.map.copy((columnOf(s) - 1) * 32, (rowOf(s) - 1) * 32, 32, 32);
    }

    static bool isBlack(const QImage& tile)
    {
        QImage black(32, 32, QImage::Format_RGB32);
        black.fill(Qt::black);
        return differences(tile, black) == 0;
    }

    RecordingDisplay display;
};

TEST_F(Painters, MapSquareIsCopiedPlainlyAtItsPlace)
{
    // 40 columns: square 85 is row 3, column 5, at x 128, y 64.
    gintMapColumns = 40;
    gintMapRows = 3;
    // 40 x 3 = 120 squares; 200 entries cover square 85 and more.
    Gpiece.assign(200, PieceInfo{});
    piece(85).Typ = Typ::Wasteland;
    // Called again because the map's size changed after SetUp.
    display.blackMap();
    PaintingMapSquareP(85);
    EXPECT_EQ(differences(display.map.copy(128, 64, 32, 32), sheetCell(7, 26)), 0);
    // The square to the west, at x 96, stays black: only the square asked for is drawn.
    EXPECT_TRUE(isBlack(display.map.copy(96, 64, 32, 32)));
    ASSERT_EQ(display.painted.size(), 1u);
    EXPECT_EQ(display.painted[0], std::make_pair(int32_t{85}, int32_t{85}));
}

TEST_F(Painters, SquareTileGoesAnywhereInAPictureWithItsCoasts)
{
    QImage picture(4 * 32, 2 * 32, QImage::Format_RGB32);
    picture.fill(Qt::black);
    paintSquareTileAt(picture, square(2, 2), {0, 32});
    paintSquareTileAt(picture, square(2, 3), {32, 32});
    paintSquareTileAt(picture, square(2, 4), {64, 32});
    EXPECT_EQ(differences(picture.copy(0, 32, 32, 32), sheetCell(8, 27)), 0) << "Clear with water east";
    EXPECT_EQ(differences(picture.copy(32, 32, 32, 32), sheetCell(8, 26)), 0);
    EXPECT_EQ(differences(picture.copy(64, 32, 32, 32), sheetCell(2, 27)), 0) << "Clear with water west";
    EXPECT_TRUE(isBlack(picture.copy(96, 32, 32, 32)));
    EXPECT_TRUE(isBlack(picture.copy(0, 0, 32, 32)));
    EXPECT_TRUE(display.painted.empty()) << "copying a tile asks nothing of the map";
}

TEST_F(Painters, RoughTerrainBeforeTheStartLeavesDarkSquaresBlack)
{
    const int32_t dark = square(4, 4), lit = square(4, 5);
    piece(dark).Mis = View::Unexplored;
    PaintingTerrainStyleRoughP();
    EXPECT_TRUE(isBlack(mapTile(dark)));
    EXPECT_EQ(differences(mapTile(lit), sheetCell(0, 27)), 0);
    // Each square but the unexplored one is reported once, one range per square.
    EXPECT_EQ(display.painted.size(), static_cast<size_t>(glngNumOfSquares - 1));
}

TEST_F(Painters, RoughTerrainAfterTheStartPaintsNothing)
{
    gbolIsGameStarted = true;
    PaintingTerrainStyleRoughP();
    EXPECT_TRUE(display.painted.empty());
    EXPECT_TRUE(isBlack(mapTile(square(4, 5))));
}

TEST_F(Painters, TerrainSquarePaintsOnlyLitTerrain)
{
    const int32_t dark = square(5, 5);
    piece(dark).Mis = View::Unexplored;
    // Piece indexes follow the squares' indexes, so glngNumOfSquares + 3 is a piece, not a square.
    const int32_t city = place(glngNumOfSquares + 3, Typ::City, 1, square(6, 6));
    PaintingTerrainSquareP(dark);
    PaintingTerrainSquareP(city);
    PaintingTerrainSquareP(5000); // past the array: skipped without a word
    EXPECT_TRUE(display.painted.empty());
    // Only a square number paints; the piece index and the dark square above gave nothing.
    PaintingTerrainSquareP(square(6, 6));
    EXPECT_EQ(display.painted.size(), 1u);
}

TEST_F(Painters, RadiusRepaintsTheNineSquaresAroundAndKeepsDarkOnesBlack)
{
    const int32_t centre = square(4, 4), dark = square(3, 5);
    piece(dark).Mis = View::Unexplored;
    const int32_t engineer = place(glngNumOfSquares + 5, Typ::Engineer, 1, centre);
    // The 3 x 3 block around the engineer's square, in row order, one range per square, with the
    // unexplored square left out.
    PaintingTerrainStyleRoughRadiusP(engineer);
    std::vector<int32_t> expected;
    for (int r = 3; r <= 5; ++r)
        for (int c = 3; c <= 5; ++c)
            if (square(r, c) != dark)
                expected.push_back(square(r, c));
    std::vector<int32_t> painted;
    for (const auto& range : display.painted)
        painted.push_back(range.first);
    EXPECT_EQ(painted, expected);
    EXPECT_TRUE(isBlack(mapTile(dark)));
    EXPECT_FALSE(isBlack(mapTile(centre)));
}

TEST_F(Painters, NewUnitStandsOnItsTileWithTheBackgroundShowingThroughItsMask)
{
    const int32_t at = square(4, 6);
    PaintingUnitsOnLoadP(Typ::Infantry, at, 2);
    // Red Infantry frame 1 (4, 0), mask (8, 0), over Clear variant 0.
    EXPECT_EQ(differences(picBitBlt, composed(sheetCell(0, 27), {4, 0}, {8, 0})), 0);
    // Of 1024 pixels, over 300 under the white part of the mask keep the tile's colour.
    int background = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (maskIsWhite(8, 0, x, y) && picBitBlt.pixel(x, y) == sheetCell(0, 27).pixel(x, y))
                ++background;
    EXPECT_GT(background, 300) << "the tile shows around the soldier";
}

TEST_F(Painters, AnimatedUnitIsMirroredOnlyAfterAnEastwardStep)
{
    const int32_t tank = place(glngNumOfSquares + 5, Typ::HeavyTank, 1, square(4, 6));
    gbytAnimationFrame = 2;
    const QImage tile = sheetCell(0, 27);
    struct Row {
        int16_t facing;
        bool mirrored;
    } rows[] = {{-2, false}, {-1, false}, {0, false}, {1, true}, {3, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.facing);
        gintFacing = r.facing;
        PaintingAnimateUnitsP(tank);
        EXPECT_EQ(differences(picBitBlt, composed(tile, {1, 5}, {9, 5}, r.mirrored)), 0);
    }
}

TEST_F(Painters, UnitInsideItsCityIsDrawnOverTheCityPicture)
{
    const int32_t at = square(5, 5);
    const int32_t city = place(glngNumOfSquares + 3, Typ::City, 1, at);
    const int32_t infantry = place(glngNumOfSquares + 6, Typ::Infantry, 1, at);
    // The city is the square's occupant, so the infantry is laid over the city's own picture; the
    // magenta fill tells that picture apart from any tile.
    piece(at).OcI = city;
    QImage cityPicture(32, 32, QImage::Format_RGB32);
    cityPicture.fill(QColor(255, 0, 255));
    setImagePicture(GetICIF(city), cityPicture);

    PaintingAnimateUnitsP(infantry);
    EXPECT_EQ(differences(picBitBlt, composed(cityPicture, {0, 0}, {8, 0})), 0);

    // On top of its own square it stands on the bare tile.
    piece(at).OcI = infantry;
    PaintingAnimateUnitsP(infantry);
    EXPECT_EQ(differences(picBitBlt, composed(sheetCell(0, 27), {0, 0}, {8, 0})), 0);
}

TEST_F(Painters, CapitalIsComposedAtItsOwnFrame)
{
    // Owner 2's capital uses its own frame, 3 from gbytCapitalFrames[2], not gbytAnimationFrame,
    // which is 1.
    const int32_t capital = place(glngRedCapital, Typ::City, 2, square(6, 6), 0);
    gbytCapitalFrames[2] = 3;
    gbytAnimationFrame = 1;
    PaintingAnimateCapitalP(capital);
    EXPECT_EQ(differences(picCapital[2], composed(sheetCell(0, 27), {6, 21}, {10, 21})), 0);
}

TEST_F(Painters, BuyPictureStandsOnLightGreyInThisPlayersColour)
{
    // For player 2 the picture comes from column 4 and for player 1 from column 0, over the same
    // mask cell (8, 13).
    gbytMyPlayerNumber = 2;
    PaintingBuyImagesP(Typ::Destroyer);
    QImage grey(32, 32, QImage::Format_RGB32);
    grey.fill(QColor(192, 192, 192));
    EXPECT_EQ(differences(picBuy, composed(grey, {4, 13}, {8, 13})), 0);
    gbytMyPlayerNumber = 1;
    PaintingBuyImagesP(Typ::Destroyer, 1);
    EXPECT_EQ(differences(picBuy, composed(grey, {0, 13}, {8, 13})), 0);
}

TEST_F(Painters, MessagePictureOfClearShowsTheClickedSquaresCoastWithoutMask)
{
    // Clear gives the clicked square's own coast cell, copied with no mask and no grey.
    glngClickedSquare = square(4, 4); // water only to the west (column 3)
    PaintingMessageBoxP(Typ::Clear, 1);
    EXPECT_EQ(differences(picBuy, sheetCell(2, 27)), 0);

    // Any other type is composed over light grey; with frame 7, type 37 uses (6, 23) and mask (14,
    // 23).
    gbytAnimationFrame = 7;
    PaintingMessageBoxP(37, 1);
    QImage grey(32, 32, QImage::Format_RGB32);
    grey.fill(QColor(192, 192, 192));
    EXPECT_EQ(differences(picBuy, composed(grey, {6, 23}, {14, 23})), 0);
}

TEST_F(Painters, SingleUnitRepaintsItsImageOrWithImageZeroOneMapTile)
{
    const int32_t at = square(5, 6);
    const int32_t base = place(glngNumOfSquares + 4, Typ::AirBase, 2, at);
    // A non-zero image number repaints that image's picture and leaves the map alone.
    PaintingSingleUnitP(GetICIF(base), Typ::AirBase, 2, at);
    EXPECT_EQ(differences(imagePicture(GetICIF(base)), composed(sheetCell(0, 27), {8, 22}, {9, 22})), 0);
    EXPECT_TRUE(display.painted.empty());

    display.images.clear();
    // Image 0 repaints the square's map tile instead and reports no image change.
    PaintingSingleUnitP(0, Typ::AirBase, 2, at);
    EXPECT_TRUE(display.images.empty());
    ASSERT_EQ(display.painted.size(), 1u);
    EXPECT_EQ(differences(mapTile(at), sheetCell(0, 27)), 0);
}

} // namespace
