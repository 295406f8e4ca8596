#pragma once
// The attack test: before a unit attacks, whether it may, the least roll of
// a ten-sided die that hits, and whether the target is within range. The
// results stay in the globals below for the attack resolution and the
// movement driver to read.

#include <cstdint>

// Least roll that hits: 0 the attack is refused; 99 (or anything above 10)
// no roll can hit.
inline int16_t gintHitNumber = 0;
// The experience adder taken off the hit number by the last test (0 when
// none applied); the resolution shows it on the info bar.
inline int16_t gintExperienceAdder = 0;
// The defender lies within the attacker's range; the resolution runs only
// while it is set and clears it.
inline bool gbolIsTargetInRange = false;

// Tests gCPI attacking glngTargetPiece. The caller has run GatherPieceDataP
// on the attacker (its range is read). A refused attack clears
// gbolIsMoveAllowed and sets gbolIsMoveBlocked; nothing else touches them.
void CheckAttackP();

// The least roll that hits when attacker attacks defender as they stand (0
// the attack is refused), and the experience adder taken off it.
struct AttackOdds {
    int16_t hitNumber = 0;
    int16_t experienceAdder = 0;
};
AttackOdds attackOddsF(int32_t attacker, int32_t defender);

// floor((experience of attacker - experience of defender) / 15), at least 0;
// 0 against a city or structure.
int16_t experienceAdderF(int32_t attacker, int32_t defender);
