#include "turns/aircraft_fuel.h"

// Being built.
void CheckFuelLevelP(int32_t /*aircraft*/) {}
void FuelReductionP() {}
