/*
 * Holds the greedy walk together with its terrain tests, time limit and trace back of a found
 * path. walkTowardTarget stamps squares in the file-level marks and fills the path_state lists.
 * traceBackFoundPath reads those same marks and lists, so it must run after a walk with keepSteps
 * and before the next walk, which overwrites both. AiIsNodeUsedF also reads the last walk's
 * visited list.
 */
#include "ai/path_walk.h"

#include "ai/path_state.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/guard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Per-square marks of the current search, stamped with the search's number so
// nothing is cleared between searches.
struct SquareMarks {
    // A square counts as visited or dead only while its stamp equals the current search number, so
    // old stamps never match.
    std::vector<uint32_t> visited;
    std::vector<uint32_t> deadEnd;
    // Position of a square in the visited list (valid while visited).
    std::vector<int32_t> position;
    uint32_t search = 0;

    void begin(size_t squares)
    {
        // The arrays grow only when the map has more squares than ever before, with room for
        // indices up to squares; growing resets the stamps and the counter.
        if (visited.size() < squares + 1) {
            visited.assign(squares + 1, 0);
            deadEnd.assign(squares + 1, 0);
            position.assign(squares + 1, 0);
            search = 0;
        }
        // Once the counter wraps to 0, old stamps could match again, so the marks are cleared and
        // counting restarts at 1; position needs no clearing because it is read only for visited
        // squares.
        if (++search == 0) {
            std::fill(visited.begin(), visited.end(), 0);
            std::fill(deadEnd.begin(), deadEnd.end(), 0);
            search = 1;
        }
    }
    bool isVisited(int32_t sq) const { return visited[static_cast<size_t>(sq)] == search; }
    bool isDeadEnd(int32_t sq) const { return deadEnd[static_cast<size_t>(sq)] == search; }
};

SquareMarks marks;

// A restart candidate: the best is the lowest score, then the earliest visit.
struct Restart {
    int32_t score;
    int32_t position;
    int32_t square;
    // With std::greater the heap front is the smallest candidate: {3, 2} comes before {3, 5}, and
    // any score of 2 comes before both.
    bool operator>(const Restart& o) const
    {
        return score != o.score ? score > o.score : position > o.position;
    }
};

} // namespace

bool isLandTerrain(uint8_t type)
{
    return (type >= Typ::Clear && type <= Typ::Wasteland) || type == Typ::LandOil;
}

bool isWalkable(int32_t square, uint8_t moverOwner, WalkTerrain terrain)
{
    const PieceInfo& sq = piece(square);
    if (terrain == WalkTerrain::Water)
        return sq.Typ == Typ::Water || (sq.OcT == OcT::City && piece(sq.OcI).Own == moverOwner);
    if (!isLandTerrain(sq.Typ) || sq.OcT == OcT::Container)
        return false;
    if (terrain == WalkTerrain::EmptyLand && sq.OcT == OcT::Unit)
        return false;
    return !(sq.OcT == OcT::City && piece(sq.OcI).Own != moverOwner);
}

bool targetHasNeighbourFor(int32_t target, bool water)
{
    SearchTerrainRadiusP(1, target);
    for (int32_t i = 1; i <= glngSearchResultCount; ++i) {
        const uint8_t type = piece(glngSearchResults.at(static_cast<size_t>(i))).Typ;
        if (water ? type == Typ::Water : isLandTerrain(type))
            return true;
    }
    return false;
}

int32_t searchLimitMs(int16_t distance, int32_t floorMs, int32_t ceilingMs)
{
    // Distance 45 gives 15000 ms; with bounds 10000 to 30000, distance 12 (4000) rises to 10000
    // and 100 (33333) falls to 30000.
    const auto limit = static_cast<int32_t>(std::lround(distance * 1000.0 / 3.0));
    return std::clamp(limit, floorMs, ceilingMs);
}

int64_t pathSearchElapsedMs()
{
    // The tick count wraps; the difference of the two readings does not.
    return static_cast<uint32_t>(GetTickCount()) - static_cast<uint32_t>(glngPathStartTime);
}

WalkEnd walkTowardTarget(int32_t start, int32_t target, uint8_t moverOwner, WalkTerrain terrain, int32_t limitMs,
                         bool keepSteps)
{
    const int32_t cols = gintMapColumns;
    const int32_t rows = gintMapRows;
    marks.begin(static_cast<size_t>(cols) * static_cast<size_t>(rows));
    const RowCol goal = rowColOfSquare(target);
    // From (2,3) toward (5,5), neighbour (3,4) scores 2 + 1 = 3, the lowest of the eight, so it is
    // taken.
    const auto score = [&](int32_t r, int32_t c) { return std::abs(r - goal.row) + std::abs(c - goal.col); };

    glngPathSquares.assign(1, 0);
    glngDeadEndSquares.assign(1, 0);
    glngDeadEndCount = 0;
    std::vector<Restart> restarts;
    // Each visit appends the square, stamps it with its list position and offers it as a restart
    // candidate.
    const auto visit = [&](int32_t sq, const RowCol& rc) {
        glngPathSquares.push_back(sq);
        const auto pos = static_cast<int32_t>(glngPathSquares.size() - 1);
        marks.visited[static_cast<size_t>(sq)] = marks.search;
        marks.position[static_cast<size_t>(sq)] = pos;
        restarts.push_back({score(rc.row, rc.col), pos, sq});
        std::push_heap(restarts.begin(), restarts.end(), std::greater<>());
    };

    RowCol here = rowColOfSquare(start);
    int32_t current = start;
    visit(start, here);
    WalkEnd end = WalkEnd::NoRoute;
    for (;;) {
        // Only a neighbour scoring below twice the column count can win; the strict comparison
        // keeps the first in scan order on ties, and visited squares, the current one included,
        // are skipped.
        int32_t best = 2 * cols;
        int32_t next = 0;
        RowCol nextRc{0, 0};
        for (int32_t r = here.row - 1; r <= here.row + 1; ++r) {
            if (r < 1 || r > rows)
                continue;
            for (int32_t c = here.col - 1; c <= here.col + 1; ++c) {
                if (c < 1 || c > cols)
                    continue;
                const int32_t q = squareAt(r, c);
                const int32_t s = score(r, c);
                if (s < best && !marks.isVisited(q) && isWalkable(q, moverOwner, terrain)) {
                    best = s;
                    next = q;
                    nextRc = {r, c};
                }
            }
        }
        bool reached = false;
        if (next != 0) {
            current = next;
            here = nextRc;
            visit(current, here);
            // The walk stops on a square next to the target, never on the target; the start itself
            // is never tested.
            reached = std::max(std::abs(here.row - goal.row), std::abs(here.col - goal.col)) == 1;
        } else {
            // A dead square stays in the heap until it reaches the front; when every candidate is
            // dead the walk ends with NoRoute.
            glngDeadEndSquares.push_back(current);
            marks.deadEnd[static_cast<size_t>(current)] = marks.search;
            // Dead ends leave the restart order lazily, when they reach its front.
            while (!restarts.empty() && marks.isDeadEnd(restarts.front().square)) {
                std::pop_heap(restarts.begin(), restarts.end(), std::greater<>());
                restarts.pop_back();
            }
            if (restarts.empty())
                break;
            // The restart square is stepped from, not visited again; if it too has no free
            // neighbour, the next pass marks it dead.
            current = restarts.front().square;
            here = rowColOfSquare(current);
        }
        // The clock is checked before the reached test, so a step that reaches the target after
        // the limit has passed ends as OutOfTime.
        if (pathSearchElapsedMs() > limitMs) {
            end = WalkEnd::OutOfTime;
            break;
        }
        if (reached) {
            end = WalkEnd::Reached;
            break;
        }
    }
    glngPathSquareCount = static_cast<int32_t>(glngPathSquares.size() - 1);
    glngDeadEndCount = static_cast<int32_t>(glngDeadEndSquares.size() - 1);
    if (keepSteps) {
        // Every square the full walk visits is a step: the two lists agree.
        glngFoundPathSquares = glngPathSquares;
        glngFoundPathCount = glngPathSquareCount;
    }
    return end;
}

std::vector<int32_t> traceBackFoundPath(int32_t moverSquare)
{
    const RowCol mover = rowColOfSquare(moverSquare);
    const auto chebyshev = [](const RowCol& a, const RowCol& b) {
        return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col));
    };
    // Positions strictly fall: each square's earliest visited neighbour is no later than the
    // square it was entered from, so the loop ends.
    std::vector<int32_t> trace{glngFoundPathSquares.at(static_cast<size_t>(glngFoundPathCount))};
    RowCol at = rowColOfSquare(trace.back());
    while (chebyshev(at, mover) > 1) {
        int32_t earliest = 0;
        for (int32_t r = at.row - 1; r <= at.row + 1; ++r) {
            for (int32_t c = at.col - 1; c <= at.col + 1; ++c) {
                if (r < 1 || r > gintMapRows || c < 1 || c > gintMapColumns || (r == at.row && c == at.col))
                    continue;
                const int32_t q = squareAt(r, c);
                if (!marks.isVisited(q))
                    continue;
                // Indexes glngFoundPathSquares correctly only when the last walk ran with
                // keepSteps.
                const int32_t pos = marks.position[static_cast<size_t>(q)];
                if (earliest == 0 || pos < earliest)
                    earliest = pos;
            }
        }
        // Every step was entered from an earlier neighbour, so one exists.
        if (earliest == 0)
            throw RuntimeError("Subscript out of range");
        trace.push_back(glngFoundPathSquares.at(static_cast<size_t>(earliest)));
        at = rowColOfSquare(trace.back());
    }
    std::reverse(trace.begin(), trace.end());
    return trace;
}

bool AiIsNodeUsedF(int32_t square)
{
    return guardF("AiIsNodeUsedF", false, [&] {
        // Compares the piece's location with every square the last walk visited, restart branches
        // included, not only the traced path.
        const int32_t loc = piece(square).Loc;
        for (int32_t i = 1; i <= glngPathSquareCount; ++i)
            if (glngPathSquares.at(static_cast<size_t>(i)) == loc)
                return true;
        return false;
    });
}

int16_t AiLongDistanceF(int32_t a, int32_t b)
{
    return guardF("AiLongDistanceF", int16_t{0}, [&] {
        const RowCol ra = rowColOfSquare(piece(a).Loc);
        const RowCol rb = rowColOfSquare(piece(b).Loc);
        // Manhattan distance, the walk's own score: squares at (2,3) and (5,5) give 5.
        return checkedNarrow<int16_t>(std::abs(ra.row - rb.row) + std::abs(ra.col - rb.col));
    });
}

void ThinkingCursorP()
{
    guardP("ThinkingCursorP", [] { showBusyPointer(); });
}
