#pragma once
// The main window's shared timer tmrShared does one job at a time; this
// names it. 5: the next tick starts the game loop.

#include <cstdint>

namespace SharedTimerMode {
inline constexpr uint8_t StartGame = 5;
}

inline uint8_t gbytSharedTimerMode = 0;
