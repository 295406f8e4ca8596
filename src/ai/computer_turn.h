#pragma once
// The computer's turn as the turn driver runs it.

// The computer's whole turn. A seam until the computer player's turn driver
// is built: it does nothing, so the turn passes straight back.
void AiComputerTurnP();
// After the computer's turn: tidies its piece images, forgets the
// submarines that attacked it and runs the end-of-turn sweep.
void AiDoEndOfTurnStuffForCpuP();
