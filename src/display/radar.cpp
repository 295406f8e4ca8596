/*
 * Draws the radar with the strategic map's viewer painter and turns a click position into the
 * picked destination square.
 */
#include "display/radar.h"

#include "display/radar_state.h"
#include "display/viewer_modes.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/turn_state.h"

#include <cmath>

bool paintRadarPicture(QImage& picture)
{
    if (!gbolIsGameStarted)
        return false;
    // The radar drops a piece whose sprite cannot be looked up without a word.
    paintViewerPicture(picture, ViewerMode::Normal, gbytRadarScale, currentSwatchColours(), false,
                       "ViewerUpdateP");
    return true;
}

bool radarFitsMap() { return gintMapColumns <= 120 && gintMapRows <= 120; }

bool isDestinationPickForCurrentUnit()
{
    if (!gbolIsDestinationPick)
        return false;
    const PieceInfo& unit = piece(gCPI);
    return unit.Ord == Ord::Destination && unit.Mis == Mis::None;
}

void storeDestinationPick(double x, double y, int scale)
{
    // A scale below 1 would divide by zero, so it throws that error before dividing.
    if (scale < 1)
        throw RuntimeError("Division by zero");
    gbytRadarCol = static_cast<int16_t>(std::floor(x / scale) + 1);
    gbytRadarRow = static_cast<int16_t>(std::floor(y / scale) + 1);
    // For example, x = 25, y = 7 at scale 4 gives column 7 and row 2; on an 80-column map that is
    // square (2 - 1) x 80 + 7 = 87.
    glngClickedSquare = (int32_t{gbytRadarRow} - 1) * gintMapColumns + gbytRadarCol;
}
