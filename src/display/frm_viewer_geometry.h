#pragma once
// The strategic map window's arithmetic: the scale it opens at, its size on
// the screen, the grid snapping of the copy tool and the locator's limits.

#include <cstdint>

// The largest scale, 1 to 10, at which a columns x rows map fits a screen
// of the given size in twips. The height keeps 80 twips for the caption
// and the menu.
uint8_t viewerLargestScale(int16_t columns, int16_t rows, int32_t screenWidthTwips, int32_t screenHeightTwips);

// The window's outer size in pixels before it grows to hold its picture:
// scale x squares x 15.5 twips. The layout was tuned with 15.5, not 15.
int32_t viewerOuterPixels(int scale, int squares);

// Pixels rounded to the nearest grid line of the scale, a value exactly
// halfway going to the even line; the result is in pixels.
int32_t snapToGrid(double pixels, int scale);

// A locator position kept inside the picture: first not before 0, then not
// past the far edge (so a locator larger than the picture ends flush with
// the far edge).
int32_t keepLocatorInside(int32_t position, int32_t extent, int32_t inner);
