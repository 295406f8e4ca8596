#include "mapmaker/map_maker_start.h"

// Completed with the map maker.
void MapMakerBeginP() {}
void MapMakerMapSaveP() {}
