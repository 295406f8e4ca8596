#pragma once
// What the map-file tests share: a small map as the map maker leaves it
// before Save Map, and the maps folder.

#include <cstdint>
#include <filesystem>
#include <string>

// The map maker's state on a 30 x 30 map with land from (2, 2) to (28, 28):
// game type 5, land setting 5, whose turn 3, the money and creator name set.
void beginMapMakerWorld(const std::string& author);

// A 30 x 30 map in placement order, as the map maker leaves it:
//   901 Green's capital (3, 3)        902 Red's capital (25, 25)
//   903 Infantry (10, 10), placed before the next city
//   904 Neutral City (12, 12)
//   905 Transport (29, 5) with 906, 907 Lite Tanks aboard
//   908 Aircraft Carrier (29, 10) on top, 909 Transport Chopper on it
//   910, 911 two Red Transports on (30, 20), 910 on top
// City names by piece: 901 "Greenhaven", 902 "Redmoor", 904 "Freeport".
void buildPlacementOrderMap(const std::string& author);

std::filesystem::path mapsPath();
