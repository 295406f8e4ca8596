#pragma once
// What the benchmarks share: a large world built quickly straight into the
// piece array, the offscreen platform and the stopwatch.

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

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

// The program folder in a temporary directory for as long as this lives,
// the error trap on: errors go to a throw-away log, never the player's.
class BenchHome {
public:
    BenchHome();

private:
    QTemporaryDir dir_;
};

// The milliseconds of repeated runs of one piece of work.
class Timings {
public:
    template <class Work> void time(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms_.push_back(millisecondsSince(start));
    }

    void add(double ms) { ms_.push_back(ms); }
    bool empty() const { return ms_.empty(); }
    double best() const { return *std::min_element(ms_.begin(), ms_.end()); }
    double median() const
    {
        std::vector<double> s = ms_;
        std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2), s.end());
        return s[s.size() / 2];
    }
    double worst() const { return *std::max_element(ms_.begin(), ms_.end()); }

private:

    std::vector<double> ms_;
};
