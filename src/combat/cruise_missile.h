#pragma once
// A Tactical Missile that reaches its target strikes without a die roll: a
// city is bombed (strength halved, income set aside), any other target
// loses 6 strength. The missile is always used up.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// The missile strikes an enemy City.
void DisplayCruiseMissileAttackCityP(int32_t missile, int32_t city);
// The missile strikes an enemy unit or structure.
void DisplayCruiseMissileAttackUnitP(int32_t missile, int32_t target);

// The receiver's side of 38 and 42: the same strike with the sender's pieces.
void receiveCruiseMissileCity(const datain::Fields& f);
void receiveCruiseMissileUnit(const datain::Fields& f);
