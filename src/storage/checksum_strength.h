#pragma once
// The integrity total glngCheckSumStrength follows the strength of the local
// side's live cities and units: buying raises it, hits lower it, and it is
// recomputed after every removal, at the day change and when saving.

#include <cstdint>

// Stores glngCheckSumStrength with the game's register row. Only the
// play-by-mail game type (4, hidden) keeps it; the other types do nothing.
void DatabaseUpdateCheckSumStrengthP();

// The integrity total recomputed from the pieces: the strength of every live
// city and unit of the local side; 0 while a replay is watched.
int32_t DatabaseCalculateCheckSumStrengthF();
