#pragma once
// The map maker's presses on the picture of a city or unit: set a capital,
// change a city's value or name, delete a piece with everything on its
// square, or drop the left button's unit onto the piece's square.

#include <cstdint>

void mapMakerPiecePress(int32_t clicked, int16_t button, int16_t shift);
