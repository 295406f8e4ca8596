#pragma once
// Aircraft fuel: the low-fuel warning and the end-of-turn burn of movement
// left unused. Refuelling happens in the unit step.

#include <cstdint>

// The low-fuel warning has been given since the unit walk last presented an
// aircraft (the walk clears it each time).
inline bool gbolLowFuelWarned = false;

// Warns the player (or turns an exploring aircraft back) when the aircraft's
// fuel only just reaches its nearest own City, Aircraft Carrier or Air Base;
// one so turned with no movement left ends its action.
void CheckFuelLevelP(int32_t aircraft);
// The same check, leaving the end of the action to the caller: true when it
// is due. A step ends it only once its own records have gone, since ending
// it walks on to the other units and may end the turn.
bool fuelCheckEndsAction(int32_t aircraft);
// At the end of a turn, the ending side's aircraft in open air burn the
// movement they did not use.
void FuelReductionP();
