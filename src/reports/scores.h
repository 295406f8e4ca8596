#pragma once
// Both sides' scores as the statistics report last computed them.

#include <cstdint>

inline int32_t glngYourScore = 0;
inline int32_t glngOpponentScore = 0;
