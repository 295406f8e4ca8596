#include "turns/end_game.h"

// Being built.
void EndGameP()
{
    if (gbolEndGameDone)
        return;
    gbolEndGameDone = true;
}
