#pragma once
// What the benchmarks share: a large world built quickly straight into the
// piece array, the offscreen platform and the stopwatch.

#include <chrono>
#include <cstdint>

// A side x side world of mixed terrain as a one-player game, 32-pixel tiles:
// square q is the (q x terrainStep mod 6)th of Clear, Forest, Mountain,
// Water, Water, Wasteland, and unexplored when q is a multiple of darkEvery.
// No cities; units come after the squares.
void buildBenchTerrain(int16_t side, int terrainStep, int darkEvery);

// How many of `wanted` units the array holds; their images are made room for.
int benchUnitCount(int wanted);

// Unit number i (from 0): an Infantry of Green or Red by turns on square
// loc, its image loaded and shown at no place in particular.
int32_t addBenchInfantry(int i, int32_t loc);

// Qt draws offscreen unless a platform is named.
void useOffscreenPlatform();

double millisecondsSince(std::chrono::steady_clock::time_point start);
