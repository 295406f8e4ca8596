#pragma once
// What a plain right click on the map tells: about a city, structure or unit
// its numbers, about a bare square its terrain.

#include <cstdint>

// clicked: the piece of a clicked sprite, or the clicked map square.
void PieceInformationP(int32_t clicked);
