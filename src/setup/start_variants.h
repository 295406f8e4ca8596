#pragma once
// The one-player starts, run by the main window's load: a new random world,
// a saved game and a player-made map. All three run one frame: progress
// window, first step, initialize, build, controls enabled, preferences,
// progress window closed, set-up windows let go, shared timer armed.

void NewGame1PlayerP();
void ResumeGame1PlayerP();
void NewGame1PlayerFromMapP();

// The build steps of the two file starts (setup/paint_from_file.cpp): they
// bring a world read from a file onto the screen. The saved game shows what
// the player saw when saving; the map starts dark around this side's pieces.
void ResumeGame1PlayerBuildMapP();
void NewGame1PlayerFromMapBuildMapP();
