#pragma once
// The map maker's start: the main window becomes the map maker's screen with
// an empty map (Water inside a ring of Border squares) and the palette.

#include <cstdint>

// The map maker's start; it reads no preferences and arms no timer.
void MapMakerBeginP();
// Its steps, in the order MapMakerBeginP runs them.
void MapMakerBeginFirstStepP();
void MapMakerBeginInitializeP();
void MapMakerBeginBuildMapP();
void MapMakerBeginLastStepP();
// Palette tile slot shows the sheet's picture of type for owner, a plain
// copy of its cell.
void MapMakerBeginPaintButtonsP(uint8_t slot, uint8_t type, uint8_t owner);

class FrmMap;

// The parts of the window that follow the map's size: the radar's scale,
// the squares in view, the palette centred, the radar and its button.
void layOutMapMakerForMapSize(FrmMap& f, const char* procedureName);
