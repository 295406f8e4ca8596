#include "combat/darkness_mask.h"

#include "display/map_display.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>

// Combat and the map maker call this after changing darkness or terrain; the
// mask itself is never seen, only the repaint of the block it covered.
void DarknessMaskP(int32_t piece, int16_t radius)
{
    guardP("DarknessMaskP", [&] {
        const int32_t location = ::piece(piece).Loc;
        const int row = GetRowF(location);
        const int column = GetColF(location);
        // The mask's pixels beyond the map's edges cover nothing.
        const int firstColumn = std::max(1, column - radius);
        const int lastColumn = std::min<int>(gintMapColumns, column + radius);
        if (firstColumn > lastColumn)
            return;
        for (int r = std::max(1, row - radius); r <= std::min<int>(gintMapRows, row + radius); ++r) {
            const int32_t rowStart = static_cast<int32_t>(r - 1) * gintMapColumns;
            mapDisplay().squaresChanged(rowStart + firstColumn, rowStart + lastColumn);
        }
    });
}
