#pragma once
// Saving the map being made: on leaving the map maker.

// The save the main window's unload offers. A map with both capitals is
// re-packed first, so the file is in the order a game reads; without them it
// is written as it stands, for the map maker to load again.
void MapMakerMapSaveOnExitP();
