#pragma once
// The map maker's palette: what each mouse button places, and for whom.
// The map maker's initialise step sets the defaults (Clear on the left,
// Water on the right, neutral for both).

#include <array>
#include <cstdint>

// Type code armed on the left and right button (0 = Delete).
inline uint8_t gbytMapMakerLeftItem = 0;
inline uint8_t gbytMapMakerRightItem = 0;
// Owner given to what button 1 (left) or 2 (right) places: 1 Green, 2 Red,
// 3 neutral. Entry 0 is unused.
inline std::array<uint8_t, 3> gbytMouseButtonColors{};

// 1 after Tools > Set Capital > Green, 2 after Red: the next press on a
// piece sets that capital; a press on the bare map cancels it. 0 otherwise.
inline uint8_t gbytSetCapitalMode = 0;
