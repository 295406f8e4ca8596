/*
 * Sends a damaged computer unit to the nearest computer city it can reach, or mends it by one
 * strength point when it already stands in a city with its full movement unspent.
 */
#include "ai/repair.h"

#include "ai/quick_paths.h"
#include "ai/searches.h"
#include "display/sounds.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"

namespace {

constexpr int16_t repairSound = 11;

} // namespace

void AiRepairUnitP(int32_t unit)
{
    guardP("AiRepairUnitP", [&] {
        PieceInfo& p = piece(unit);
        if (piece(p.Loc).OcT != OcT::City) {
            const int32_t city = AiFindClosestUnitF(unit, Own::Red, Typ::City, gintMapColumns, 0);
            if (!isCityIndex(city))
                return;
            // Only land and sea units need a path; other units head straight for the city's
            // square.
            if (p.Cat == Cat::Land && !AiFindPathLandQuicklyF(unit, city))
                return;
            if (p.Cat == Cat::Sea && !AiFindPathWaterQuicklyF(unit, city))
                return;
            p.Mis = Mis::Repair;
            p.Ord = Ord::Destination;
            p.Hnt = 0;
            p.Des = piece(city).Loc;
            return;
        }
        // A unit that has already moved today mends tomorrow.
        if (p.Spd < GetMaxSpeedF(unit))
            return;
        p.Spd = 0;
        if (p.Str < GetMaxStrengthF(unit))
            ++p.Str;
        SoundPlayP(repairSound);
    });
}
