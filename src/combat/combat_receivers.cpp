/*
 * Replays the other machine's attack, moved-piece sighting and explored-square messages on this
 * side. Each receiver first reads its fixed-width numeric fields and checks them against this
 * world, failing the message before any state changes. Only then does it set the shared globals
 * the common code reads, such as gCPI and glngTargetPiece, and it raises gbolIsRemoteAction just
 * around the shared attack resolution or sighting call.
 */
#include "combat/combat_receivers.h"

#include "combat/attack_resolve.h"
#include "combat/attack_test.h"
#include "combat/invisibility.h"
#include "display/scrolling.h"
#include "model/geometry.h"
#include "model/names.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "turns/turn_state.h"

namespace {

using namespace datain;

// No unit's range is more than 2 squares.
constexpr int64_t kLongestRange = 2;

} // namespace

void centreOnTargetWhenOurs(int32_t target)
{
    if (piece(target).Own == GetPlayerNumberF())
        ScrollMapToLocationP(0, 0, target);
}

void receiveAttackResult(const Fields& f)
{
    f.requireLength(16);
    const int32_t attacker = senderLivePiece(f, 1, "attacker");
    if (attacker < firstPeerUnitIndex())
        f.fail("the attacker is not a unit");
    // The defender's lower bound is the first city index, so a city may be attacked, while the
    // attacker must be a peer unit.
    const auto defender = static_cast<int32_t>(f.number(6, 5, glngFirstCityIndex, lastIndex(), "defender"));
    const auto roll = static_cast<uint8_t>(f.number(11, 2, 1, 10, "roll"));
    const int64_t hitNumber = f.number(13, 2, 0, 99, "hit number");
    const bool bombing = f.number(15, 1, 0, 1, "bombing flag") == 1;
    // The distance field is one digit and may only be 1 or 2, the longest range.
    const auto distance = static_cast<int16_t>(f.number(16, 1, 1, kLongestRange, "distance"));
    if (!piece(defender).Alv || piece(defender).Own == piece(attacker).Own)
        f.fail("no such fight here");
    // The roll is the attacker's to draw; the odds and the distance are
    // this world's.
    if (distance != CheckDistanceF(attacker, defender))
        f.fail("not the distance between the two");
    // The hit number is worked out again here from both pieces as they stand, so any difference in
    // experience or type between the two worlds fails the message.
    if (hitNumber != attackOddsF(attacker, defender).hitNumber)
        f.fail("not the hit number of this fight");

    gCPI = attacker;
    glngTargetPiece = defender;
    centreOnTargetWhenOurs(defender);
    // The sender's roll and the checked hit number are left in the globals the resolution reads.
    gbytRemoteDiceRoll = roll;
    gintHitNumber = static_cast<int16_t>(hitNumber);
    gbolIsRemoteAction = true;
    AttackResolveP(true, bombing, distance);
    gbolIsRemoteAction = false;
}

void receiveMovedPieceSighting(const Fields& f)
{
    f.requireLength(5);
    // The bounds accept only pieces from the first peer unit onward, so no city or square can be
    // named.
    const auto moved = static_cast<int32_t>(f.number(1, 5, firstPeerUnitIndex(), lastIndex(), "piece"));
    if (!piece(moved).Alv)
        f.fail("piece not alive here");
    // gCPI is set before the sighting, as the shared display code keys on the current piece.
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
