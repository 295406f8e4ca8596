// The land path finder against the plain list-scanning walk it replaced, on
// 100, 200 and 300 square maps: an open diagonal, a long reachable path
// through a comb of walls, an unreachable target (an island off a large
// continent) and a maze. Prints per map: squares the walk visited, the game's
// finder (best and worst of the runs), the plain walk (one run, stopped by
// the same wall-clock limit as in play: "limit" marks a run that hit it, so
// its ratio is a lower bound), the ratio to the fast median, and the worst
// fast run (the first, which also sizes the finder's marks) as a share of
// the limit. Usage: path_finder [runs]

#include "../tests/ai/literal_path_finder.h"

#include "ai/path_finder.h"
#include "ai/path_state.h"
#include "model/pieces.h"
#include "support/bench_prompts.h"
#include "support/bench_world.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

int32_t at(int32_t row, int32_t col) { return (row - 1) * gintMapColumns + col; }

void fill(uint8_t type)
{
    for (int32_t q = 1; q <= glngNumOfSquares; ++q)
        piece(q).Typ = type;
}

struct Scenario {
    const char* name;
    int32_t from, to;
};

Scenario openDiagonal(int16_t n)
{
    fill(Typ::Clear);
    return {"open diagonal", at(2, 2), at(n - 1, n - 1)};
}

// Walls every 6 columns, open alternately at the top and at the bottom: the
// greedy walk fills each bay before it finds the way round.
Scenario comb(int16_t n)
{
    fill(Typ::Clear);
    bool gapAtTop = false;
    for (int32_t c = 6; c < n - 2; c += 6, gapAtTop = !gapAtTop)
        for (int32_t r = 1; r <= n; ++r)
            if (gapAtTop ? r > 2 : r < n - 1)
                piece(at(r, c)).Typ = Typ::Water;
    return {"comb of walls", at(n / 2, 2), at(n / 2, n - 1)};
}

// Two thirds of the map is one continent; the target is a small island in
// the sea beyond it, so the walk visits the whole continent and fails.
Scenario island(int16_t n)
{
    fill(Typ::Water);
    for (int32_t r = 1; r <= n; ++r)
        for (int32_t c = 1; c <= n * 2 / 3; ++c)
            piece(at(r, c)).Typ = Typ::Forest;
    for (int32_t r = n - 4; r <= n - 2; ++r)
        for (int32_t c = n - 4; c <= n - 2; ++c)
            piece(at(r, c)).Typ = Typ::Clear;
    return {"unreachable", at(2, 2), at(n - 3, n - 3)};
}

Scenario maze(int16_t n)
{
    fill(Typ::Water);
    const int32_t cells = (n - 1) / 2;
    std::vector<char> seen(static_cast<size_t>(cells * cells), 0);
    std::vector<std::pair<int32_t, int32_t>> stack{{0, 0}};
    std::mt19937 rng(4242);
    seen[0] = 1;
    piece(at(2, 2)).Typ = Typ::Clear;
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        std::vector<std::pair<int32_t, int32_t>> next;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int32_t nr = r + dr, nc = c + dc;
            if (nr >= 0 && nr < cells && nc >= 0 && nc < cells && !seen[static_cast<size_t>(nr * cells + nc)])
                next.emplace_back(nr, nc);
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nr, nc] = next[std::uniform_int_distribution<size_t>(0, next.size() - 1)(rng)];
        seen[static_cast<size_t>(nr * cells + nc)] = 1;
        piece(at(2 * nr + 2, 2 * nc + 2)).Typ = Typ::Clear;
        piece(at(r + nr + 2, c + nc + 2)).Typ = Typ::Clear;
        stack.emplace_back(nr, nc);
    }
    return {"maze", at(2, 2), at(2 * cells, 2 * cells)};
}

int32_t limitFor(int32_t mover, int32_t target)
{
    const double d = CheckDistanceF(mover, target);
    return std::clamp(static_cast<int32_t>(d * 1000.0 / 3.0 + 0.5), 10000, 30000);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    const BoxesFailTheBench noBoxes;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    std::printf("%5s %-14s %7s %6s %9s %9s %10s %11s %6s %9s %8s\n", "side", "map", "visited", "found", "fast best",
                "fast med", "fast worst", "plain ms", "", "ratio", "worst/L");
    for (int16_t n : {100, 200, 300}) {
        for (Scenario (*make)(int16_t) : {openDiagonal, comb, island, maze}) {
            buildBenchTerrain(n, 1, 1 << 30);
            const Scenario s = make(n);
            benchUnitCount(1);
            const int32_t mover = addBenchInfantry(1, s.from); // a computer unit: a failure is silent
            gCPI = mover;
            const int32_t limit = limitFor(mover, s.to);

            Timings fast;
            bool found = false;
            for (int r = 0; r < runs; ++r) {
                piece(mover).PathStr.clear();
                fast.time([&] { found = AiFindPathLandF(mover, s.to); });
            }
            const int32_t visited = glngPathSquareCount;
            const std::string fastPath = piece(mover).PathStr;

            piece(mover).PathStr.clear();
            const auto start = std::chrono::steady_clock::now();
            const bool plainFound = literal::AiFindPathLandF(mover, s.to);
            const double plain = millisecondsSince(start);
            const bool hitLimit = plain >= limit;
            const bool same = plainFound == found && piece(mover).PathStr == (plainFound ? fastPath : "");

            const double median = fast.median();
            std::printf("%5d %-14s %7d %6s %9.3f %9.3f %10.3f %11.1f %6s %8s%.0f %7.4f%%%s\n", n, s.name, visited,
                        found ? "yes" : "no", fast.best(), median, fast.worst(), plain, hitLimit ? "limit" : "",
                        hitLimit ? ">=" : "", plain / median, 100.0 * fast.worst() / limit,
                        hitLimit || same ? "" : "  ANSWERS DIFFER");
            std::fflush(stdout);
        }
    }
    return 0;
}
