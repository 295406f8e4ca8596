// The computer's fighting land units. Infantry and tanks leave their carrier
// once the city they were carried to is within a day's march, hunt the
// nearest enemy unit they can walk to, and go for repair when hurt.
// Artillery works from its range of two squares: it shells what stands
// exactly there, backs off from a city it is too close to, and otherwise
// guards the city it was bought for.

#include "ai/ai_state.h"
#include "ai/behaviour_common.h"
#include "ai/behaviours.h"
#include "ai/quick_paths.h"
#include "ai/random_squares.h"
#include "ai/repair.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

bool isHuman(int32_t index) { return piece(index).Own == Own::Green; }

// A carried unit drops off when its target city is within this day's reach
// and it can walk there (or the city is right beside it).
bool leavesCarrier(int32_t unit)
{
    const PieceInfo& p = piece(unit);
    if (p.Hnt < glngFirstCityIndex || !aiIsPieceIndex(p.Hnt))
        return false;
    if (CheckDistanceF(unit, p.Hnt) > p.Spd)
        return false;
    return CheckDistanceF(unit, p.Des) == 1 || AiFindPathLandQuicklyF(unit, p.Des);
}

// Hunts the nearest human piece of the types it can walk to; the first in
// search order wins a tie. The path test, the slow part, only runs for a
// piece nearer than the best so far.
bool huntNearest(int32_t unit, int16_t radius, std::initializer_list<uint8_t> types)
{
    const std::vector<int32_t> found = searchRadiusList(radius, unit);
    int16_t best = gintMapColumns;
    bool hunting = false;
    for (int32_t t : found) {
        if (!isHuman(t) || !aiIsOneOf(piece(t).Typ, types))
            continue;
        const int16_t d = CheckDistanceF(unit, t);
        if (d < best && AiFindPathLandQuicklyF(unit, t)) {
            best = d;
            aiHunt(unit, t);
            hunting = true;
        }
    }
    return hunting;
}

void fightingLandUnit(int32_t unit, std::initializer_list<uint8_t> targets, int16_t repairBelow, bool huntsSpies)
{
    PieceInfo& p = piece(unit);
    if (p.Mis == Mis::HullUp) {
        if (leavesCarrier(unit)) {
            p.Mis = Mis::Hunt;
            p.Ord = Ord::Destination;
            p.Des = piece(p.Hnt).Loc;
        }
        return;
    }
    // A unit with standing orders from an earlier decision, or one riding
    // without a drop target, keeps them.
    if (p.Mis != Mis::None || p.Cry != "A")
        return;
    if (huntNearest(unit, gintAiSearchRadius, targets))
        return;
    if (huntsSpies && huntNearest(unit, gintAiSearchRadius, {Typ::Spy}))
        return;
    if (piece(unit).Str < repairBelow)
        AiRepairUnitP(unit);
}

bool isLandTerrain(uint8_t type)
{
    return (type >= Typ::Clear && type <= Typ::Wasteland) || type == Typ::LandOil;
}

// An empty land square beside the gun and exactly its range from the city;
// 0 when none.
int32_t firingPositionFrom(int32_t artillery, int32_t city)
{
    SearchTerrainRadiusP(1, artillery);
    const int32_t count =
        std::min<int32_t>(glngSearchResultCount, static_cast<int32_t>(glngSearchResults.size()) - 1);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t square = glngSearchResults[static_cast<size_t>(i)];
        const PieceInfo& s = piece(square);
        if (isLandTerrain(s.Typ) && s.OcT == OcT::Empty && CheckDistanceF(square, city) == 2)
            return square;
    }
    return 0;
}

enum class Aim { Nothing, Hunting, Repositioned };

// The nearest human target of the types the gun can walk to; one that is
// too close is backed away from instead.
Aim aimFurtherOut(int32_t artillery, int16_t radius, std::initializer_list<uint8_t> types)
{
    const std::vector<int32_t> found = searchRadiusList(radius, artillery);
    int16_t best = gintMapColumns;
    bool hunting = false;
    for (int32_t t : found) {
        if (!isHuman(t) || !aiIsOneOf(piece(t).Typ, types))
            continue;
        const int16_t d = CheckDistanceF(artillery, t);
        if (d >= best)
            continue;
        if (d == 1) {
            const int32_t square = firingPositionFrom(artillery, t);
            if (square != 0) {
                aiGoTo(artillery, square);
                return Aim::Repositioned;
            }
            continue;
        }
        if (AiFindPathLandQuicklyF(artillery, t)) {
            best = d;
            aiHunt(artillery, t);
            hunting = true;
        }
    }
    return hunting ? Aim::Hunting : Aim::Nothing;
}

// The first human piece of the types exactly at range, in search order.
bool shootsAt(int32_t artillery, const std::vector<int32_t>& found, std::initializer_list<uint8_t> types)
{
    for (int32_t t : found)
        if (isHuman(t) && aiIsOneOf(piece(t).Typ, types) && CheckDistanceF(artillery, t) == 2) {
            aiHunt(artillery, t);
            return true;
        }
    return false;
}

// Cities first, then structures, then land units, then aircraft and ships.
bool shootsAtRange(int32_t artillery)
{
    const std::vector<int32_t> found = searchRadiusList(2, artillery);
    return shootsAt(artillery, found, {Typ::City}) ||
           shootsAt(artillery, found, {Typ::AirBase, Typ::OilRig, Typ::Patriot}) ||
           shootsAt(artillery, found, {Typ::Infantry, Typ::Engineer, Typ::Artillery, Typ::LiteTank, Typ::HeavyTank}) ||
           shootsAt(artillery, found,
                    {Typ::Fighter, Typ::Bomber, Typ::HeavyBomber, Typ::TransportChopper, Typ::Appache, Typ::Destroyer,
                     Typ::Transport, Typ::InvasionCraft, Typ::Cruiser, Typ::AircraftCarrier, Typ::Battleship});
}

bool isComputerCity(int32_t index)
{
    return aiIsPieceIndex(index) && piece(index).Typ == Typ::City && piece(index).Own == Own::Red;
}

} // namespace

void AiUnitInfantryP(int32_t unit)
{
    guardP("AiUnitInfantryP", [&] { fightingLandUnit(unit, {Typ::Infantry, Typ::Engineer}, 2, true); });
}

void AiUnitLiteTankP(int32_t unit)
{
    guardP("AiUnitLiteTankP", [&] {
        fightingLandUnit(unit, {Typ::Infantry, Typ::Engineer, Typ::Artillery, Typ::LiteTank, Typ::HeavyTank}, 4,
                         false);
    });
}

void AiUnitHeavyTankP(int32_t unit)
{
    guardP("AiUnitHeavyTankP", [&] {
        fightingLandUnit(unit,
                         {Typ::Infantry, Typ::Engineer, Typ::Artillery, Typ::LiteTank, Typ::HeavyTank,
                          Typ::TransportChopper, Typ::Transport, Typ::InvasionCraft},
                         6, false);
    });
}

void AiUnitArtilleryP(int32_t unit)
{
    guardP("AiUnitArtilleryP", [&] {
        if (shootsAtRange(unit))
            return;
        if (aimFurtherOut(unit, static_cast<int16_t>(2 * gintAiSearchRadius), {Typ::City}) != Aim::Nothing)
            return;
        if (aimFurtherOut(unit, gintAiSearchRadius,
                          {Typ::Infantry, Typ::Engineer, Typ::Artillery, Typ::LiteTank, Typ::HeavyTank, Typ::Fighter,
                           Typ::Bomber, Typ::HeavyBomber, Typ::TransportChopper, Typ::Appache, Typ::Destroyer,
                           Typ::Transport, Typ::InvasionCraft, Typ::Cruiser, Typ::AircraftCarrier,
                           Typ::Battleship, Typ::City, Typ::AirBase, Typ::OilRig, Typ::Patriot}) != Aim::Nothing)
            return;
        PieceInfo& p = piece(unit);
        if (p.Cry == "A" && p.Str < 3) {
            AiRepairUnitP(unit);
            return;
        }
        if (!isComputerCity(p.Pat))
            return;
        const int32_t square = AiFindRandomLandSpaceF(unit, 1);
        if (square > 0 && square < glngFirstCityIndex)
            aiGoTo(unit, square);
    });
}
