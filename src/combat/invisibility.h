#pragma once
// Hiding and sighting: an enemy piece is hidden on this machine while its
// sprite image is not visible; its record does not change. Spies and
// submarines (and mines, in the local check) are seen only from the next
// square and only by one kind of seer.

#include <cstdint>

// Sentries and units on orders wake when they sight an enemy.
inline bool gbolWakeUpOn = true;
// The day's chance (20 to 80 percent) that a piece of the other machine two
// squares from a local piece is seen; drawn at every day change.
inline int16_t gintSightingChance = 50;
// How far a piece sees the top pieces around it.
inline constexpr int16_t kSightRadius = 2;

// Shows the enemy pieces the piece sees. The second argument is not used;
// callers pass 0.
void InvisibilityUpdateP(int32_t piece, int32_t unused);
// Shows one sighted piece: the sighting sound, the seer woken, the picture
// redrawn and shown, a replay row.
void InvisibilityActionP(int32_t seer, int32_t seen);
// Network game: the other machine's piece has moved (message 46); shows it
// when a local piece sees it.
void InvisibilityRemoteP(int32_t piece);
// One-player game: a computer piece has moved; feeds the computer's memory
// of enemy structures, then shows the piece when a human piece sees it.
void InvisibilityCpuUpdateP(int32_t piece);
// Start of the local human side's turn: every live piece of player looks
// around (cities and structures too).
void InvisibliltyBeginningOfTurnP(uint8_t player);
// Network game, end of the local turn: the other side's units are hidden
// again (cities and structures stay shown).
void InvisibilityMakeEnemyInvisibleP();
