// The computer's Submarines prey on big enemy ships; its Destroyers hunt
// submarines, guard the capital and their home city, and sail with their
// pack's Battleship.

#include "ai/ai_state.h"
#include "ai/behaviour_common.h"
#include "ai/behaviour_subs.h"
#include "ai/behaviours.h"
#include "ai/memory.h"
#include "ai/quick_paths.h"
#include "ai/random_squares.h"
#include "ai/repair.h"
#include "ai/searches.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "setup/setup_outputs.h"

#include <functional>
#include <initializer_list>

namespace {

bool isUnitIndex(int32_t index) { return index >= firstUnitIndex() && aiIsPieceIndex(index); }

bool onTopOfItsSquare(int32_t index) { return piece(piece(index).Loc).OcI == index; }

// Hunts the nearest human piece of the list that the test accepts; the
// first met among equals. True when one was set.
bool huntNearestIn(int32_t ship, const std::vector<int32_t>& listed,
                   const std::function<bool(int32_t)>& wanted)
{
    int32_t best = gintMapColumns;
    bool found = false;
    for (int32_t t : listed) {
        if (piece(t).Own != Own::Green)
            continue;
        const int32_t d = CheckDistanceF(ship, t);
        if (d < best && wanted(t)) {
            best = d;
            aiHunt(ship, t);
            found = true;
        }
    }
    return found;
}

bool huntNearby(int32_t ship, int16_t radius, const std::function<bool(int32_t)>& wanted)
{
    return huntNearestIn(ship, searchRadiusList(radius, ship), wanted);
}

// A free Submarine goes after the nearest big enemy ship anywhere on the
// map, unless it is too weak to fight; it starts every call with its orders
// cleared.
bool clearOrders(int32_t sub)
{
    AiClearUnitOrdersP(sub);
    return false;
}

bool repairWhenHalfStrength(int32_t sub)
{
    if (piece(sub).Str > GetMaxStrengthF(sub) / 2)
        return false;
    AiRepairUnitP(sub);
    return true;
}

bool bigShipAnywhere(int32_t sub)
{
    std::vector<int32_t> units;
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces && aiIsPieceIndex(i); ++i)
        units.push_back(i);
    return huntNearestIn(sub, units, [](int32_t t) {
        const PieceInfo& p = piece(t);
        return p.Alv && p.Cat == Cat::Sea && p.Typ >= Typ::Transport && p.Typ <= Typ::Battleship && onTopOfItsSquare(t);
    });
}

// A pack Submarine strikes troop ships at once and the nearest warship
// otherwise, first close by, then within the search radius.
bool packSubStrikes(int32_t sub, int16_t radius)
{
    int32_t best = gintMapColumns;
    bool found = false;
    for (int32_t t : searchRadiusList(radius, sub)) {
        const PieceInfo& p = piece(t);
        if (p.Own != Own::Green)
            continue;
        if (p.Typ == Typ::Transport || p.Typ == Typ::InvasionCraft) {
            aiHunt(sub, t);
            return true;
        }
        if (!aiIsOneOf(p.Typ, {Typ::Cruiser, Typ::AircraftCarrier, Typ::Battleship}))
            continue;
        const int32_t d = CheckDistanceF(sub, t);
        if (d < best) {
            best = d;
            aiHunt(sub, t);
            found = true;
        }
    }
    return found;
}

bool strikeClose(int32_t sub) { return packSubStrikes(sub, 2); }

bool strikeInSight(int32_t sub) { return packSubStrikes(sub, gintAiSearchRadius); }

// Damaged at sea: off to the nearest computer city, once.
bool repairTrip(int32_t sub)
{
    PieceInfo& p = piece(sub);
    if (piece(p.Loc).OcT == OcT::City || p.Str >= GetMaxStrengthF(sub))
        return false;
    if (p.Mis == Mis::Repair)
        return true;
    // With no city in reach it holds its square, still bound for repair.
    const int32_t city = AiFindClosestUnitF(sub, Own::Red, Typ::City, static_cast<int16_t>(gintMapColumns - 5), 0);
    p.Des = aiIsPieceIndex(city) ? piece(city).Loc : p.Loc;
    p.Mis = Mis::Repair;
    p.Ord = Ord::Destination;
    return true;
}

bool patrolFourSquares(int32_t sub)
{
    const int32_t square = AiFindRandomWaterSpaceF(sub, 4);
    if (square > 0)
        aiGoTo(sub, square);
    return true;
}

bool isHuman(int32_t index, uint8_t type)
{
    return aiIsPieceIndex(index) && piece(index).Alv && piece(index).Own == Own::Green && piece(index).Typ == type;
}

bool reachableByWater(int32_t destroyer, int32_t target) { return AiFindPathWaterQuicklyF(destroyer, target); }

// Troop carriers at sea: a Transport Chopper counts only over water.
bool invader(int32_t destroyer, int32_t t)
{
    const PieceInfo& p = piece(t);
    const bool carrier = p.Typ == Typ::Transport || p.Typ == Typ::InvasionCraft ||
                         (p.Typ == Typ::TransportChopper && piece(p.Loc).Typ == Typ::Water);
    return carrier && reachableByWater(destroyer, t);
}

// Each rule of the Destroyer's, in order; a rule returns true when it acted.
bool chaseGuiltySub(int32_t d)
{
    PieceInfo& p = piece(d);
    // Only while the sub lives: a sunk one's square means nothing.
    if (!aiIsPieceIndex(glngGuiltyNukeSub) || piece(glngGuiltyNukeSub).Typ != Typ::IcbmSub ||
        !piece(glngGuiltyNukeSub).Alv || p.Hnt != glngGuiltyNukeSub)
        return false;
    p.Des = piece(glngGuiltyNukeSub).Loc;
    return true;
}

bool keepChasing(int32_t d)
{
    PieceInfo& p = piece(d);
    if (!(isHuman(p.Hnt, Typ::Submarine) || isHuman(p.Hnt, Typ::IcbmSub)))
        return false;
    if (CheckDistanceF(d, p.Hnt) > 5 || !onTopOfItsSquare(p.Hnt))
        return false;
    p.Des = piece(p.Hnt).Loc;
    return true;
}

bool guardCapital(int32_t d)
{
    if (glngRedCapital == 0 || piece(d).Pat != glngRedCapital)
        return false;
    const int16_t radius = aiCapitalWatchRadius(gbytSkillLevel);
    const bool hunting = huntNearestIn(d, searchRadiusList(radius, glngRedCapital), [d](int32_t t) {
        return piece(t).Typ == Typ::IcbmSub && reachableByWater(d, t);
    });
    if (hunting) {
        const int32_t sub = piece(d).Hnt;
        if (CheckDistanceF(d, sub) <= 4)
            AiRecordAttackingSubsP(sub, piece(sub).Loc);
    }
    return hunting;
}

bool sonarIcbmSubs(int32_t d)
{
    return huntNearby(d, aiSonarRadius(gbytSkillLevel), [](int32_t t) { return piece(t).Typ == Typ::IcbmSub; });
}

bool invaders(int32_t d)
{
    return huntNearby(d, gintAiSearchRadius, [d](int32_t t) { return invader(d, t); });
}

bool sonarSubs(int32_t d)
{
    return huntNearby(d, aiSonarRadius(gbytSkillLevel), [](int32_t t) { return piece(t).Typ == Typ::Submarine; });
}

bool invadersNearACity(int32_t d)
{
    return huntNearby(d, 8, [d](int32_t t) {
        return invader(d, t) && AiFindClosestUnitF(t, Own::Red, Typ::City, 4, 0) > 0;
    });
}

bool destroyers(int32_t d)
{
    return huntNearby(d, gintAiSearchRadius, [](int32_t t) { return piece(t).Typ == Typ::Destroyer; });
}

bool weakerShips(int32_t d)
{
    const int32_t limit = piece(d).Str - 2;
    return huntNearby(d, static_cast<int16_t>(2 * gintAiSearchRadius), [limit](int32_t t) {
        const PieceInfo& p = piece(t);
        return (p.Typ == Typ::Destroyer || (p.Typ >= Typ::Transport && p.Typ <= Typ::Battleship)) && p.Str < limit;
    });
}

// Far from its home city it sails home and keeps that course until there;
// near it, it patrols 2 squares from where it stands.
bool homeCity(int32_t d)
{
    PieceInfo& p = piece(d);
    if (!aiIsPieceIndex(p.Pat) || piece(p.Pat).Typ != Typ::City || piece(p.Pat).Own != Own::Red)
        return false;
    const int32_t home = piece(p.Pat).Loc;
    const int16_t dd = CheckDistanceF(d, p.Pat);
    if (dd > 8 || (p.Des == home && p.Loc != home)) {
        aiGoTo(d, home);
        return true;
    }
    const int32_t square = AiFindRandomWaterSpaceF(d, 2);
    if (square <= 0)
        return false;
    aiGoTo(d, square);
    return true;
}

bool patrol(int32_t d)
{
    const int32_t square = AiFindRandomWaterSpaceF(d, 2);
    if (square > 0)
        aiGoTo(d, square);
    return true;
}

} // namespace

int16_t aiSonarRadius(uint8_t skill) { return static_cast<int16_t>(static_cast<int>(skill / 4.5) + 1); }

int16_t aiCapitalWatchRadius(uint8_t skill) { return static_cast<int16_t>(static_cast<int>((skill - 1) / 3.5) + 6); }

void AiUnitSubP(int32_t sub)
{
    const char* name = "AiUnitSubP";
    const bool packMember = guardF(name, false, [&] { return isUnitIndex(piece(sub).Pat); });
    // A step that fails is logged and the next one tried.
    if (packMember)
        aiFirstRuleThatActs(name, sub, {strikeClose, strikeInSight, repairTrip, aiFollowLeader, patrolFourSquares});
    else
        aiFirstRuleThatActs(name, sub, {clearOrders, repairWhenHalfStrength, bigShipAnywhere, aiRepairWhenDamaged});
}

void AiUnitDestroyerP(int32_t destroyer)
{
    aiFirstRuleThatActs("AiUnitDestroyerP", destroyer,
                        {chaseGuiltySub, keepChasing, guardCapital, sonarIcbmSubs, invaders, sonarSubs,
                         invadersNearACity, AiWasAnAttackingSubFoundF, destroyers, weakerShips, aiRepairWhenDamaged,
                         homeCity, aiFollowLeader, patrol});
}
