#pragma once

#include <cstdint>

// The current game's id in the game register; 0 until its row is created.
inline int32_t glngGameId = 0;

// On the network master: the id of the slave's own register row (message
// 58); kept in saved games.
inline int32_t glngSlaveGameId = 0;

// The integrity total of the local side's strength (storage/checksum_strength.h);
// stored with the game's register row and in saved games.
inline int32_t glngCheckSumStrength = 0;
