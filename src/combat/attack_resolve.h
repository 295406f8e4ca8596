#pragma once
// Attack resolution: the roll, the hit or the return fire, battles and hits
// counted, the course of the fight on the info bar, destroyed pieces
// removed. The attacking machine sends its roll (message 23); the other one
// replays the same resolution with it.

#include <cstdint>
#include <string>

// The roll received with message 23; a remote resolution uses it in place of
// its own.
inline uint8_t gbytRemoteDiceRoll = 0;
// Hits scored by each side (a miss scores for the defender's side).
inline int32_t glngPlayer1HitsScored = 0;
inline int32_t glngPlayer2HitsScored = 0;

// gCPI attacks glngTargetPiece after CheckAttackP. remote: replaying the
// other machine's attack with gbytRemoteDiceRoll; cityBombing: a Fighter or
// Bomber strike on a city (the city's strength is left alone and
// gbolIsBombingHit tells the caller the outcome); distance: between the two.
void AttackResolveP(bool remote, bool cityBombing, int16_t distance);
