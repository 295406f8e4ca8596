#pragma once
// The computer's turn as the turn driver runs it.

// The computer's whole turn: its purchases, then three passes over its
// units, each given its orders by its type's behaviour and moved on them.
// Leaves the turn at 3, unless the game ended on the way.
void AiComputerTurnP();
// After the computer's turn: tidies its piece images, forgets the
// submarines that attacked it and runs the end-of-turn sweep.
void AiDoEndOfTurnStuffForCpuP();
