#include "display/frm_viewer_geometry.h"

#include "platform/guard.h"
#include "platform/twips.h"

#include <algorithm>
#include <cmath>

uint8_t viewerLargestScale(int16_t columns, int16_t rows, int32_t screenWidthTwips, int32_t screenHeightTwips)
{
    if (columns < 1 || rows < 1)
        throw RuntimeError("Division by zero");
    const int32_t across = screenWidthTwips / (16 * int32_t{columns});
    const int32_t down = screenHeightTwips / (16 * int32_t{rows} + 80);
    // A screen too small for even one pixel a square still gets "Size 1".
    return static_cast<uint8_t>(std::clamp<int32_t>(std::min(across, down), 1, 10));
}

int32_t viewerOuterPixels(int scale, int squares)
{
    return twipsToPixels(pixelsToLayoutTwips(static_cast<double>(scale) * squares));
}

int32_t snapToGrid(double pixels, int scale)
{
    if (scale < 1)
        throw RuntimeError("Division by zero");
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(pixels / scale)) * scale;
}

int32_t keepLocatorInside(int32_t position, int32_t extent, int32_t inner)
{
    if (position < 0)
        position = 0;
    if (position + extent > inner)
        position = inner - extent;
    return position;
}
