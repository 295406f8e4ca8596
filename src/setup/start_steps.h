#pragma once
// The first and last steps every game start shares: the first lays the main
// window out for the map's size and disables its controls; the last draws the
// radar and starts the capital animations.

// A sighting plays its sound only while this is set; the first step sets it.
inline bool gbolSightingSoundOn = false;

void StartingAnyGameFirstStepP();
void StartingAnyGameLastStepP();
