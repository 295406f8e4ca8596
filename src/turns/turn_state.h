#pragma once
// Whose turn it is and the day: written by the turn driver, read everywhere.

#include <cstdint>

// 1 Green, 2 Red (or the computer), 3 between days.
inline uint8_t gbytWhosTurn = 0;
inline int16_t gintDayNumber = 0;
