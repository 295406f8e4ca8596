#pragma once
// Forces bought in a computer city and sent to an enemy city, by the route
// between them: marching, flown by chopper, shipped, or shipped to a beach.

#include <cstdint>

void AiBuyForLandPathP(int32_t cpuCity, int32_t enemyCity);
void AiBuyForAirPathP(int32_t cpuCity, int32_t enemyCity);
void AiBuyForWaterPathP(int32_t cpuCity, int32_t enemyCity);
void AiBuyForWaterLandPathP(int32_t cpuCity, int32_t enemyCity);
