#pragma once
// The orders' standing state on a unit (ClearOrdersP) and the refusals and
// points of the destination and patrol picks.

#include <cstdint>

// Orders None, mission None, no patrol; the destination square stays. A
// destination or patrol pick open for the current unit ends with them.
void ClearOrdersP(int32_t piece);
// The piece has died (AssignDeadValuesP). Were it the current unit, the
// destination or patrol pick or the mine laying that waits for its click
// ends: nothing completes a pick for a dead record.
void endPicksOfDeadPiece(int32_t piece);
// A patrol that cannot go on (a point off the map, a string damaged or never
// closed, its carrier gone), or a patrol pick left unfinished, ends: the unit
// is handed back to the player without orders, and the info bar says so.
void cancelPatrol(int32_t piece);
// "UNEXPLORED TERRITORY!": a destination or patrol point on a dark square.
// The caller ends the pick.
void DestinationErrorP();
// "PATROL LEG TOO LONG!": the patrol is cancelled and the pick ends.
void PatrolTooLongErrorP();
// Appends one point of a carrier patrol to the piece's PatStr: the square's
// row and column offsets from glngPatrolHomePiece, each a sign and two digits.
void PatrolRelativePointsP(int32_t piece, int32_t square);
