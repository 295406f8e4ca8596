#pragma once
// The one repair rule of the computer's units: a damaged unit outside a city
// is sent to the nearest computer city it can reach; inside one it mends a
// point of strength a day, for its whole day's movement.

#include <cstdint>

void AiRepairUnitP(int32_t unit);
