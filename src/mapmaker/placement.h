#pragma once
// The map maker's presses on the bare map: the item of the button used is
// placed on the square (terrain, a city, a unit) when its rules allow it,
// or refused with two lines; Shift and the right button edit an oil value.

#include <cstdint>

// Each rule reports why it refuses before it answers false.
bool MapMakerLegalPlacementLandUnitsF(uint8_t unitType, int32_t square);
bool MapMakerLegalPlacementAirUnitsF(uint8_t unitType, int32_t square);
bool MapMakerLegalPlacementSeaUnitsF(uint8_t unitType, int32_t square);
bool MapMakerLegalPlacementCityF(int32_t square);

// A new city's name, drawn from the list of 190 (repeats allowed).
void MapMakerGetCityNameP(int32_t cityIndex);

// The map maker's press on square (row, column) after the info bar shows it.
void mapMakerPressSquare(int16_t button, int16_t shift, int32_t square);
