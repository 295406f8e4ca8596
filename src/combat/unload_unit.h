#pragma once
// The removal of a destroyed piece.

#include <cstdint>

// Destroys dead; the winner is whichever of attacker and defender is not the
// dead piece. A seam for now: it counts the death, frees the square, unloads
// the image and makes the record a dead slot. The combat subsystem completes
// it (sound, animation, replay, capture of cities, cargo, end of game).
void UnloadUnitP(int32_t dead, int32_t attacker, int32_t defender, int16_t noAnimation);
