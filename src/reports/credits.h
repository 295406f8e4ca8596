#pragma once
// The end credits that run over the map after a game.

// Starts the credits on the shared timer. A do-nothing seam until the
// credits are built with the reports.
void DisplayCreditsInitializeP();
