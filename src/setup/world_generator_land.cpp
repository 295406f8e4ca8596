/*
 * Grows the land masses by random walks over the all-water map. Each walk takes its length from a
 * kind drawn in a range set by the map's width, and starts on a square that BuildingMapUsedSpaceP
 * reports as neither Border nor an earlier start. On each square it stands on, the walk lays a
 * random land tile before BuildingMapNextSquareP picks the next step. Walks go on until LandSteps
 * reaches LandTarget, and the progress bar advances every LandTarget / rows steps; on the network
 * master each advance is also sent as a progress message.
 */
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_messages.h"
#include "platform/guard.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"

#include <algorithm>

namespace world_generator {

namespace {

// The range of the walk-kind draw: wider maps draw from more kinds, and the
// kinds above 21 are walks of exactly that length.
int32_t walkKindRange(int32_t columns)
{
    // Widths between the listed bands, such as 65, fall through to 16.
    if (columns >= 50 && columns <= 60)
        return 18;
    if (columns >= 70 && columns <= 90)
        return 19;
    if (columns >= 100 && columns <= 120)
        return 21;
    if (columns >= 130 && columns <= 170)
        return 31;
    if (columns >= 180 && columns <= 230)
        return 47;
    if (columns >= 240 && columns <= 300)
        return 80;
    return 16;
}

int32_t walkLength(int32_t kind)
{
    // Kind 12, for instance, is a walk of 30 steps; a range of 80 adds kinds 22 to 80, each its
    // own length.
    if (kind <= 5)
        return 6;
    if (kind <= 10)
        return 18;
    if (kind <= 13)
        return 30;
    if (kind <= 16)
        return 56;
    if (kind <= 18)
        return 88;
    if (kind == 19)
        return 126;
    if (kind == 20)
        return 170;
    if (kind == 21)
        return 266;
    return kind;
}

} // namespace

void mapLandMasses(ProgressBar& bar, WorldRoad road)
{
    LandSteps = 0;
    bar.label("Mapping The Land Masses");
    bar.setValue(0);
    // With LandTarget 2000 and 40 rows, k is 50 and the bar's maximum is 41.
    const int32_t k = LandTarget / gintMapRows;
    // With fewer steps than rows the bar keeps the digging's maximum and
    // does not move in this phase.
    if (k > 0)
        bar.setMax(LandTarget / k + 1);
    letEventsRun();

    const int32_t kindRange = walkKindRange(gintMapColumns);
    do {
        const int32_t length = walkLength(drawWhole(kindRange, 1));
        do {
            WalkSquare = drawWhole(TotalSquares, 1);
            BuildingMapUsedSpaceP(WalkSquare);
        } while (IsStartSquareUsed);
        for (int32_t step = 1; step <= length; ++step) {
            BuildingMapRandomLandTileP();
            BuildingMapUpdateTerrainArrayP(WalkSquare, LandTile);
            BuildingMapNextSquareP();
            WalkSquare += StepOffset;
            ++LandSteps;
            if (k > 0 && LandSteps % k == 0) {
                bar.advance();
                if (road == WorldRoad::NetworkMaster) {
                    std::string progress = masterProgressMessage(bar.max, bar.value, "Master is mapping the land masses");
                    DataOutP(progress);
                }
            }
            // A walk may be cut off here part-way; as the outer loop stops at LandTarget, the
            // world takes LandTarget or LandTarget + 1 steps in all.
            if (LandSteps > LandTarget)
                return;
        }
    } while (LandSteps < LandTarget);
}

} // namespace world_generator

void BuildingMapUsedSpaceP(int32_t square)
{
    guardP("BuildingMapUsedSpaceP", [square] {
        // Answer "free" unless proven used, so a failure here can never
        // keep the caller drawing start squares for ever.
        IsStartSquareUsed = false;
        if (piece(square).Typ == Typ::Border) {
            IsStartSquareUsed = true;
            return;
        }
        // The min keeps the scan of the taken entries inside the list even if the count runs ahead
        // of its size.
        const int32_t taken = std::min<int32_t>(StartSquareCount, static_cast<int32_t>(StartSquareList.size()));
        for (int32_t i = 1; i < taken; ++i) {
            if (StartSquareList[static_cast<size_t>(i)] == square) {
                IsStartSquareUsed = true;
                return;
            }
        }
        if (StartSquareList.size() <= static_cast<size_t>(StartSquareCount))
            StartSquareList.resize(static_cast<size_t>(StartSquareCount) + 1);
        StartSquareList[static_cast<size_t>(StartSquareCount)] = square;
        ++StartSquareCount;
        // The count moves on and the list grows by one, so entry StartSquareCount is again a free
        // slot: with count 3, the start goes to entry 3, the count becomes 4 and the list holds
        // entries 0 to 4.
        StartSquareList.resize(static_cast<size_t>(StartSquareCount) + 1);
    });
}

void BuildingMapNextSquareP()
{
    guardP("BuildingMapNextSquareP", [] {
        const int32_t columns = gintMapColumns;
        // The straight directions have 3 chances in 20 each, the diagonals 2.
        for (int draw = 1; draw <= 29; ++draw) {
            int32_t offset = 0;
            // Outcomes 16 and 20 take the default, up and right. With 60 columns, outcome 14 steps
            // +61, down and right.
            switch (world_generator::drawWhole(20, 1)) {
            case 1: case 5: case 9:
                offset = 1;
                break;
            case 2: case 6: case 10:
                offset = -1;
                break;
            case 3: case 7: case 11:
                offset = columns;
                break;
            case 4: case 8: case 12:
                offset = -columns;
                break;
            case 13: case 17:
                offset = columns - 1;
                break;
            case 14: case 18:
                offset = columns + 1;
                break;
            case 15: case 19:
                offset = -columns - 1;
                break;
            default:
                offset = -columns + 1;
                break;
            }
            const int32_t target = WalkSquare + offset;
            // Only the index range is checked, so from a row's last column a step of +1 lands on
            // the next row's first column.
            if (target >= 1 && target <= TotalSquares) {
                StepOffset = static_cast<int16_t>(offset);
                return;
            }
        }
        // When all 29 draws leave the map, the walk stays where it is for this step.
        StepOffset = 0;
    });
}
