#pragma once
// The turn driver: the game's main loop, entered from the shared timer's
// first tick after a start and again at the end of every turn. Each pass
// touches the game register, ends a game whose capital fell, changes the
// day, autosaves where due and hands control to whoever acts next.

#include <functional>

// One pass of the main loop; returns while a human (here or on the other
// machine) is to act.
void PlayGameP();
// Ends the turn of the side to move and runs the driver again.
void EndTurnP();
// What the autosave step runs when a save is due: SaveGameP, unless a test
// installed a counter (an empty function goes back to SaveGameP).
void setAutosaveAction(std::function<void()> save);

// Ends the program at once, saving nothing.
void EndGameImediatelyP();
