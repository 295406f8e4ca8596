// The computer's unit behaviours are being built; until each family lands
// here its units keep the orders they have, so only units already sent
// somewhere move.

#include "ai/behaviours.h"

void AiUnitInfantryP(int32_t) {}
void AiUnitEngineerP(int32_t) {}
void AiUnitArtilleryP(int32_t) {}
void AiUnitLiteTankP(int32_t) {}
void AiUnitHeavyTankP(int32_t) {}
void AiUnitFighterP(int32_t) {}
void AiUnitBomberP(int32_t) {}
void AiUnitHeavyBomberP(int32_t) {}
void AiUnitDestroyerP(int32_t) {}
void AiUnitSubP(int32_t) {}
void AiUnitTransportP(int32_t) {}
void AiUnitInvasionCraftP(int32_t) {}
void AiUnitCarrierP(int32_t) {}
void AiUnitBattleshipP(int32_t) {}
void AiUnitNukeSubP(int32_t) {}
