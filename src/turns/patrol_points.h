#pragma once
// Reading a unit's patrol string, shared by the walk and automatic movement.
// A plain patrol is the current point's digit and five-digit squares; a
// carrier patrol is "c", the digit, then six characters a point (an offset
// of rows and columns from the carrier, each a sign and two digits, or "E"
// and a five-digit piece for the carrier itself), then the carrier's own
// "E" and index.

#include <cstdint>
#include <string>

// The square of point k (1-based) of the patrol, or 0 when the patrol has no
// such square: the point lies off the map, the string is damaged or was never
// closed, or the carrier the points are measured from is gone.
int32_t patrolPointSquare(const std::string& patrol, int32_t k);
