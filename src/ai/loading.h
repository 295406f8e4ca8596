#pragma once
// The computer boards its land units without the loading screen: only its
// own uncarried units on the container's square, and only cargo strings and
// missions change.

#include <cstdint>

// At most one Lite Tank and one Infantry, and only in a city.
void AiPutUnitsOnChoppersP(int32_t chopper);
// Heavy Tanks, then Lite Tanks, then Infantry, while they fit.
void AiPutUnitsOnTransportsP(int32_t container);
