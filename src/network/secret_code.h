#pragma once
// The secret numbers the two players of a network game agree on, and the
// codes a saved network game keeps for them: the network resume compares the
// codes, so the numbers themselves never go into a file.
//
// A code is a salted one-way hash, so a file shows no number that can be read
// back and the same number gives other codes in another game. With only 25,000
// possible numbers, whoever holds both the file and the program can still try
// them all: the code keeps an honest opponent honest, nothing more.

#include <cstdint>

inline int16_t gintMasterSecretNumber = 0;
inline int16_t gintSlaveSecretNumber = 0;
// Restored from a saved network game.
inline int32_t glngMasterSecretCode = 0;
inline int32_t glngSlaveSecretCode = 0;
// The game id the saved codes were made with. The register check may give the
// resumed game another id; the codes stay tied to this one.
inline int32_t glngSecretCodeGameId = 0;

enum class SecretRole : uint8_t { Master = 1, Slave = 2 };

// The code of one player's number in one game: from 1 to 99,999,999, so it
// always fits the eight digits the resume message gives it, and 0 never
// matches a code.
int32_t SecretLongCodeF(int32_t gameId, SecretRole role, int16_t secretNumber);

// The warning that a typed number does not match the saved game's code.
void showInvalidSecretCodeBox();
