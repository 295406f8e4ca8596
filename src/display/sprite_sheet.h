#pragma once
// Where each picture lives on the sprite sheet: a type code (or a piece
// record) becomes the pixel position of its picture cell and of its mask
// cell. Positions are cell column or row x gbytTileSize; a code the sheet
// does not hold gives 0.

#include <array>
#include <cstdint>
#include <vector>

// The frame shown by units, Patriots and the special pictures; one counter
// serves every animation, so a picture shows whatever the last step left.
inline uint8_t gbytAnimationFrame = 1;
// The frame of each capital, entry = capital index - glngNumOfSquares
// (1 Green's capital, 2 Red's); each cycles 1 to 4.
inline std::array<uint8_t, 5> gbytCapitalFrames{1, 1, 1, 1, 1};

// By type code, drawn for owner. The square gives Clear, Forest and Mountain
// their coast variant (0 = no square, variant 0); the top lookup ignores it.
int16_t GetSpriteLeftByTypeF(uint8_t type, uint8_t owner, int32_t square);
int16_t GetSpriteTopByTypeF(uint8_t type, uint8_t owner, int32_t square);
int16_t GetMaskLeftByTypeF(uint8_t type);
int16_t GetMaskTopByTypeF(uint8_t type);

// By piece record (map squares included): units at the current frame,
// capitals at their own frame, bombed cities, coast variants of the record's
// own square.
int16_t GetSpriteLeftByIndexF(int32_t index);
int16_t GetSpriteTopByIndexF(int32_t index);
int16_t GetMaskLeftByIndexF(int32_t index);
int16_t GetMaskTopByIndexF(int32_t index);

// Which sides of a land square touch water: north 1, west 2, south 4,
// east 8 (0 to 15). Square 0 gives 0.
uint8_t GetCoastTypeF(int32_t square);

// A picture cell of the sheet and the mask cell that goes with it (cell
// columns and rows).
struct MaskedCell {
    int16_t pictureColumn = 0;
    int16_t pictureRow = 0;
    int16_t maskColumn = 0;
    int16_t maskRow = 0;
    bool operator==(const MaskedCell&) const = default;
};

// Every picture cell with a mask that the lookups can name, each once.
std::vector<MaskedCell> maskedCellPairs();
