#pragma once
// Questions the computer (and a few rules) ask of the piece array: what
// carries a unit, which types stand in a city or ride in a container, how
// many of a type a side has, what a square's units are worth, and where Land
// Oil lies. They only read.

#include <cstdint>
#include <vector>

int32_t AiFindUnitsContainerF(int32_t unit);
// The first live unit of the type on the city's square, whoever owns it; 0 when none.
int32_t AiIsThisTypeInThisCityF(uint8_t type, int32_t city);
// The first listed cargo piece of the type, dead or alive; 0 when none.
int32_t AiIsThisTypeInThisContainerF(uint8_t type, int32_t container);
// Units of the type and owner that defend the city (their Pat names it).
int16_t AiCountOfTypeDefendingCityF(uint8_t type, uint8_t owner, int32_t city);
int16_t AiCountOfTypeInCityF(uint8_t type, uint8_t owner, int32_t city);
// Pieces of the type and owner, cities included.
int16_t AiCountOfThisTypeF(uint8_t type, uint8_t owner);
int16_t AiCostOfMostExpensiveUnitHereF(int32_t piece);
// The lowest-indexed live unit of the highest price on the piece's square; 0
// when none costs anything.
int32_t AiIndexOfMostExpensiveUnitHereF(int32_t piece);
// The first Land Oil square within 3 squares, row by row; 0 when none.
int32_t AiLandOilIndexF(int32_t piece);
// The live units of the type on the city's square, entries 1 to n (entry 0
// unused); only entry 1, holding 0, when the city's owner has none there.
std::vector<int32_t> AiIsThisTypeInThisCityArrayF(uint8_t type, int32_t city);
