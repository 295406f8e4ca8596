#pragma once
// The end credits: thirteen lines that fade in one at a time in a label
// over the map, one step every 200 ms on the shared timer, after a game.

#include <cstdint>
#include <string>

// The steps taken since the credits started (1 at the start); the shared
// timer ends the credits after 266.
inline int32_t glngCreditsTickCounter = 0;

// Scrolls the map to its corner, places the hidden label and arms the
// shared timer's credits job.
void DisplayCreditsInitializeP();
// One step: the tick counter and fade step advance, the label takes the
// fade step's look and, every 19th tick, the next line.
void DisplayCreditsP();
// A click on the label ends the credits.
void frmMap_lblCredits_Click();


// Page 1 to 13 of the credits; empty for any other number.
std::string creditsPage(int page);
