#include "turns/turn_driver.h"

#include <cstdlib>

void PlayGameP()
{
    // Being built: the main loop.
}

void EndTurnP() {}

void EndGameImediatelyP() { std::exit(0); }
