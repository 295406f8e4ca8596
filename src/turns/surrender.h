#pragma once

#include <functional>

// Set when this machine sent its surrender notice to the other machine in a
// network game; only then is an acknowledgement taken.
inline bool gbolSurrenderNoticeSent = false;

// The local side gives up: its capital falls and the game ends.
void SurrenderP();

// Gives up as the player chose, at once when no action is under way (see
// isActionUnderWay); one chosen while one pauses waits for its end, and
// behind a surrender of the other side that came in meanwhile. A surrender
// still waiting when the war ends is dropped.
void surrenderOnceIdle(std::function<void()> giveUp);

// The other side gave up first: a surrender of this side still waiting is
// not made.
void dropWaitingSurrender();

// A surrender is on its way, this side's or the other's: chosen and waiting
// for the game's work to end, its notice waiting for the other machine's
// answer, or the other side's notice waiting here. The turn's walk stops at
// its next unit, no prompt of the turn opens and this side's turn does not
// pass: the war ends first.
bool isSurrenderUnderWay();
