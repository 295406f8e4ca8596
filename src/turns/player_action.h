#pragma once
// A player's action on this machine (a key or menu order, a click on the
// map, STOP!, the walk that opens this side's turn) changes the orders of
// this side's units by many roads: a step the terrain refuses, a path that
// finds no way, a pick refused or left open, a fuel check. Whatever it
// changed of a unit's orders, mission, destination or patrol point reaches
// the other machine when the action ends, or before this side's turn is
// handed over, whichever comes first; no road has to remember to send.

#include <cstdint>

class QDialog;

// Held by each entry of a player's action. Only the outermost one counts:
// the walk, the prompts and the orders re-enter one another.
class PlayerAction {
public:
    PlayerAction();
    ~PlayerAction();
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;
};

// A key or click of the player's that comes while an action of this side's
// turn is paused in the middle (a unit's presentation with its low-fuel
// warning, a pick's line on the map, a mine's index asked of the other
// machine, the dying of a building Engineer) would act on the units the
// paused code then writes. Such a press is held off, as during a walk: every
// action finds its units as it left them, and completes once. The other
// machine's orders replayed here are no press.
bool isPressInsideAnAction();

// The game is in the middle of work of its own, whoever's: a step, a death,
// a combat, the computer's turn, the other side's move replayed here, a
// purchase's index wait, a save being written, the walk moving a unit, or a
// box shown from inside such work. Whatever runs now was let in by one of
// that work's pauses or boxes, and the world stands half written. A save,
// the window's close and a surrender, this side's or the other's, wait
// until it no longer holds.
bool isActionUnderWay();

// One of the boxes at which the turn itself waits for the player (the
// end-turn question, the build dialog, the first turn's box), held while it
// is shown. The work that opened it has ended up to there: a save or close
// chosen before is made while it waits, and the other side's surrender is
// taken there. Opened from inside the game's own work (in one of its pauses,
// over one of its boxes), it is one more box of that work.
class TurnQuestion {
public:
    explicit TurnQuestion(QDialog& box);
    ~TurnQuestion();
    TurnQuestion(const TurnQuestion&) = delete;
    TurnQuestion& operator=(const TurnQuestion&) = delete;

private:
    QDialog& box_;
};
// The turn waits for the player at one of its questions.
bool isAtTurnQuestion();
// The war ends while the turn waits: each question open closes unanswered,
// and nothing of its answer is taken.
void closeTurnQuestions();

// Sends the record of each live unit of this side whose orders changed since
// the other machine last had them; in a network game, on this side's turn.
void sendChangedOrders();
// The other machine has just been sent this piece's whole record.
void ordersTold(int32_t piece);
