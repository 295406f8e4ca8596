#pragma once
// A map file's world and header put into the game: the map globals, the
// piece array and the city names, as both readers of maps take them.

#include "storage/map_file.h"

// Every header field goes to its global as the file holds it (the game type
// and whose turn included: a game's start replaces them afterwards).
void applyMapFile(MapFile&& map);
