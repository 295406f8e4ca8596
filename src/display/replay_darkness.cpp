#include "display/replay_darkness.h"

#include "combat/darkness_mask.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>

void MovieDarknessRemoveP(int32_t square, int16_t radius)
{
    guardP("MovieDarknessRemoveP", [&] {
        // The replay's squares hold the recorded terrain, so lighting them is
        // what makes the map show it.
        const RowCol at = rowColOfSquare(square);
        const int row = at.row;
        const int column = at.col;
        for (int r = std::max(1, row - radius); r <= std::min<int>(gintMapRows, row + radius); ++r)
            for (int c = std::max(1, column - radius); c <= std::min<int>(gintMapColumns, column + radius); ++c)
                piece((r - 1) * gintMapColumns + c).Mis = View::Explored;
    });
    MovieDarknessMaskP(square, radius);
}

void MovieDarknessMaskP(int32_t square, int16_t radius)
{
    // A square's record is its own location, so the play's mask serves.
    guardP("MovieDarknessMaskP", [&] { DarknessMaskP(square, radius); });
}
