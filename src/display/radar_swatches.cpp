/*
 * Reads the nine radar colours straight from the sprite sheet. It finds the swatch cell from the
 * tile size, checks that the sheet reaches past the cell's 30-pixel grid, and samples one pixel
 * for each swatch.
 */
#include "display/radar_swatches.h"

#include "display/frm_pictures.h"
#include "model/pieces.h"

#include <stdexcept>

namespace {

SwatchColours swatchColoursFromSheet(const QImage& sheet, uint8_t tileSize)
{
    // The cell's corner is fixed in tiles, so at tile size 32 it is pixel (480, 768).
    const int cellLeft = 15 * tileSize;
    const int cellTop = 24 * tileSize;
    if (sheet.width() < cellLeft + 30 || sheet.height() < cellTop + 30)
        throw std::out_of_range("Subscript out of range");
    SwatchColours colours;
    for (size_t n = 0; n < colours.rgb.size(); ++n) {
        const int x = cellLeft + 10 * static_cast<int>(n % 3);
        const int y = cellTop + 10 * static_cast<int>(n / 3);
        // Each swatch is one colour throughout; its corner pixel stands for it.
        colours.rgb[n] = sheet.pixel(x, y) | 0xff000000u;
    }
    return colours;
}

} // namespace

SwatchColours currentSwatchColours()
{
    return swatchColoursFromSheet(frmPicturesForm().sheet(), gbytTileSize);
}
