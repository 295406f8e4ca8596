#pragma once
// What steers the computer's buying: which of its cities go for which enemy
// cities, and how much oil it has to spare.

#include <cstdint>

// Rebuilds glngCityPairs with entries 1 to count: the first pair from the
// closest computer and Green cities (a nearer Neutral City taking the target
// when anyNeutral), the others through AiCreateCityPairsP.
void buildCityPairTableP(uint8_t count, bool anyNeutral);
// Pairs 2 (and 3) of the table, chained from pair 1; count is 2 or 3.
void AiCreateCityPairsP(uint8_t count);
// 5 + the player's rigs' oil - its oil-using pieces; refreshes the posture.
int16_t AiOilSurplusF(uint8_t player);
