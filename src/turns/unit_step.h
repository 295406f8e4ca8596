#pragma once
// The unit step: carries out the step check's verdict for gCPI. It starts
// the approved attack, or moves the piece one square onto
// (gintNextRow, gintNextCol) with everything that follows from the move, or
// does nothing when the step was refused.

void MoveUnitP();
