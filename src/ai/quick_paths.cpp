#include "ai/quick_paths.h"

#include "ai/path_state.h"
#include "ai/path_walk.h"
#include "ai/water_regions.h"
#include "display/map_display.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"

namespace {

void startVisitedList(int32_t start)
{
    glngPathSquares.assign({0, start});
    glngPathSquareCount = 1;
    glngDeadEndSquares.assign(1, 0);
    glngDeadEndCount = 0;
}

// The visited list kept to its first entry once the answer is known.
void shrinkVisitedList()
{
    glngPathSquares.resize(2);
    glngPathSquareCount = 1;
}

// In the map maker the check of a whole map runs many long searches: the info
// bar says so.
void announceMapCheck()
{
    mapDisplay().setInfoBarBackground(255, 0, 0);
    PauseP(0.5f);
    mapDisplay().setInfoBarBackground(255, 255, 255);
    infoBarText = "Checking paths.  This may take up to 1 minute.";
    mapDisplay().infoBarChanged();
    mapDisplay().refreshWindow();
}

// The walk under the thinking pointer, which is the arrow again however the
// walk ends.
bool walkQuickly(int32_t mover, int32_t t, WalkTerrain terrain, int32_t limit)
{
    bool reached = false;
    try {
        ThinkingCursorP();
        reached = walkTowardTarget(piece(mover).Loc, t, piece(mover).Own, terrain, limit, false) == WalkEnd::Reached;
    } catch (...) {
        showDefaultPointer();
        throw;
    }
    showDefaultPointer();
    return reached;
}

} // namespace

bool AiFindPathWaterQuicklyF(int32_t mover, int32_t target)
{
    return guardF("AiFindPathWaterQuicklyF", false, [&] {
        const int32_t t = piece(target).Loc;
        const int32_t s = piece(mover).Loc;
        if (!isOnMap(t))
            return false;
        startVisitedList(s);
        if (CheckDistanceF(s, t) == 1) {
            shrinkVisitedList();
            return true;
        }
        if (!targetHasNeighbourFor(target, true)) {
            shrinkVisitedList();
            return false;
        }
        int32_t limit = searchLimitMs(CheckDistanceF(s, t), 10000, 15000);
        if (gbytGameType == GameType::MapMaker) {
            announceMapCheck();
            limit = 60000;
        }
        glngPathStartTime = GetTickCount();
        // A target in another sea is answered without the walk.
        const bool reached = waterRouteMayExist(s, t, piece(mover).Own) &&
                             walkQuickly(mover, t, WalkTerrain::Water, limit);
        shrinkVisitedList();
        return reached;
    });
}

bool AiFindPathLandQuicklyF(int32_t mover, int32_t target)
{
    return guardF("AiFindPathLandQuicklyF", false, [&] {
        const int32_t t = piece(target).Loc;
        const int32_t s = piece(mover).Loc;
        if (!isOnMap(t))
            return false;
        startVisitedList(s);
        // The land test asks for land around the target first, so a mover
        // next to a target in the sea is not "there".
        if (!targetHasNeighbourFor(target, false))
            return false;
        const int16_t d = CheckDistanceF(s, t);
        const int32_t limit = searchLimitMs(d, 10000, 15000);
        glngPathStartTime = GetTickCount();
        if (d == 1)
            return true;
        return walkQuickly(mover, t, WalkTerrain::EmptyLand, limit);
    });
}
