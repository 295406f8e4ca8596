#pragma once
// Aircraft bomb an enemy City instead of fighting it: a Fighter or Bomber
// that hits kills one unit inside, a Heavy Bomber that hits makes the
// city's owner pay a day of its income. Both roll as an attack in bombing
// mode, so the city fires back as usual.

#include <cstdint>

namespace datain {
class Fields;
}

// The bomber gCPI strikes the city glngTargetPiece.
void DoFighterBomberAttackCityP();
// The caller passes gCPI and glngTargetPiece, which the attack test reads.
void DoHeavyBomberAttackCityP(int32_t bomber, int32_t city);

// The receiver's side of "31": the other side's bomber killed a unit in one
// of this side's cities (victim(5) bomber(5) city(5)).
void receiveCityBombed(const datain::Fields& f);
