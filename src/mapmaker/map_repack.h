#pragma once
// The re-pack every map save runs before writing: the piece array rebuilt
// in the order the map file expects (squares, Green's capital, Red's
// capital, the other live cities, the live units), the city names with it,
// and the cargo lists of the containers on top of their squares rebuilt.

#include <cstdint>

// A capital not set stays 0 and the cities move up in its place: every map,
// finished or not, is saved in this order. No piece moves on the map; the
// slots freed at the end become empty records. A failure is thrown for the
// save to report, which then writes nothing: one found before the first
// change (a city with no entry in the city names) leaves the map as it was.
void MapMakerCorrectGpieceArrayP();

// The images of the live pieces from the first city to the highest index: all
// removed, or all made anew at their squares with only each square's top
// piece shown (the re-pack's last step and the map loader's).
void removeMapPieceImages();
void rebuildMapPieceImages();
