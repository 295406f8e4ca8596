#include "combat/darkness.h"

#include "display/map_display.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>

// Lights the squares only; telling the other machine of a network game comes
// with the fog-of-war rules.
void DarknessRemoveP(int32_t pieceIndex)
{
    guardP("DarknessRemoveP", [pieceIndex] {
        const int32_t columns = gintMapColumns;
        const int32_t location = piece(pieceIndex).Loc;
        const int32_t row = (location - 1) / columns + 1;
        const int32_t column = location - (row - 1) * columns;
        const int32_t radius = pieceIndex == glngGreenCapital || pieceIndex == glngRedCapital ? 2 : 1;
        for (int32_t r = std::max(1, row - radius); r <= std::min<int32_t>(gintMapRows, row + radius); ++r) {
            for (int32_t c = std::max(1, column - radius); c <= std::min(columns, column + radius); ++c) {
                const int32_t square = (r - 1) * columns + c;
                if (square >= glngFirstCityIndex)
                    continue;
                piece(square).Mis = View::Explored;
                mapDisplay().squaresChanged(square, square);
            }
        }
    });
}
