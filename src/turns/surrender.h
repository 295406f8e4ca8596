#pragma once

#include <functional>

// Set when this machine sent its surrender notice to the other machine in a
// network game; only then is an acknowledgement taken.
inline bool gbolSurrenderNoticeSent = false;

// The local side gives up: its capital falls and the game ends.
void SurrenderP();

// Gives up as the player chose, at once when this side has no move, attack,
// purchase or removal under way; one chosen while such an action pauses
// waits for its end, and behind a surrender of the other side that came in
// meanwhile. A surrender still waiting when the war ends is dropped.
void surrenderOnceIdle(std::function<void()> giveUp);

// The other side gave up first: a surrender of this side still waiting is
// not made.
void dropWaitingSurrender();

// This side's walk is moving a unit, or an action of this side's player is
// paused in the middle (a pick's line, a patrol's closing, the low-fuel
// warning's flash, a new piece's index asked of the other machine): a
// surrender, this side's or the other's, waits for the action's end.
bool surrenderWaitsForOwnAction();
