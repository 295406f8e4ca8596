/*
 * Translates between piece indexes, sprite image numbers and map squares, and counts terrain
 * changes. Images are numbered by piece index minus the square count, so squares have no image.
 * Each function runs inside a guard that returns its fallback (0 or -1) when the body throws.
 */
#include "model/pieces.h"

#include "display/sprite_images.h"
#include "model/geometry.h"
#include "platform/guard.h"

namespace {
// Only ever rises; a reader compares it with a value it remembered to see whether the map changed
// since.
uint64_t gTerrainChanges = 0;
} // namespace

void terrainChanged() { ++gTerrainChanges; }
uint64_t terrainChangeCount() { return gTerrainChanges; }

// For a 40 x 30 map: 1200 squares plus 4 * 40 + 200 = 360, a bound of 1560.
int32_t GetMaxGpieceArraySizeF()
{
    return guardF("GetMaxGpieceArraySizeF", int32_t{0}, [] {
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
        // The room after the squares is computed in 16 bits, as it always was.
        return squares + checkedNarrow<int16_t>(4 * int32_t{gintMapColumns} + 200);
    });
}

// With 1200 squares, piece 1201 is image 1; any square or index 0 gives -1.
int16_t GetICIF(int32_t piece)
{
    return guardF("GetICIF", int16_t{-1}, [piece] {
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
        if (piece <= squares)
            return int16_t{-1};
        return checkedNarrow<int16_t>(piece - squares);
    });
}

// The inverse of GetICIF: with 1200 squares, image 1 is piece 1201.
int32_t GetGpieceIndex(int16_t image)
{
    return guardF("GetGpieceIndex", int32_t{0},
                  [image] { return int32_t{image} + int32_t{gintMapColumns} * gintMapRows; });
}

// The square under the top-left pixel of the piece's image.
int32_t GetGindexFromImageLocationF(int32_t piece)
{
    return guardF("GetGindexFromImageLocationF", int32_t{0}, [piece] {
        const SpriteImage& image = spriteImage(GetICIF(piece));
        return squareAtPixel(image.top, image.left);
    });
}
