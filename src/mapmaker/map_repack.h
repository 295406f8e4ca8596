#pragma once
// The re-pack Save Map runs before writing: the piece array rebuilt in the
// order the map file expects (squares, Green's capital, Red's capital, the
// other live cities, the live units), the city names with it, and the cargo
// lists of the containers on top of their squares rebuilt.

#include <cstdint>

// Requires both capitals. No piece moves on the map; the slots freed at the
// end become empty records.
void MapMakerCorrectGpieceArrayP();

// The images of the live pieces from the first city to the highest index: all
// removed, or all made anew at their squares with only each square's top
// piece shown (the re-pack's last step and the map loader's).
void removeMapPieceImages();
void rebuildMapPieceImages();
