#pragma once
// One behaviour per unit type of the computer's: each sets the unit's orders,
// mission, hunted piece and destination; none moves a piece itself (the
// computer's turn driver moves every unit whose orders are Destination).

#include <cstdint>

void AiUnitInfantryP(int32_t unit);
void AiUnitEngineerP(int32_t unit);
void AiUnitArtilleryP(int32_t unit);
void AiUnitLiteTankP(int32_t unit);
void AiUnitHeavyTankP(int32_t unit);
void AiUnitFighterP(int32_t unit);
void AiUnitBomberP(int32_t unit);
void AiUnitHeavyBomberP(int32_t unit);
void AiUnitChopperP(int32_t unit);
void AiUnitMissileP(int32_t unit);
void AiUnitNukeP(int32_t unit);
void AiUnitDestroyerP(int32_t unit);
void AiUnitSubP(int32_t unit);
void AiUnitTransportP(int32_t unit);
void AiUnitInvasionCraftP(int32_t unit);
void AiUnitCarrierP(int32_t unit);
void AiUnitBattleshipP(int32_t unit);
void AiUnitNukeSubP(int32_t unit);
