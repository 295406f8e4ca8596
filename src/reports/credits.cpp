#include "reports/credits.h"

// Filled in with the reports' credits; until then the map stays as it is.
void DisplayCreditsInitializeP() {}

void DisplayCreditsP() { ++glngCreditsTickCounter; }
