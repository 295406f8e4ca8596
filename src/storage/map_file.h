#pragma once
// A map file (.tvm) as a game reads it to play on it: the map maker's header,
// the squares, the pieces, the units' cargo and the city names. The file
// alone: no game global is read or written here.

#include "storage/world_records.h"

#include <cstdint>
#include <string>
#include <string_view>

struct MapFile {
    uint8_t gameType = 0; // the map maker writes 5; a game never keeps it
    uint8_t landDensity = 0;
    uint8_t cityDensity = 0;
    int16_t version = 0;
    int32_t player1Bank = 0;
    int32_t player2Bank = 0;
    int32_t greenCapital = 0;
    int32_t redCapital = 0;
    uint8_t whosTurn = 0;
    std::string author;
    FileWorld world;
};

// The most cities a map can hold.
inline constexpr uint8_t kMostMapCities = 190;

// Reads and checks the whole file's layout; throws BadFile saying what is
// wrong. The version is read but not judged. A capital not yet placed is 0:
// the map maker saves such a map on leaving and loads it again.
MapFile decodeMapFile(std::string_view bytes);

// A map a game can start on: both capitals placed and the pieces in the
// order the map maker's Save Map puts them (the cities, then the units), as
// the readers of a game take them to be. Throws BadFile.
void checkPackedOrder(const MapFile& map);
