#pragma once
// The map maker's palette: what each mouse button places, and for whom.

#include <array>
#include <cstdint>

// Type code armed on the left and right button (0 = Delete). A new map
// starts with Clear on the left and Water on the right.
inline uint8_t gbytMapMakerLeftItem = 28;
inline uint8_t gbytMapMakerRightItem = 32;
// Owner given to what button 1 (left) or 2 (right) places: 1 Green, 2 Red,
// 3 neutral. Entry 0 is unused.
inline std::array<uint8_t, 3> gbytMouseButtonColors{0, 3, 3};
