#pragma once
// The map maker's placement of terrain on an empty square, shared by the
// click on the map and the drag painting.

#include <cstdint>

// Turns the square into terrain item (a type code 28 to 34) owned by owner;
// the oil fields get oil value 10. The square and its neighbours' coasts are
// painted anew with the map's next paint. A step that fails is skipped
// without a report, as the drag painting wants.
void placeMapMakerTerrain(int32_t square, uint8_t item, uint8_t owner);
