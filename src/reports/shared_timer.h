#pragma once
// The main window's shared timer tmrShared does one job at a time; this
// names it. 5: the next tick starts the game loop; 6: it starts a replay.

#include <cstdint>

namespace SharedTimerMode {
inline constexpr uint8_t StartGame = 5;
inline constexpr uint8_t WatchMovie = 6;
}

inline uint8_t gbytSharedTimerMode = 0;
