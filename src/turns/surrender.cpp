#include "turns/surrender.h"

void SurrenderP()
{
    // Completed with the end of the game.
}
