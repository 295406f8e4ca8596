// The computer's unit behaviours are being built; until each family lands
// here its units keep the orders they have, so only units already sent
// somewhere move.

#include "ai/behaviours.h"

void AiUnitInfantryP(int32_t) {}
void AiUnitEngineerP(int32_t) {}
void AiUnitArtilleryP(int32_t) {}
void AiUnitLiteTankP(int32_t) {}
void AiUnitHeavyTankP(int32_t) {}
void AiUnitTransportP(int32_t) {}
void AiUnitInvasionCraftP(int32_t) {}
