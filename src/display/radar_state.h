#pragma once
// The radar panel's own globals: its scale, the largest map it is shown on
// and the square of the last destination picked on it or on the strategic
// map.

#include <cstdint>

// Pixels a side of one map square on the radar: Int(120 / columns), 1 on
// maps wider than 120 columns. Set by the start steps of games, the map
// maker and replays.
inline uint8_t gbytRadarScale = 1;

// The largest map side the radar is shown on: a map with more columns and
// more rows than this starts with the radar and its Update button hidden.
// The help's page on updating the radar states this rule to the player.
inline constexpr int16_t kRadarLargestMapSide = 120;

// Column and row (from 1) of the last destination picked on the radar or the
// strategic map. Sixteen bits wide, not bytes: maps reach 300 squares a side
// and a pick beyond column or row 255 must still name its square.
inline int16_t gbytRadarCol = 0;
inline int16_t gbytRadarRow = 0;
