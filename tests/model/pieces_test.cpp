/*
 * Checks how the map size fixes the piece array and the image indexes. Map squares come first,
 * cities start right after them, and each index from the first city up has an image index that
 * maps back to it.
 */
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// Building and then dropping a World is enough to resize the array globals for the given map.
void sizeWorld(int16_t columns, int16_t rows) { const World world(columns, rows); }

TEST(PieceArray, SizingAndImageIndexes)
{
    struct Row {
        const char* name;
        int16_t columns, rows;
        int32_t upperBound, firstCity;
    };
    // The first city is columns × rows + 1. The bound is that many squares plus 4 × columns + 200.
    // For 30 × 30: 900 squares + 320 = 1220.
    const Row rows[] = {
        {"smallest", 30, 30, 1220, 901},
        {"wide", 100, 50, 5600, 5001},
        {"largest", 300, 300, 91400, 90001},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sizeWorld(r.columns, r.rows);
        EXPECT_EQ(glngGpieceUpperBound, r.upperBound);
        EXPECT_EQ(glngFirstCityIndex, r.firstCity);
        EXPECT_EQ(GetICIF(r.firstCity - 1), -1) << "the last map square has no image";
        EXPECT_EQ(GetICIF(r.firstCity), 1);
        // Checks the round trip from piece to image and back for every index from the first city
        // up to the bound.
        for (int32_t p = r.firstCity; p <= r.upperBound; ++p)
            ASSERT_EQ(GetGpieceIndex(GetICIF(p)), p);
    }
}

TEST(PieceArray, SquareUnderAnImageFollowsItsPosition)
{
    sizeWorld(30, 30);
    imgPiece.assign(2, SpriteImage{});
    struct Row {
        int32_t left, top, square;
    };
    // Squares are 32 pixels wide. (0,32) is row 2, column 1, which is square 31. Top 31 is still
    // row 1, so square 1. Left 64 is column 3. (928,928) is the last of the 900 squares.
    const Row rows[] = {{0, 32, 31}, {0, 31, 1}, {64, 0, 3}, {32 * 29, 32 * 29, 900}};
    for (const Row& r : rows) {
        imgPiece[1].left = r.left;
        imgPiece[1].top = r.top;
        EXPECT_EQ(GetGindexFromImageLocationF(glngFirstCityIndex), r.square) << r.left << "," << r.top;
    }
}

TEST(PieceArray, NeverUsedSlotReadsDead)
{
    sizeWorld(30, 30);
    glngTotNumOfPieces = 950;
    // Index 1000 lies above glngTotNumOfPieces but within the bound, so it reads as a default dead
    // record. Index 1221 is past the bound of 1220 and throws.
    const PieceInfo& unused = piece(1000);
    EXPECT_FALSE(unused.Alv);
    EXPECT_EQ(unused.Cat, Cat::Dead);
    EXPECT_TRUE(unused.Cry.empty());
    EXPECT_THROW(piece(1221), std::out_of_range);
}

TEST(PieceArray, OverflowingSizesAreLoggedAndYieldTheirFailureValue)
{
    sizeWorld(30, 30);
    gintMapColumns = 8142; // 4 x columns + 200 no longer fits 16 bits
    EXPECT_EQ(GetMaxGpieceArraySizeF(), 0);
    gintMapColumns = 300;
    gintMapRows = 300;
    // 130000 is past any image index that fits in 16 bits, so GetICIF returns -1.
    EXPECT_EQ(GetICIF(90000 + 40000), -1) << "an image index above 32767";
}

} // namespace
