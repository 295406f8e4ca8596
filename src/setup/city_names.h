#pragma once
// The names of a generated world's cities: a fixed list of 190 place names,
// each given out at most once per world.

#include <cstdint>
#include <string>
#include <vector>

// Entry k names the k-th city, piece glngFirstCityIndex + k - 1 (entry 0
// unused).
inline std::vector<std::string> gstrCityNames;

// The world generator's name list and its bookkeeping. The initialize step
// sizes both lists to entries 1 to 190 (191 elements, entry 0 unused); the
// generator sets UsedCityNameCount to 0 before its first city.
inline std::vector<std::string> CityNameList;
inline std::vector<int16_t> UsedCityNameList;
inline int16_t UsedCityNameCount = 0;

// Stores the 190 names into CityNameList.
void StartingAnyGameGetCityNamesP();
// Appends a name not yet used in this world to gstrCityNames. With all 190
// in use it reports "Every city name is in use" and adds nothing.
void BuildingMapGetCityNameP();
