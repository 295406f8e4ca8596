#pragma once
// The turn driver: the game's main loop, entered from the shared timer's
// first tick after a start and again at the end of every turn.

void PlayGameP();
