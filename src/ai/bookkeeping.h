#pragma once
// What the computer sets straight before it plans its purchases. The end of
// its turn (AiDoEndOfTurnStuffForCpuP) lives with the turn in computer_turn.h.

// Posture, spotted structures, troops onto choppers waiting in cities and
// the battle-group table, rebuilt from the pieces as they stand.
void AiRefreshPacksAndChoppersP();
