#pragma once
// Patriot batteries and the two capitals shoot at enemy missiles in flight:
// after every step of a Tactical or Nuclear Missile the other side's
// shooters within two squares get one common roll at it.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// Set by PatriotsCheckForP when a shooter destroyed the missile; the
// shooter is then in glngTargetPiece.
inline bool gbolPatriotFired = false;

// One roll for the missile's step, with the shots shown on the map.
void PatriotsCheckForP(int32_t missile);
// Shows the hit the other machine rolled (no turning animation).
void PatriotsDestroyRemoteMissileP(int32_t missile, int32_t shooter);
// The battery's turning animations before and after a shot.
void PatriotsRotateLeftP(int32_t shooter);
void PatriotsRotateRightP(int32_t shooter);

// A roll of 1 to 100 destroys the missile from 41 up.
inline constexpr int16_t kPatriotLeastHittingRoll = 41;

// The receiver's side of 39: the shot shown, then the missile removed quietly.
void receivePatriotKill(const datain::Fields& f);
