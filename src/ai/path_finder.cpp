#include "ai/path_finder.h"

#include "ai/path_state.h"
#include "ai/path_walk.h"
#include "ai/water_regions.h"
#include "display/sounds.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"

#include <cstdio>
#include <string>

namespace {

constexpr size_t kGroup = 5;
constexpr int16_t kErrorSound = 5;

bool isOnePlayer() { return gbytGameType == GameType::OnePlayer; }

// The current piece is the human's in a one-player game, or the game has two humans.
bool currentPieceIsHumans() { return !isOnePlayer() || piece(gCPI).Own == Own::Green; }

// The number in a five-digit group of a path cache, or 0 when the group is
// not a square of this map (a damaged cache is simply not used).
int32_t cachedSquare(const std::string& path, size_t group)
{
    int32_t value = 0;
    for (size_t i = group * kGroup; i < group * kGroup + kGroup; ++i) {
        const char ch = path[i];
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return isOnMap(value) ? value : 0;
}

void setNextSquare(int32_t square)
{
    const RowCol rc = rowColOfSquare(square);
    gintNextRow = checkedNarrow<int16_t>(rc.row);
    gintNextCol = checkedNarrow<int16_t>(rc.col);
}

// Follows the mover's cached path when it still leads next to the target and
// the mover stands on it; otherwise clears it.
bool followCachedPath(PieceInfo& mover, int32_t target)
{
    std::string& path = mover.PathStr;
    if (path.empty())
        return false;
    const size_t groups = path.size() / kGroup;
    const int32_t last = groups > 0 && path.size() % kGroup == 0 ? cachedSquare(path, groups - 1) : 0;
    if (last != 0 && CheckDistanceF(last, target) <= 1) {
        for (size_t k = 0; k + 1 < groups; ++k) {
            if (cachedSquare(path, k) == mover.Loc) {
                const int32_t next = cachedSquare(path, k + 1);
                if (next == 0)
                    break;
                setNextSquare(next);
                return true;
            }
        }
    }
    path.clear();
    return false;
}

std::string pathText(const std::vector<int32_t>& squares, size_t count)
{
    std::string text;
    char group[16];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(group, sizeof group, "%05d", static_cast<int>(squares[i]));
        text += group;
    }
    return text;
}

bool findPath(int32_t mover, int32_t target, bool water)
{
    PieceInfo& m = piece(mover);
    const int32_t t = piece(target).Loc;
    const int32_t s = m.Loc;
    glngPathSquares.assign({0, s});
    glngPathSquareCount = 1;
    glngDeadEndSquares.assign(1, 0);
    glngDeadEndCount = 0;
    glngFoundPathSquares.assign({0, s});
    glngFoundPathCount = 1;

    // No target (0) has no square around it either.
    if (!isOnMap(t) || !targetHasNeighbourFor(target, water)) {
        const bool humanInOnePlayer = isOnePlayer() && m.Own == Own::Green;
        if (humanInOnePlayer || !isOnePlayer()) {
            SoundPlayP(kErrorSound);
            PauseP(0.25f);
            // Events ran in the pause: read the record afresh.
            PieceInfo& stopped = piece(mover);
            stopped.Ord = Ord::None;
            if (water && stopped.Mis == Mis::RemoveDarkness)
                stopped.Mis = Mis::None;
            stopped.PathStr.clear();
            if (humanInOnePlayer)
                stopped.Des = stopped.Loc;
        }
        return false;
    }

    const int16_t d = CheckDistanceF(s, t);
    int32_t limit = searchLimitMs(d, 10000, 30000);
    if (water && currentPieceIsHumans())
        limit /= 2;
    glngPathStartTime = GetTickCount();
    if (d == 1)
        return false;
    if (followCachedPath(m, target))
        return true;

    // A target in another sea fails as the walk would, without the walk.
    bool found = false;
    if (!water || waterRouteMayExist(s, t, m.Own)) {
        ThinkingCursorP();
        found = walkTowardTarget(s, t, m.Own, water ? WalkTerrain::Water : WalkTerrain::Land, limit, true) ==
                WalkEnd::Reached;
        if (found) {
            const std::vector<int32_t> path = traceBackFoundPath(s);
            // The computer's Artillery keeps only its next square, so it looks
            // again at every step.
            const bool firstOnly = !water && isOnePlayer() && m.Typ == Typ::Artillery && m.Own == Own::Red;
            m.PathStr = pathText(path, firstOnly ? 1 : path.size());
            setNextSquare(path.front());
        }
        showDefaultPointer();
    }
    if (!found && currentPieceIsHumans()) {
        SoundPlayP(kErrorSound);
        piece(gCPI).Ord = Ord::None;
        if (water && m.Mis == Mis::RemoveDarkness)
            m.Mis = Mis::None;
        PauseP(0.25f);
    }
    return found;
}

// A search that fails on an error still gives the pointer back.
bool findPathRestoringPointer(int32_t mover, int32_t target, bool water)
{
    try {
        return findPath(mover, target, water);
    } catch (...) {
        showDefaultPointer();
        throw;
    }
}

} // namespace

bool AiFindPathWaterF(int32_t mover, int32_t target)
{
    return guardF("AiFindPathWaterF", false, [&] { return findPathRestoringPointer(mover, target, true); });
}

bool AiFindPathLandF(int32_t mover, int32_t target)
{
    return guardF("AiFindPathLandF", false, [&] { return findPathRestoringPointer(mover, target, false); });
}

int32_t AiAvoidTrafficJamF(int32_t unit)
{
    return guardF("AiAvoidTrafficJamF", int32_t{0}, [&] {
        const PieceInfo& p = piece(unit);
        const int32_t own = AiLongDistanceF(unit, p.Des);
        int32_t result = 0;
        forEachSquareInBox(1, unit, [&](int32_t sq) {
            if (sq == p.Loc)
                return;
            const PieceInfo& square = piece(sq);
            if (piece(square.OcI).Own == Own::Red && square.OcT != OcT::City)
                return;
            if (!isLandTerrain(square.Typ))
                return;
            // The bound stays at the unit's own distance: the last
            // qualifying square in scan order wins.
            if (AiLongDistanceF(sq, p.Des) <= own)
                result = sq;
        });
        return result;
    });
}
