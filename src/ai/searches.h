#pragma once
// How the computer chooses targets, homes and landing places: scans of the
// piece array filtered by type, owner, life and distance, each choosing by
// its own fixed rule; and the threat distances that set its posture.

#include <cstdint>
#include <string>

// The nearest live piece of the type and owner within the distance, other
// than the origin; ships and land units take the nearest they can reach (or
// that is next to them). Scan start 0 scans the pieces; any other value the
// map squares from it. Leaves the candidates sorted in glngAiCandidates.
int32_t AiFindClosestUnitF(int32_t origin, uint8_t owner, uint8_t type, int16_t maxDistance, int32_t scanStart);
// Among the pieces within reach of the chopper, the one nearest the Green
// capital; 0 for anything but a Transport Chopper. Refreshes the posture.
int32_t AiFindClosestToGreenCapitalForChopperF(int32_t chopper, uint8_t owner, uint8_t type, int16_t maxDistance);
// A random such piece (the origin may be it); ships and land units draw
// until one is reachable, at most three times the candidates.
int32_t AiFindRandomUnitF(int32_t origin, uint8_t owner, uint8_t type, int16_t maxDistance);
// Where a computer Transport Chopper flies next.
int32_t AiFindCLosestNonCpuCityForChopperF(int32_t chopper, int16_t radius);
// The free square around the target (the target's own included) nearest the mover; 0 when none.
int32_t AiFindLandingSpotF(int32_t target, int32_t mover);
// The free Water square nearest the target's, widening ring by ring; the target's square when none.
int32_t AiFindWaterLandingSpotF(int32_t mover, int32_t target);
// Wakes every waiting computer container of the type; the top piece on the last one's square.
int32_t AiFindWaitingContainerP(uint8_t unitType);
bool AiIsThereEnoughFuelF(int32_t plane, int32_t place);
// The first computer city without a defender of the type; 0 when all have one.
int32_t AiFindCityToDefendF(uint8_t unitType);
// The computer piece of the closest (computer type, enemy type) pair; the
// distance goes to gintAiClosestThreatDistance (and gintAiThreatDistance).
int32_t AiFindClosestThreatenedUnitF(uint8_t computerType, uint8_t enemyType);
// The closest computer piece of the type to any live human piece, as five
// digits of piece and three of distance; "Zero" when none.
std::string AiFindClosestThreatenedUnitAnyTypeF(uint8_t computerType);
// The computer city nearest a live Neutral City; the Red capital when none.
int32_t AiFindCpuCityNearestNeutralCityF();
// Posture from the last measured distance, then no mission, orders, hunt or destination.
void AiClearUnitOrdersP(int32_t unit);

// The posture refresh the computer's planning steps begin with: measure the
// distance from its cities to the nearest Neutral City, then derive the
// posture (1 within 13 squares, else 2).
void refreshAiPosture();
// The second half alone: the posture from the distance last measured.
void deriveAiPosture();
