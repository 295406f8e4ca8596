#include "combat/invisibility.h"

// Being built with the fog-of-war rules: until then a sighting shows nothing.
void InvisibilityUpdateP(int32_t /*piece*/, int32_t /*unused*/) {}
void InvisibilityActionP(int32_t /*seer*/, int32_t /*seen*/) {}
void InvisibilityRemoteP(int32_t /*piece*/) {}
void InvisibilityCpuUpdateP(int32_t /*piece*/) {}
void InvisibliltyBeginningOfTurnP(uint8_t /*player*/) {}
void InvisibilityMakeEnemyInvisibleP() {}
