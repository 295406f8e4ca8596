#pragma once
// The main map's part of a Patriot shot: the yellow line from the battery
// to the missile (the map's line linPatrol(1)). Nothing happens while the
// main window is closed.

#include <cstdint>

// Sets the line up, in map pixels, coloured and in front, still hidden.
void setUpShotLine(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
void showShotLine(bool visible);
