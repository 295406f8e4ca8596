#pragma once

#include <cstdint>

// The current game's id in the game register; 0 until its row is created.
inline int32_t glngGameId = 0;
