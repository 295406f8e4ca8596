#pragma once
// The path finder every automatic land or sea move asks for its next square.
// On success the next square is in gintNextRow / gintNextCol (ai/path_state.h)
// and the whole path is cached in the mover's PathStr.

#include <cstdint>

// A path over Water squares and the mover's own cities.
bool AiFindPathWaterF(int32_t mover, int32_t target);
// A path over land terrain, avoiding containers and foreign cities.
bool AiFindPathLandF(int32_t mover, int32_t target);
// A detour square for a land unit whose step was refused, 0 when none.
int32_t AiAvoidTrafficJamF(int32_t unit);
