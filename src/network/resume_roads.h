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
// of the first such field, or nothing when all fit.
std::optional<std::string> resumeFieldTooWideF();
