#pragma once
// The state one step of a unit passes from the step check to the unit step
// and to its callers (automatic movement, the map click). The squares of the
// step: gintCurRow / gintCurCol and gintDestRow / gintDestCol live with the
// geometry (model/geometry.h), gintNextRow / gintNextCol with the path
// finder, which writes them too (ai/path_state.h).

#include "ai/path_state.h"
#include "combat/attack_test.h"
#include "model/geometry.h"
#include "turns/turn_state.h"

#include <cstdint>

// ---- The step check's verdict ------------------------------------------
// A verdict the last check did not write keeps its earlier value: automatic
// movement reads gbolIsMoveBlocked and gbolAiMoveFlag after every check, so
// the carry-over is part of how detours are chosen.
// (glngTargetPiece, the square stepped on or the piece attacked, is in
// turns/turn_state.h.)
inline uint8_t gbytTerrainMoveCost = 0;
inline bool gbolIsAttack = false;
inline bool gbolIsMoveAllowed = false;
inline bool gbolIsMoveBlocked = false;
// A piece stands in the way on the square: an own piece that does not take
// the mover, or anyone else's.
inline bool gbolAiMoveFlag = false;
// An attempted attack leaves its table digit in gintHitNumber
// (combat/attack_test.h; 0: no attack possible), which the attack test
// turns into the real hit number before the roll.

// ---- What the unit step leaves ------------------------------------------
// The square the mover left and its top piece before the step (message 35).
inline int32_t glngMoveFromSquare = 0;
inline int32_t glngMoveFromSquareOccupant = 0;
// The step's fuel check turned an aircraft back with no movement left: the
// caller ends its action once the step is whole, as ending it walks on to
// the other units and may end the turn.
inline bool gbolStepEndsAction = false;
