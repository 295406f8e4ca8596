#pragma once
// Darkness over a replay's map: what the recording side had not seen stays
// dark until a replayed piece comes near.

#include <cstdint>

// Lights the block of squares around the square and shows it.
void MovieDarknessRemoveP(int32_t square, int16_t radius);
// Lays the mask over the block around the square so the map paints it again.
void MovieDarknessMaskP(int32_t square, int16_t radius);
