#pragma once
// The first and last steps every game start shares: the first lays the main
// window out for the map's size and disables its controls; the last draws the
// radar and starts the capital animations.

// A sighting plays its sound only while this is set; the first step sets it.
inline bool gbolSightingSoundOn = false;

void StartingAnyGameFirstStepP();
void StartingAnyGameLastStepP();

class FrmMap;

// The two parts of the first step that the map maker's start shares: the
// window, frame included, at 95% of the screen's available area, centred
// and laid out; the squares in view, the bars' ranges and the map picture's
// size for the map.
void placeMainWindowOnScreen(FrmMap& f);
void countVisibleSquares(FrmMap& f, const char* procedureName);
