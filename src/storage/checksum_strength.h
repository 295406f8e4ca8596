#pragma once
// Stores glngCheckSumStrength with the game's register row. Only the
// play-by-mail game type (4, hidden) keeps it; the other types do nothing.
// Completed with the saved-games and database subsystem.

void DatabaseUpdateCheckSumStrengthP();
