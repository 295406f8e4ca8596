#pragma once
// Darkness over the squares this machine has not explored yet. A square's
// Mis byte is this machine's view of it, its Ord byte the other player's.

#include <cstdint>
#include <string>

// Lights the squares around the piece (within 1 square, within 2 for either
// capital), paints them and tells the other machine one square at a time.
// Callers call it for pieces of the local side only.
void DarknessRemoveP(int32_t piece);
