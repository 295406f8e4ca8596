#pragma once
// The secret numbers the two players of a network game agree on, and the
// 32-bit codes a saved network game keeps for them: the network resume
// compares the codes, so the numbers themselves never go into a file.

#include <cstdint>

inline int16_t gintMasterSecretNumber = 0;
inline int16_t gintSlaveSecretNumber = 0;
// Restored from a saved network game.
inline int32_t glngMasterSecretCode = 0;
inline int32_t glngSlaveSecretCode = 0;

// The code kept for a secret number: the same number always gives the same code.
int32_t SecretLongCodeF(int16_t secretNumber);
