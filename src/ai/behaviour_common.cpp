/*
 * Small helpers that the unit behaviours share: index checks, the orders for a hunt or a trip,
 * following a Battleship leader, repair, and running a list of rules in order.
 */
#include "ai/behaviour_common.h"

#include "ai/repair.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"

#include <algorithm>

bool aiIsOneOf(uint8_t type, std::initializer_list<uint8_t> types)
{
    for (uint8_t t : types)
        if (t == type)
            return true;
    return false;
}

// The index must fall inside Gpiece. Index 0 is never a piece.
bool aiIsPieceIndex(int32_t index) { return index > 0 && index < static_cast<int32_t>(Gpiece.size()); }

void aiHunt(int32_t unit, int32_t target)
{
    PieceInfo& p = piece(unit);
    p.Mis = Mis::Hunt;
    p.Hnt = target;
    p.Ord = Ord::Destination;
    // The destination is the target's square at the moment of the call, so calling this again aims
    // at the target's new square.
    p.Des = piece(target).Loc;
}

void aiGoTo(int32_t unit, int32_t square)
{
    PieceInfo& p = piece(unit);
    p.Mis = Mis::None;
    // Clearing Hnt stops any earlier hunt.
    p.Hnt = 0;
    p.Ord = Ord::Destination;
    p.Des = square;
}

bool aiIsComputerBattleship(int32_t index)
{
    return aiIsPieceIndex(index) && piece(index).Typ == Typ::Battleship && piece(index).Own == Own::Red &&
           piece(index).Alv;
}

bool aiFollowLeader(int32_t unit)
{
    PieceInfo& p = piece(unit);
    if (!aiIsComputerBattleship(p.Pat))
        return false;
    p.Mis = Mis::None;
    p.Ord = Ord::Destination;
    p.Des = piece(p.Pat).Loc;
    return true;
}

void aiFirstRuleThatActs(const char* behaviour, int32_t unit, std::initializer_list<AiRule> rules)
{
    for (const AiRule rule : rules)
        if (guardF(behaviour, false, [&] { return rule(unit); }))
            return;
}

bool aiRepairWhenDamaged(int32_t unit)
{
    if (piece(unit).Str >= GetMaxStrengthF(unit))
        return false;
    AiRepairUnitP(unit);
    return true;
}
