#pragma once
// The other machine's combat and fog-of-war messages, replayed here: its
// attack (23), a piece of it that moved where this side may see it (46), a
// square its player has explored (54). Every field is checked before
// anything changes; a bad message throws datain::BadMessage, which the
// receiver logs, and changes nothing.

#include <cstdint>

namespace datain {
class Fields;
}

void receiveAttackResult(const datain::Fields& f);
void receiveMovedPieceSighting(const datain::Fields& f);
void receiveDarknessRemoved(const datain::Fields& f);

// A blow of the other machine's replayed here: the map shows where this
// side is hit when the target is this side's own piece.
void centreOnTargetWhenOurs(int32_t target);
