#pragma once
// Hiding and sighting of the pieces each side has not seen.

#include <cstdint>

// Sentries and units on orders wake when they sight an enemy.
inline bool gbolWakeUpOn = true;

// Shows the enemy pieces next to the piece that it can see. The second
// argument is not used; callers pass 0.
void InvisibilityUpdateP(int32_t piece, int32_t unused);
