#pragma once
// Seeded maps for the path finder's tests: random land of a given density
// with mixed terrain, cities of both sides, units and containers, and mazes.

#include "support/world.h"

#include <cstdint>
#include <random>

struct PathMap {
    int32_t mover = 0;
    int32_t target = 0;
};

// Random terrain on an n x n world: each square land with probability
// landShare (Clear, Forest, Mountain, Wasteland or Land Oil), else Water or
// now and then Water Oil. Some land squares get cities of either side; some
// squares get units and containers; then a mover (a land unit when land is
// true, else a ship) on a square of its kind and a target square.
PathMap randomPathMap(World& w, std::mt19937& rng, int16_t n, double landShare, bool land, bool adjacentTarget);

// Two seas parted by a land wall down the middle (islands about, now and
// then a lake walled in by the eastern land), with cities of either side on
// the wall, some touching both seas. A ship in the western sea; the target
// lies in the other sea, the lake, on the wall or in the ship's own sea.
PathMap seasPathMap(World& w, std::mt19937& rng, int16_t n);

// A maze of Clear corridors in Water (land true; Water corridors in Clear
// otherwise): cells at even rows and columns joined by a seeded depth-first
// carve. A computer mover stands in the top left cell, the target is the
// bottom right cell.
PathMap mazePathMap(World& w, std::mt19937& rng, int16_t n, bool land);
