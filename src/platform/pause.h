#pragma once
// The event-pumping wait used in the middle of animations, sounds, messages
// and network waits: pending events run all the while.

// Returns after at least seconds x the pause scale; events run at least once.
void PauseP(float seconds);

// 1 in play; the movement-speed preference and the tests change it (tests
// use 0, so every pause only lets events run once). TORVANE_PAUSE_SCALE
// sets the starting value.
double pauseScale();
void setPauseScale(double scale);
