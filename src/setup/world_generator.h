#pragma once
// The random world of a new game: an all-water map, land masses grown by
// random walks, a Border ring, the two capitals on small islands in two
// different corners, oil fields and neutral cities, the optional economic
// balancing and the player's first view. It works on the state that the
// per-game initialization leaves and on the setup screen's choices.

#include <cstdint>

// Builds the whole world; the one-player new-game start calls it once,
// while the progress window is shown.
void NewGame1PlayerBuildMapP();
// The same world on the master of a new network game, reporting the land
// walks to the slave (message 51). It ends after the balancing: the network
// start sends, paints and frees the work tables.
void NewGame2PlayerNetMasterBuildMapPart1P();

// Neutral city sites for a city density (1 Low, 2 Medium, 3 High, 4 Random).
uint8_t StartingAnyGameGetNumOfCitiesF(uint8_t density);
// The one terrain setter of a map square.
void BuildingMapUpdateTerrainArrayP(int32_t square, uint8_t terrain);
// Draws the terrain of a new land square into LandTile.
void BuildingMapRandomLandTileP();
// Answers in IsStartSquareUsed whether a walk may start at square, and
// records a new start.
void BuildingMapUsedSpaceP(int32_t square);
// Draws the offset of the walk's next step from WalkSquare into StepOffset.
void BuildingMapNextSquareP();
// Cuts the capital's corner island off from the rest of the map with water.
void BuildingMapClearLandP(int32_t capital);
// Clears the ring of squares just inside the Border, away from the corners.
void BuildingMapClearBordersP();
// Frees the start-square register and the city-name lists.
void EraseUnneededArraysP();

// Lists every Water Oil square of the world in glngWaterOilSquares, in
// increasing order, for the computer opponent.
void fillWaterOilSquares();
