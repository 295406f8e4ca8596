#pragma once
// The human side's unit walk: it steps through the side's units in index
// order, moves those with standing orders and stops at the first unit that
// needs the player; after two runs past the last unit it asks whether to end
// the turn. Every finished unit action re-enters it through EndUnitMoveP.

#include <cstdint>
#include <string>

void HumanTurnP();
// Ends the piece's action (its movement left is used up) and walks on.
void EndUnitMoveP(int32_t piece);
// Wakes the piece: its orders are cleared and the walk presents it next.
void ActivateUnitP(int32_t piece);
// The walk takes the current unit up again, now with the orders just given.
void resumeWalkWithCurrentUnit();

// The master (and every one-player game) plays at turn 1, the network slave
// at turn 2.
bool isThisMachinesTurn();
// gCPI names a piece that is dead, or not of the side to move: a unit lost
// earlier in the turn keeps its index there until the walk moves on. No key
// or click acts on it; a click moves the walk on past a dead one.
bool currentIsDeadOrNotToMove();

// The type rules the line about the current unit quotes, as GatherPieceDataP
// left them: taken when that unit's data was gathered, since a walk that goes
// on meanwhile gathers another unit's.
struct UnitLineRules {
    std::string name;
    uint8_t maxSpeed = 0;
    uint8_t maxFuel = 0;
    uint8_t maxStrength = 0;
};
UnitLineRules gatheredUnitLineRules();
// The information-bar line that presents the unit at index to its player:
// "The current selected unit is ..." with the piece's movement, fuel (air
// units) and strength.
std::string presentedUnitLine(int32_t index, const UnitLineRules& rules);
// Takes the lines that present the piece at index off the info bar: it is
// no longer a unit to select.
void dropPresentedUnitLines(int32_t index);
// Asks whether to end the turn: ends it, or leaves the reminder that it is
// still the player's turn.
void showEndTurnPromptAndAct();
// Takes that reminder off the info bar: it is for the side to move only.
void dropTurnReminder();
