#pragma once
// The orders' standing state on a unit (ClearOrdersP) and the refusals and
// points of the destination and patrol picks.

#include <cstdint>

// Orders None, mission None, no patrol; the destination square stays.
void ClearOrdersP(int32_t piece);
// "UNEXPLORED TERRITORY!": a destination or patrol point on a dark square.
// The caller ends the pick.
void DestinationErrorP();
// "PATROL LEG TOO LONG!": the patrol is cancelled and the pick ends.
void PatrolTooLongErrorP();
// Appends one point of a carrier patrol to the piece's PatStr: the square's
// row and column offsets from glngPatrolHomePiece, each a sign and two digits.
void PatrolRelativePointsP(int32_t piece, int32_t square);
