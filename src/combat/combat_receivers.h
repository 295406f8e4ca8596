#pragma once
// The other machine's combat and fog-of-war messages, replayed here: its
// attack (23), a piece of it that moved where this side may see it (46), a
// square its player has explored (54). Every field is checked before
// anything changes; a bad message throws datain::BadMessage, which the
// receiver logs, and changes nothing.

namespace datain {
class Fields;
}

void receiveAttackResult(const datain::Fields& f);
void receiveMovedPieceSighting(const datain::Fields& f);
void receiveDarknessRemoved(const datain::Fields& f);
