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
