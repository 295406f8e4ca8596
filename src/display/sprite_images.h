#pragma once
// The main map's sprite images imgPiece: one light record per piece above the
// map squares. The rules read and write them (sighting uses their visibility);
// the map widget only draws them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SpriteImage {
    bool loaded = false;   // created by LoadPieceP, unloaded when the piece dies
    uint8_t picture = 0;   // sprite code (piece type or a sprite-only code)
    uint8_t owner = 0;     // which side's colours the picture uses
    int32_t left = 0;      // pixels on the map picture
    int32_t top = 0;
    bool visible = false;
    bool enabled = true;
    int32_t zOrder = 0;    // higher draws later (on top)
};

// Image index = piece index - columns x rows; image 0 belongs to no piece.
inline std::vector<SpriteImage> imgPiece;

// Checked access: an image that was never made throws like a bad array index.
inline SpriteImage& spriteImage(int32_t image) { return imgPiece.at(static_cast<size_t>(image)); }

// The lowest and highest z-order among the loaded images, 0 counted in: an
// image raised goes over them all, a new one under them all.
struct ZOrderRange {
    int32_t lowest = 0;
    int32_t highest = 0;
};

inline ZOrderRange zOrderRange()
{
    ZOrderRange range;
    for (const SpriteImage& image : imgPiece)
        if (image.loaded) {
            range.lowest = std::min(range.lowest, image.zOrder);
            range.highest = std::max(range.highest, image.zOrder);
        }
    return range;
}

// The blink of the current piece's image: 0 resting, 1 while it blinks.
inline uint8_t gbytBlinkState = 0;
