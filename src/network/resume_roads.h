#pragma once
// The master's road of a network game whose world comes from a file: a
// saved network game resumed, or a player-made map played against a human.
// The slave has no road of its own here: it starts as a new-game slave and
// the master's settings tell it the world comes from a file.

#include <optional>
#include <string>

void ResumeGame2PlayerNetMasterP();

// The resume message gives each number a fixed width with no room for a
// sign; a value that does not fit would shift every field after it. The name
// of the first such field, or nothing when all fit. A bank account is the
// exception: it follows whole in its own funds message.
std::optional<std::string> resumeFieldTooWideF();

// The world's stream to the slave: the game state (59, then 32 and 33 for
// an account too wide for it), the allowance (64), one 57 per row, every
// piece's record from the first city on (34 and 27), the city names (26).
// A slave whose secret number (56) does not match the saved code gets none
// of it, only a game state of zeros, which it refuses: false then.
bool ResumeGame2PlayerNetMasterBuildSlaveP();

// The master's own world (network/resume_rebuild_master.cpp): its display
// rebuilt from the file; on a map also the author (66) and the Border
// explored in both views.
void ResumeGame2PlayerNetMasterBuildMapP();
// On a map only, after the stream: the first light around the pieces this
// side may see, then the master's name (18).
void ResumeGame2PlayerNetMasterShowUnitsP();

namespace datain {
class Fields;
// 60: the slave refused its secret number; the program ends unsaved.
void receiveInvalidSecret(const Fields& f);
} // namespace datain
