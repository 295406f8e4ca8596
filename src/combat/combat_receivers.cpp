#include "combat/combat_receivers.h"

#include "combat/attack_resolve.h"
#include "combat/attack_test.h"
#include "combat/invisibility.h"
#include "display/scrolling.h"
#include "model/names.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "turns/turn_state.h"

namespace {

using namespace datain;

// Every hit number an attack test can give: a table digit of 1 to 9 moved by
// the experience floor and the cover of rough ground, or 99 for a missile
// sent at a Patriot battery.
bool isPossibleHitNumber(int64_t n) { return (n >= 1 && n <= 11) || n == 99; }

// No unit's range is more than 2 squares.
constexpr int64_t kLongestRange = 2;

} // namespace

void receiveAttackResult(const Fields& f)
{
    f.requireLength(16);
    const auto attacker = static_cast<int32_t>(f.number(1, 5, firstUnitIndex(), lastIndex(), "attacker"));
    const auto defender = static_cast<int32_t>(f.number(6, 5, glngFirstCityIndex, lastIndex(), "defender"));
    const auto roll = static_cast<uint8_t>(f.number(11, 2, 1, 10, "roll"));
    const int64_t hitNumber = f.number(13, 2, 0, 99, "hit number");
    if (!isPossibleHitNumber(hitNumber))
        f.fail("hit number out of range");
    const bool bombing = f.number(15, 1, 0, 1, "bombing flag") == 1;
    const auto distance = static_cast<int16_t>(f.number(16, 1, 1, kLongestRange, "distance"));
    if (attacker == defender || !piece(attacker).Alv || !piece(defender).Alv)
        f.fail("no such fight here");

    gCPI = attacker;
    glngTargetPiece = defender;
    if (piece(defender).Own == GetPlayerNumberF())
        ScrollMapToLocationP(0, 0, defender);
    gbytRemoteDiceRoll = roll;
    gintHitNumber = static_cast<int16_t>(hitNumber);
    gbolIsRemoteAction = true;
    AttackResolveP(true, bombing, distance);
    gbolIsRemoteAction = false;
}

void receiveMovedPieceSighting(const Fields& f)
{
    f.requireLength(5);
    const auto moved = static_cast<int32_t>(f.number(1, 5, firstUnitIndex(), lastIndex(), "piece"));
    if (!piece(moved).Alv)
        f.fail("piece not alive here");
    gCPI = moved;
    InvisibilityRemoteP(moved);
}

void receiveDarknessRemoved(const Fields& f)
{
    f.requireLength(5);
    const auto square = static_cast<int32_t>(f.number(1, 5, 1, squareCount(), "square"));
    // Only the other player's view of the square changes here.
    piece(square).Ord = View::Explored;
}
