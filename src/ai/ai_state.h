#pragma once
// The computer opponent's standing state: what every one-player start resets
// and the computer's turn reads and changes. Its planning and missions come
// with the computer player itself.

#include <cstdint>
#include <vector>

// Its posture, 1 at a start.
inline uint8_t gbytAiPosture = 1;
// How far it looks for targets; grows with the skill level.
inline int16_t gintAiSearchRadius = 0;
// Enemy structures it has spotted.
inline int16_t gintSpottedStructureCount = 0;
// The next plane it buys: 7 Fighter or 8 Bomber.
inline uint8_t gbytAiNextPlaneType = 8;
// Every Water Oil square of the world, in increasing order, one entry each.
inline std::vector<int32_t> glngWaterOilSquares;
// Enemy submarines that attacked it this turn; entry 0 only when none.
inline std::vector<int32_t> glngAttackingSubs;
