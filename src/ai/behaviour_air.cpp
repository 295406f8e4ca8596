// The computer's Fighters, Bombers and Heavy Bombers: each call picks one
// task by a fixed order of preference and writes it into the plane's record.

#include "ai/ai_state.h"
#include "ai/behaviour_common.h"
#include "ai/behaviours.h"
#include "ai/counts.h"
#include "ai/memory.h"
#include "ai/purchase_terms.h"
#include "ai/random_squares.h"
#include "ai/repair.h"
#include "ai/searches.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <functional>
#include <initializer_list>

namespace {

using Filter = std::function<bool(const PieceInfo&, int32_t)>;

// Hunts the nearest human piece within radius that passes the filter and
// lies nearer than best; among equals the first met. True when one was set.
bool huntNearest(int32_t unit, int16_t radius, int32_t best, const Filter& wanted)
{
    bool found = false;
    for (int32_t t : searchRadiusList(radius, unit)) {
        const PieceInfo& target = piece(t);
        if (target.Own != Own::Green)
            continue;
        const int32_t d = CheckDistanceF(unit, t);
        if (d < best && wanted(target, t)) {
            best = d;
            aiHunt(unit, t);
            found = true;
        }
    }
    return found;
}

Filter ofTypes(std::initializer_list<uint8_t> types)
{
    std::vector<uint8_t> list(types);
    return [list](const PieceInfo& p, int32_t) {
        for (uint8_t t : list)
            if (t == p.Typ)
                return true;
        return false;
    };
}

// A home is any piece still alive: a home the enemy took stays the home.
void keepHome(int32_t unit, int16_t searchDistance)
{
    PieceInfo& p = piece(unit);
    if (!aiIsPieceIndex(p.Pat) || !piece(p.Pat).Alv)
        p.Pat = AiFindClosestUnitF(unit, Own::Red, Typ::City, searchDistance, 0);
}

// Something that threatens a computer city: it stands within 4 squares of
// one it can get to.
bool threatensACity(int32_t target)
{
    return AiFindClosestUnitF(target, Own::Red, Typ::City, 4, 0) > 0;
}

// The nearest human city within the search radius whose most expensive
// unit costs at least the threshold.
bool huntValuableCity(int32_t unit, double threshold)
{
    glngAiCandidates.assign(1, 0);
    glngAiCandidateCount = 0;
    for (int32_t t : searchRadiusList(gintAiSearchRadius, unit)) {
        if (piece(t).Typ == Typ::City && piece(t).Own == Own::Green) {
            glngAiCandidates.push_back(t);
            ++glngAiCandidateCount;
        }
    }
    if (glngAiCandidateCount == 0)
        return false;
    ShellSortP(unit);
    const std::vector<int32_t> sorted(glngAiCandidates.begin() + 1, glngAiCandidates.end());
    for (int32_t city : sorted) {
        if (static_cast<double>(AiCostOfMostExpensiveUnitHereF(city)) >= threshold) {
            aiHunt(unit, city);
            return true;
        }
    }
    return false;
}

// Away from home: home when the fuel reaches, else the nearest computer
// city within the fuel, else a last attack on anything but the excluded
// types (a target exactly at the fuel distance counts), else toward the
// enemy's capital. At home: repair when weak, else a patrol point.
void returnOrPatrol(int32_t unit, std::initializer_list<uint8_t> excluded)
{
    PieceInfo& p = piece(unit);
    const bool hasHome = aiIsPieceIndex(p.Pat);
    if (!hasHome || p.Loc != piece(p.Pat).Loc) {
        if (hasHome && AiIsThereEnoughFuelF(unit, p.Pat)) {
            aiGoTo(unit, piece(p.Pat).Loc);
            return;
        }
        const int32_t city = AiFindClosestUnitF(unit, Own::Red, Typ::City, p.Fue, 0);
        if (city > 0) {
            aiGoTo(unit, piece(city).Loc);
            return;
        }
        std::vector<uint8_t> skip(excluded);
        const Filter anyButExcluded = [skip](const PieceInfo& t, int32_t) {
            for (uint8_t s : skip)
                if (s == t.Typ)
                    return false;
            return true;
        };
        if (huntNearest(unit, p.Fue, p.Fue + 1, anyButExcluded))
            return;
        if (aiIsPieceIndex(glngGreenCapital))
            aiGoTo(unit, piece(glngGreenCapital).Loc);
        return;
    }
    if (p.Str < 3) {
        AiRepairUnitP(unit);
        return;
    }
    const int32_t square = AiFindRandomSpaceF(unit, static_cast<int16_t>(p.Spd / 2));
    if (square > 0)
        aiGoTo(unit, square);
}

// The order both Fighters and Bombers decide by; the Fighter also goes
// after Heavy Bombers and enemy planes, sets a higher price on a city worth
// striking, and attacks more kinds of units.
void fighterOrBomber(int32_t unit, bool fighter)
{
    keepHome(unit, fighter ? 27 : 24);
    const PieceInfo& p = piece(unit);
    const int16_t r = gintAiSearchRadius;
    const Filter threat = [](const PieceInfo& t, int32_t index) {
        return aiIsOneOf(t.Typ, {Typ::Artillery, Typ::LiteTank, Typ::HeavyTank, Typ::TransportChopper, Typ::Transport,
                               Typ::InvasionCraft}) &&
               threatensACity(index);
    };
    if (huntNearest(unit, p.Fue, p.Fue, threat))
        return;
    if (huntNearest(unit, r, p.Fue, ofTypes({Typ::TransportChopper, Typ::Transport, Typ::InvasionCraft})))
        return;
    if (AiWasAnAttackingSubFoundF(unit))
        return;
    if (fighter) {
        if (huntNearest(unit, r, p.Fue, ofTypes({Typ::HeavyBomber})))
            return;
        if (huntNearest(unit, static_cast<int16_t>(2 * r), p.Fue, ofTypes({Typ::Fighter, Typ::Bomber})))
            return;
    }
    if (huntValuableCity(unit, fighter ? 2 * aiScaled(925) : aiScaled(925)))
        return;
    const Filter others = fighter ? ofTypes({Typ::Infantry, Typ::Engineer, Typ::Fighter, Typ::Bomber, Typ::HeavyBomber,
                                             Typ::TransportChopper, Typ::Appache, Typ::TacticalMissile,
                                             Typ::NuclearMissile})
                                  : ofTypes({Typ::Infantry, Typ::Engineer, Typ::Bomber, Typ::HeavyBomber, Typ::Appache,
                                             Typ::TacticalMissile});
    if (huntNearest(unit, r, p.Fue, others))
        return;
    const int16_t weakest = fighter ? 4 : 6;
    const Filter weakShip = [weakest](const PieceInfo& t, int32_t) {
        return t.Str <= weakest && aiIsOneOf(t.Typ, {Typ::Destroyer, Typ::Transport, Typ::InvasionCraft, Typ::Cruiser,
                                                   Typ::AircraftCarrier, Typ::Battleship});
    };
    if (huntNearest(unit, static_cast<int16_t>(2 * r), p.Fue, weakShip))
        return;
    if (fighter)
        returnOrPatrol(unit, {Typ::Spy, Typ::Submarine, Typ::IcbmSub, Typ::Mine});
    else
        returnOrPatrol(unit, {Typ::Spy, Typ::NuclearMissile, Typ::Submarine, Typ::IcbmSub, Typ::Mine});
}

bool isCityPieceIndex(int32_t index)
{
    return index >= glngFirstCityIndex && index < glngFirstCityIndex + glngTotNumOfPieces && aiIsPieceIndex(index);
}

} // namespace

void AiUnitFighterP(int32_t unit)
{
    guardP("AiUnitFighterP", [&] { fighterOrBomber(unit, true); });
}

void AiUnitBomberP(int32_t unit)
{
    guardP("AiUnitBomberP", [&] { fighterOrBomber(unit, false); });
}

// A Heavy Bomber strikes cities: it keeps a city while it still earns,
// else draws a new one within its movement, then within its fuel less the
// way back; failing that it goes after foot soldiers, or home.
void AiUnitHeavyBomberP(int32_t unit)
{
    guardP("AiUnitHeavyBomberP", [&] {
        PieceInfo& p = piece(unit);
        if (aiIsPieceIndex(p.Hnt)) {
            const PieceInfo& target = piece(p.Hnt);
            if (target.Typ == Typ::City && target.Own == Own::Green && target.Val > 0) {
                p.Mis = Mis::Hunt;
                p.Ord = Ord::Destination;
                p.Des = target.Loc;
                return;
            }
        }
        int32_t city = AiFindRandomUnitF(unit, Own::Green, Typ::City, p.Spd);
        if (city < glngFirstCityIndex)
            city = AiFindRandomUnitF(unit, Own::Green, Typ::City, static_cast<int16_t>(p.Fue - 4));
        if (isCityPieceIndex(city)) {
            aiHunt(unit, city);
            return;
        }
        if (huntNearest(unit, gintAiSearchRadius, p.Fue, ofTypes({Typ::Infantry, Typ::Engineer})))
            return;
        const int32_t top = piece(p.Loc).OcI;
        if (aiIsPieceIndex(top) && piece(top).Typ == Typ::City)
            return;
        const int32_t home = AiFindClosestUnitF(unit, Own::Red, Typ::City, p.Fue, 0);
        if (isCityPieceIndex(home))
            aiGoTo(unit, piece(home).Loc);
    });
}
