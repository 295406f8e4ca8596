#pragma once
// What the computer's unit behaviours share: a private copy of a
// neighbourhood search, the orders a hunt, a trip or a repair writes, the
// test for a pack's leader, and the running of a behaviour's rules in order.
// Only the unit's own record changes.

#include <cstdint>
#include <initializer_list>
#include <vector>

// Whether the type is one of the list.
bool aiIsOneOf(uint8_t type, std::initializer_list<uint8_t> types);
// Whether the index names a piece of the array (0 never does).
bool aiIsPieceIndex(int32_t index);
// Mission Hunt, the target hunted, orders Destination to the target's square.
void aiHunt(int32_t unit, int32_t target);
// Mission None, nothing hunted, orders Destination to the square.
void aiGoTo(int32_t unit, int32_t square);
// Whether the piece is a computer Battleship, the leader of a pack.
bool aiIsComputerBattleship(int32_t index);
// Mission None, orders Destination to the leader's square, the hunt kept;
// false (nothing written) when Pat names no computer Battleship.
bool aiFollowLeader(int32_t unit);
// Sends a unit below its full strength to repair; false (nothing done) at
// full strength.
bool aiRepairWhenDamaged(int32_t unit);
// Runs the rules in order until one acts (returns true); a rule that fails
// is logged under the behaviour's name and the next one tried.
using AiRule = bool (*)(int32_t unit);
void aiFirstRuleThatActs(const char* behaviour, int32_t unit, std::initializer_list<AiRule> rules);
