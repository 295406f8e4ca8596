#pragma once
// Ending the process at once, as the game's fatal stops and its normal end
// do: no further window events run and nothing more is saved. Tests install
// a recorder instead, so the process lives on.

#include <functional>

// Ends the process with the exit code 0.
void endProgram();

// Installs what endProgram does instead (not ending anything); an empty
// function goes back to ending the process.
void setProgramEnd(std::function<void()> instead);

// Installs what endProgram does first, however the end is then made: the
// last words to the other machine are written out while they can be.
void setBeforeProgramEnd(std::function<void()> first);
