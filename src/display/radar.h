#pragma once
// The radar's drawing and the arithmetic of a pick on the radar or the
// strategic map, apart from the windows that show them.

#include <QImage>

#include <cstdint>

// Draws the whole radar at gbytRadarScale the way the strategic map's
// "Normal" mode draws; before the world is built it draws nothing and
// returns false.
bool paintRadarPicture(QImage& picture);

// Whether the radar's locator shpViewer follows the main map's view: only on
// maps of up to 120 squares a side, where a square is whole radar pixels.
bool radarFitsMap();

// True while a left click picks the current unit's destination: the pick is
// armed and the unit has orders Destination and mission None.
bool isDestinationPickForCurrentUnit();

// Records the square under (x, y) of a picture drawn scale pixels a square
// as the picked destination in gbytRadarCol, gbytRadarRow and
// glngClickedSquare.
void storeDestinationPick(double x, double y, int scale);
