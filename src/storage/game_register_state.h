#pragma once

#include <cstdint>

// The current game's id in the game register; 0 until its row is created.
inline int32_t glngGameId = 0;

// Running total of the strength of every unit bought through the buy panel;
// stored with the game's register row.
inline int32_t glngCheckSumStrength = 0;
