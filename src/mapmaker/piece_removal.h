#pragma once
// The map maker's removal of a city or unit, shared by Delete on the palette
// and by the terrain copy, which clears the pieces from where it copies to.

#include <cstdint>

// The piece's image is unloaded and its record becomes a dead slot. A city
// lowers gbytTotNumOfCities and loses its name; a capital leaves its side
// without one (index 0). The square and any cargo are the caller's business.
void removeMapMakerPiece(int32_t index);
