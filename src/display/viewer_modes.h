#pragma once
// The strategic map's six ways of drawing the world, and the radar, which
// draws it the "Normal" way at its own scale. Every square is one
// size x size block of a swatch colour written straight into the picture's
// scan lines, so a 300 x 300 map (90,000 squares) draws at once.

#include "display/radar_swatches.h"

#include <QImage>

#include <cstdint>

// In the order of the window's "Information" menu.
enum class ViewerMode : uint8_t { Detailed, Normal, UnitsOnly, TerrainOnly, KnownOil, SleepingUnits };

// Draws the whole world into picture, size pixels a square. Lookup failures
// of a piece's sprite skip the piece; they are reported under procedureName
// when reportLookupErrors is set. Any other failure throws.
void paintViewerPicture(QImage& picture, ViewerMode mode, int size, const SwatchColours& colours,
                        bool reportLookupErrors, const char* procedureName);

// The window's six drawing procedures: picture is the strategic map picture
// (its inner area), size its scale of 1 to 10.
void XlViewerUpdateDetailedP(QImage& picture, uint8_t size);
void XlViewerUpdateNormalP(QImage& picture, uint8_t size);
void XlViewerUpdateUnitsOnlyP(QImage& picture, uint8_t size);
void XlViewerUpdateTerrainOnlyP(QImage& picture, uint8_t size);
void XlViewerUpdateKnownOilP(QImage& picture, uint8_t size);
void XlViewerUpdateSleepingUnitsP(QImage& picture, uint8_t size);
