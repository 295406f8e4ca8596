#pragma once
// Darkness over the squares this machine has not explored yet.

#include <cstdint>

// Lights the squares around the piece: within 1 square, within 2 for either
// capital.
void DarknessRemoveP(int32_t piece);
