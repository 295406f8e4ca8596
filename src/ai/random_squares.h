#pragma once
// A random empty square at exactly the given distance from a unit, for
// patrols and position shifts; 0 when none qualifies.

#include <cstdint>

// Any terrain but Border: for aircraft.
int32_t AiFindRandomSpaceF(int32_t piece, int16_t radius);
// Water only (not Water Oil): for ships.
int32_t AiFindRandomWaterSpaceF(int32_t piece, int16_t radius);
// Land, preferring a square the unit can reach over land: for Artillery.
int32_t AiFindRandomLandSpaceF(int32_t piece, int16_t radius);
