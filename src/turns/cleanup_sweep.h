#pragma once
// The end-of-turn sweep: repairs the piece array, the sprite images and the
// squares after an interrupted or failed action.

// Runs at the end of the local side's turn (every turn in a one-player game)
// and after the computer's turn.
void EndTurnCleanUpPiecesP();
