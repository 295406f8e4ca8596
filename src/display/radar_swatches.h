#pragma once
// The nine colour swatches of the sprite sheet that give every colour of the
// radar and of the strategic map. They sit in one sheet cell (column 15,
// row 24) as a 3 x 3 grid of uniform 10 x 10 pixel blocks.

#include <QRgb>

#include <array>
#include <cstdint>

// In the order of the grid, row by row: swatch n lies at (10 x (n mod 3),
// 10 x (n div 3)) within the cell.
enum class Swatch : uint8_t { Green, Brown, Grey, Yellow, Blue, Black, White, DarkGreen, Red };

struct SwatchColours {
    std::array<QRgb, 9> rgb{};
    QRgb operator[](Swatch s) const { return rgb[static_cast<size_t>(s)]; }
};

// The swatches of the game's sprite sheet at the current tile size. A sheet
// too small to hold their cell throws std::out_of_range.
SwatchColours currentSwatchColours();
