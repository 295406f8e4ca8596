// The computer's Battleships lead its packs: they raid enemy oil rigs when
// oil runs short and hunt what comes near. Its Aircraft Carriers and ICBM
// Subs sail with their Battleship; an ICBM Sub with a Nuclear Missile aboard
// carries it to the enemy capital's coast.

#include "ai/ai_state.h"
#include "ai/behaviour_common.h"
#include "ai/behaviours.h"
#include "ai/city_pairs.h"
#include "ai/counts.h"
#include "ai/memory.h"
#include "ai/quick_paths.h"
#include "ai/random_squares.h"
#include "ai/repair.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"

#include <initializer_list>

namespace {

bool patrolFourSquares(int32_t unit)
{
    const int32_t square = AiFindRandomWaterSpaceF(unit, 4);
    if (square > 0)
        aiGoTo(unit, square);
    return true;
}

bool anEmptyWaterOilSquareLeft()
{
    for (int32_t s = 1; s <= glngNumOfSquares && aiIsPieceIndex(s); ++s)
        if (piece(s).Typ == Typ::WaterOil && piece(s).OcT == OcT::Empty)
            return true;
    return false;
}

// Short of oil with no free Water Oil left to build on: take the enemy's
// nearest rig. Without a rig in reach the Battleship goes on to its other
// rules.
bool oilRaid(int32_t ship)
{
    if (AiOilSurplusF(Own::Red) >= 5 || anEmptyWaterOilSquareLeft())
        return false;
    const int32_t rig = AiFindClosestUnitF(ship, Own::Green, Typ::OilRig, gintMapColumns, 0);
    if (!aiIsPieceIndex(rig))
        return false;
    aiHunt(ship, rig);
    return true;
}

// The nearest enemy piece of the types within the search radius that the
// Battleship can reach by water; the first met among equals.
bool huntReachable(int32_t ship, std::initializer_list<uint8_t> types)
{
    int32_t best = gintMapColumns;
    bool found = false;
    for (int32_t t : searchRadiusList(gintAiSearchRadius, ship)) {
        const PieceInfo& p = piece(t);
        if (p.Own != Own::Green)
            continue;
        if (!aiIsOneOf(p.Typ, types))
            continue;
        const int32_t d = CheckDistanceF(ship, t);
        if (d < best && AiFindPathWaterQuicklyF(ship, t)) {
            best = d;
            aiHunt(ship, t);
            found = true;
        }
    }
    return found;
}

bool shipsAndChoppers(int32_t ship)
{
    return huntReachable(ship, {Typ::TransportChopper, Typ::Transport, Typ::InvasionCraft, Typ::AircraftCarrier});
}

bool landUnitsAndWarships(int32_t ship)
{
    return huntReachable(ship, {Typ::Infantry, Typ::Engineer, Typ::Artillery, Typ::LiteTank, Typ::HeavyTank,
                                Typ::Destroyer, Typ::Cruiser, Typ::Battleship});
}

bool structuresInSight(int32_t ship)
{
    return huntReachable(ship, {Typ::AirBase, Typ::OilRig, Typ::Patriot});
}

bool repairAtAQuarter(int32_t carrier)
{
    if (piece(carrier).Str > GetMaxStrengthF(carrier) / 4)
        return false;
    AiRepairUnitP(carrier);
    return true;
}

} // namespace

void AiUnitBattleshipP(int32_t battleship)
{
    aiFirstRuleThatActs("AiUnitBattleshipP", battleship,
                        {oilRaid, AiWasAnAttackingSubFoundF, shipsAndChoppers, landUnitsAndWarships, structuresInSight,
                         AiWasAStructureFoundF, aiRepairWhenDamaged, patrolFourSquares});
}

void AiUnitCarrierP(int32_t carrier)
{
    aiFirstRuleThatActs("AiUnitCarrierP", carrier, {repairAtAQuarter, aiFollowLeader, patrolFourSquares});
}

void AiUnitNukeSubP(int32_t sub)
{
    guardP("AiUnitNukeSubP", [&] {
        PieceInfo& p = piece(sub);
        const int32_t nuke = AiIsThisTypeInThisContainerF(Typ::NuclearMissile, sub);
        if (nuke >= glngFirstCityIndex + gbytTotNumOfCities && aiIsPieceIndex(glngGreenCapital)) {
            // The missile launches itself once a city lies next to the ship.
            p.Mis = Mis::Waiting;
            p.Ord = Ord::Destination;
            p.Hnt = glngGreenCapital;
            p.Des = AiFindWaterLandingSpotF(sub, glngGreenCapital);
            return;
        }
        if (cargoList(p.Cry).empty()) {
            if (piece(p.Loc).OcT == OcT::City) {
                p.Mis = Mis::Waiting;
                p.Ord = Ord::None;
                return;
            }
            p.Mis = Mis::None;
            p.Ord = Ord::Destination;
            const int32_t city = AiFindClosestUnitF(sub, Own::Red, Typ::City, gintMapColumns, 0);
            if (city >= glngFirstCityIndex && city < glngFirstCityIndex + gbytTotNumOfCities)
                p.Des = piece(city).Loc;
            return;
        }
        if (aiFollowLeader(sub))
            return;
        patrolFourSquares(sub);
    });
}
