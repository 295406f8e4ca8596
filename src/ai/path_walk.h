#pragma once
// The greedy walk shared by the path finders and the quick reachability
// tests, and the small procedures around it. The walk scores squares by the
// row plus column difference to the target, steps to the best unvisited
// passable neighbour (first in the order NW, N, NE, W, E, SW, S, SE on
// ties), and at a dead end restarts from the best visited square not yet
// found dead (earliest visited on ties). It is not a shortest-path search;
// the units' routes depend on exactly these choices.

#include <cstdint>
#include <vector>

// Which squares the walk may enter.
enum class WalkTerrain : uint8_t {
    // Water, and cities topped by the mover's side.
    Water,
    // Clear, Forest, Mountain, Wasteland, Land Oil; no containers or foreign cities.
    Land,
    // As Land, and no square holding a unit or mine either.
    EmptyLand,
};

enum class WalkEnd : uint8_t { Reached, NoRoute, OutOfTime };

// Walks from square start toward square target for the mover's owner.
// Leaves the visited list in glngPathSquares, the dead ends in
// glngDeadEndSquares, and with keepSteps the step list in
// glngFoundPathSquares. The time limit is checked once per step against
// glngPathStartTime, which the caller sets.
WalkEnd walkTowardTarget(int32_t start, int32_t target, uint8_t moverOwner, WalkTerrain terrain, int32_t limitMs,
                         bool keepSteps);

// The squares of the path just found, from the square next to the mover to
// the last step (next to the target), read back from the step list: from the
// last step, each square's earliest-visited neighbour until the mover's
// neighbourhood is reached.
std::vector<int32_t> traceBackFoundPath(int32_t moverSquare);

// Clear, Forest, Mountain, Wasteland or Land Oil: the terrain land units walk on.
bool isLandTerrain(uint8_t type);

// Whether square may be entered under the terrain rule.
bool isWalkable(int32_t square, uint8_t moverOwner, WalkTerrain terrain);

// Whether any square next to target (not target itself) has land terrain,
// or Water for a water walk.
bool targetHasNeighbourFor(int32_t target, bool water);

// The search time limit for a distance: a third of a second a square, within
// [floorMs, ceilingMs].
int32_t searchLimitMs(int16_t distance, int32_t floorMs, int32_t ceilingMs);

// Milliseconds since glngPathStartTime.
int64_t pathSearchElapsedMs();

bool AiIsNodeUsedF(int32_t square);
int16_t AiLongDistanceF(int32_t a, int32_t b);
void ThinkingCursorP();
