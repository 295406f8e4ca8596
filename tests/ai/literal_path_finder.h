/*
 * A greedy walk that moves from the mover toward the target through the shared global lists of
 * visited, dead-end and found-path squares, all 1-based with an unused slot 0. findPath first
 * checks that the target has a square of the right terrain next to it. It then sets a time limit,
 * follows a cached path if one still fits, and otherwise steps to the best-scoring free neighbour,
 * falling back to the best live visited square at a dead end. On success it traces back through
 * the found squares, stores the route as five-digit groups in PathStr and sets gintNextRow and
 * gintNextCol to the first step.
 */
#pragma once
// The path finder written the plain way, as a reference: every membership
// test scans the visited or dead-end list, every restart scans the whole
// visited list, and the trace-back sorts the neighbours' list positions. It
// is quadratic (and worse) in the squares visited, so the game uses the
// indexed walk of ai/path_walk.cpp; the differential tests and the benchmark
// hold the two to the same answers.

#include "ai/path_state.h"
#include "ai/path_walk.h"
#include "display/sounds.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/pause.h"
#include "setup/game_state.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace literal {

inline bool onDeadEndList(int32_t square)
{
    // Slot 0 is skipped, so a list holding only its sentinel never matches.
    for (int32_t i = 1; i <= glngDeadEndCount; ++i)
        if (glngDeadEndSquares[static_cast<size_t>(i)] == square)
            return true;
    return false;
}

// For water, a square is enterable if it has type 32 or holds a piece of the mover's own side. For
// land, it must have type 28 to 31 or 34, must not have OcT 3, and must not hold a piece of
// another side.
inline bool enterable(int32_t q, const PieceInfo& mover, bool water)
{
    const PieceInfo& sq = piece(q);
    if (water)
        return sq.Typ == 32 || (sq.OcT == 4 && piece(sq.OcI).Own == mover.Own);
    const bool land = (sq.Typ >= 28 && sq.Typ <= 31) || sq.Typ == 34;
    return land && sq.OcT != 3 && !(sq.OcT == 4 && piece(sq.OcI).Own != mover.Own);
}

inline void append(std::vector<int32_t>& list, int32_t& count, int32_t value)
{
    // The list is kept at exactly count + 1 entries, so slot count is the new value. For example,
    // count 1 and size 2 become count 2, size 3, with the value in slot 2.
    ++count;
    list.resize(static_cast<size_t>(count) + 1);
    list[static_cast<size_t>(count)] = value;
}

inline bool findPath(int32_t mover, int32_t target, bool water)
{
    PieceInfo& m = piece(mover);
    const int32_t t = piece(target).Loc;
    const int32_t s = m.Loc;
    bool result = false;
    // The visited and found-path lists both start with the mover's square at position 1, and the
    // dead-end list starts empty.
    glngPathSquares.assign({0, s});
    glngPathSquareCount = 1;
    glngDeadEndSquares.assign(1, 0);
    glngDeadEndCount = 0;
    glngFoundPathSquares.assign({0, s});
    glngFoundPathCount = 1;

    // The radius-1 search around the target fills glngSearchResults. The walk is tried only if one
    // of those squares has the mover's terrain.
    SearchTerrainRadiusP(1, target);
    bool neighbour = false;
    for (int32_t i = 1; i <= glngSearchResultCount; ++i) {
        const uint8_t ty = piece(glngSearchResults[static_cast<size_t>(i)]).Typ;
        if (water ? ty == 32 : ((ty >= 28 && ty <= 31) || ty == 34))
            neighbour = true;
    }
    const bool onePlayer = gbytGameType == 1;
    if (!neighbour) {
        // This cuts the visited list back to the start square alone.
        glngPathSquares.resize(2);
        // This picks owner 1's pieces in a one-player game and every piece otherwise. Only those
        // lose their orders and hear sound 5.
        if ((onePlayer && m.Own == 1) || !onePlayer) {
            SoundPlayP(5);
            PauseP(0.25f);
            m.Ord = 1;
            if (water && m.Mis == 11)
                m.Mis = 1;
            m.PathStr = "";
            if (onePlayer)
                m.Des = m.Loc;
        }
        return false;
    }

    const int16_t d = CheckDistanceF(s, t);
    // The limit is distance × 1000 / 3, clamped to 10000–30000. For example, distance 7 gives
    // 2333, raised to 10000; distance 60 gives 20000; distance 100 gives 33333, lowered to 30000.
    int32_t limit = static_cast<int32_t>(std::lround(d * 1000.0 / 3.0));
    if (limit < 10000)
        limit = 10000;
    if (limit > 30000)
        limit = 30000;
    // This tests the current piece gCPI, not the mover.
    const bool humanCurrent = (onePlayer && piece(gCPI).Own == 1) || !onePlayer;
    if (water && humanCurrent)
        limit /= 2;
    // The start time is read before either early exit, so a call answered from the cache still
    // takes one clock reading.
    glngPathStartTime = GetTickCount();
    // When the mover is already next to the target, the call returns false and leaves its orders
    // and cache alone.
    if (d == 1)
        return false;

    if (!m.PathStr.empty()) {
        const std::string& p = m.PathStr;
        const int32_t e = std::stoi(p.substr(p.size() - 5));
        if (CheckDistanceF(e, t) <= 1) {
            const size_t groups = p.size() / 5;
            // k stops one short of the last group, so the last group never counts as the current
            // square. A single-group string therefore never answers. For example,
            // "001260012700128" with Loc 126 gives next square 127.
            for (size_t k = 1; k <= groups - 1; ++k) {
                if (std::stoi(p.substr((k - 1) * 5, 5)) == m.Loc) {
                    const int32_t next = std::stoi(p.substr(k * 5, 5));
                    gintNextRow = GetRowF(next);
                    gintNextCol = GetColF(next);
                    return true;
                }
            }
        }
        m.PathStr = "";
    }

    ThinkingCursorP();
    int32_t current = s;
    for (;;) {
        // A neighbour must score below twice the column count to be taken at all.
        int32_t best = 2 * gintMapColumns;
        const int32_t r0 = GetRowF(current), c0 = GetColF(current);
        int32_t candidate = 0;
        // The 3×3 block is scanned row by row, and the strict < means the first square in scan
        // order wins a tie.
        for (int32_t r = r0 - 1; r <= r0 + 1; ++r) {
            for (int32_t c = c0 - 1; c <= c0 + 1; ++c) {
                if (r < 1 || r > gintMapRows || c < 1 || c > gintMapColumns)
                    continue;
                // Squares are numbered from 1 across each row. With 30 columns, row 5 column 6 is
                // 4 × 30 + 6 = 126.
                const int32_t q = (r - 1) * gintMapColumns + c;
                if (enterable(q, m, water) && AiLongDistanceF(q, t) < best && !AiIsNodeUsedF(q)) {
                    best = AiLongDistanceF(q, t);
                    candidate = q;
                }
            }
        }
        if (candidate != 0) {
            current = candidate;
            append(glngPathSquares, glngPathSquareCount, current);
            append(glngFoundPathSquares, glngFoundPathCount, current);
            // The loop ends only after the time check below, so a path finished late is still
            // thrown away.
            if (CheckDistanceF(current, t) == 1)
                result = true;
        } else {
            // At a dead end, the walk restarts from the visited square with the lowest score that
            // is not yet a dead end. Nothing is appended to the path lists for that jump, and the
            // search fails when every visited square is a dead end.
            append(glngDeadEndSquares, glngDeadEndCount, current);
            best = 2 * gintMapColumns;
            bool taken = false;
            for (int32_t i = 1; i <= glngPathSquareCount; ++i) {
                const int32_t sq = glngPathSquares[static_cast<size_t>(i)];
                if (!onDeadEndList(sq) && AiLongDistanceF(sq, t) < best) {
                    best = AiLongDistanceF(sq, t);
                    current = sq;
                    taken = true;
                }
            }
            if (!taken) {
                result = false;
                break;
            }
        }
        // The subtraction is done in unsigned 32-bit, so a tick count that wraps still gives the
        // true elapsed time.
        if (static_cast<int64_t>(static_cast<uint32_t>(GetTickCount()) - static_cast<uint32_t>(glngPathStartTime)) >
            limit) {
            result = false;
            break;
        }
        if (result)
            break;
    }

    if (result) {
        // The trace runs backward from the last found square, which is next to the target. Each
        // step takes the earliest-found square next to the current trace end, with positions[0] as
        // a sentinel, until the trace end is next to the mover.
        std::vector<int32_t> trace{0, glngFoundPathSquares[static_cast<size_t>(glngFoundPathCount)]};
        size_t n = 1;
        while (CheckDistanceF(trace[n], m.Loc) > 1) {
            std::vector<int32_t> positions{0};
            for (int32_t i = 1; i <= glngFoundPathCount; ++i)
                if (CheckDistanceF(glngFoundPathSquares[static_cast<size_t>(i)], trace[n]) == 1)
                    positions.push_back(i);
            ShellAdjArrayP(positions);
            trace.push_back(glngFoundPathSquares[static_cast<size_t>(positions.at(1))]);
            ++n;
        }
        std::string path;
        char group[8];
        // Groups are written from trace[n] (nearest the mover) to trace[1]. For a tank at (5,5)
        // heading for (5,12), this gives 00126 … 00131.
        for (size_t k = n; k >= 1; --k) {
            std::snprintf(group, sizeof group, "%05d", static_cast<int>(trace[k]));
            path += group;
        }
        if (!water && onePlayer && m.Typ == 4 && m.Own == 2)
            path = path.substr(0, 5);
        m.PathStr = path;
        gintNextRow = GetRowF(trace[n]);
        gintNextCol = GetColF(trace[n]);
    }

    showDefaultPointer();
    // Unlike the no-neighbour branch, this clears the orders of gCPI and leaves Des and PathStr
    // untouched.
    if (!result && humanCurrent) {
        SoundPlayP(5);
        piece(gCPI).Ord = 1;
        if (water && m.Mis == 11)
            m.Mis = 1;
        PauseP(0.25f);
    }
    return result;
}

inline bool AiFindPathWaterF(int32_t mover, int32_t target) { return findPath(mover, target, true); }
inline bool AiFindPathLandF(int32_t mover, int32_t target) { return findPath(mover, target, false); }

} // namespace literal
