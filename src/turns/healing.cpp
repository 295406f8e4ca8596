#include "turns/healing.h"

// Being built.
void HealUnitsP() {}
void HealSingleUnitsP(int32_t /*unit*/) {}
