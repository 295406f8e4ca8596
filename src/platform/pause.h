#pragma once
// The event-pumping wait used in the middle of animations, sounds, messages
// and network waits: pending events run all the while.

// Returns after at least seconds x the pause scale; events run at least once.
// Ends at once when the application is quitting.
void PauseP(float seconds);
// The same wait, but the player's clicks and keys wait until it ends: for the
// pauses of a save, which must not let an edit change what is being saved.
void PauseHoldingInputP(float seconds);
// How many of these waits are running, one inside another: 0 when none is.
// Whatever runs deeper than where it began was let in by a wait.
int pauseDepth();

// The factor on every pause: 1 in play; the tests use 0, so every pause only
// lets events run once. TORVANE_PAUSE_SCALE sets the starting value.
void setPauseScale(double scale);
double pauseScale();
