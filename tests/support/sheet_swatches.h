#pragma once
// The nine swatch colours as the game's sprite sheet holds them, and the
// world drawn with them the way the radar and the strategic map draw it.

#include "display/radar_swatches.h"
#include "display/viewer_modes.h"

#include <QImage>
#include <QRgb>

namespace swatch_rgb {
inline constexpr QRgb kGreen = qRgb(29, 176, 46);
inline constexpr QRgb kBrown = qRgb(146, 116, 63);
inline constexpr QRgb kGrey = qRgb(142, 156, 142);
inline constexpr QRgb kYellow = qRgb(247, 245, 0);
inline constexpr QRgb kBlue = qRgb(32, 70, 182);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kDarkGreen = qRgb(6, 100, 4);
inline constexpr QRgb kRed = qRgb(242, 22, 26);
} // namespace swatch_rgb

// The swatches in their grid order.
SwatchColours sheetSwatchColours();

// The world drawn in mode at scale pixels a square with the sheet's
// swatches, on a magenta picture the map's size.
QImage drawnWorld(ViewerMode mode, int scale, bool reportLookupErrors, const char* procedureName);

// The colour of square (row, column) in a picture drawn scale pixels a square.
QRgb blockColour(const QImage& picture, int row, int column, int scale);
