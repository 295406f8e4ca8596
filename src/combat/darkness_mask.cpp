// The mask is a window-side control: laying it over the block and taking it
// away is what makes the map paint the block again, so this file reaches
// into the main map's picture.

#include "combat/darkness_mask.h"

#include "display/frm_map.h"
#include "display/map_display.h"
#include "display/map_view.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>

namespace {

// imgMaskz laid over the block and taken away in the same moment: nothing
// of it is ever drawn, only the map's repaint of what it covered.
void flashMask(int row, int column, int16_t radius)
{
    FrmMap* f = frmMap();
    if (!f)
        return;
    OverlayImage& mask = f->picScrollMap->imgMaskz;
    const int side = (2 * radius + 1) * gbytTileSize;
    mask.box = QRect((column - radius - 1) * gbytTileSize, (row - radius - 1) * gbytTileSize, side, side);
    mask.visible = false;
    f->picScrollMap->update(mask.box);
}

} // namespace

// Combat and the map maker call this after changing darkness or terrain; the
// mask itself is never seen, only the repaint of the block it covered.
void DarknessMaskP(int32_t piece, int16_t radius)
{
    guardP("DarknessMaskP", [&] {
        const int32_t location = ::piece(piece).Loc;
        const int row = GetRowF(location);
        const int column = GetColF(location);
        flashMask(row, column, radius);
        // The map keeps the tiles it shows; the squares under the mask are
        // copied afresh for that paint. Pixels beyond the map's edges cover
        // nothing.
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
