#pragma once
// The end credits that run over the map after a game.

#include <cstdint>

// The credits' steps so far; the shared timer ends the credits after 266.
inline int32_t glngCreditsTickCounter = 0;

// Starts the credits on the shared timer. A do-nothing seam until the
// credits are built with the reports.
void DisplayCreditsInitializeP();
// One step of the credits, on each tick of the shared timer's job 4. Until
// the credits are built it only counts the step.
void DisplayCreditsP();
