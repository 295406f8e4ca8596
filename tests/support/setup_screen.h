#pragma once
// The setup screen as a player leaves it before BEGIN: what it takes of a
// typed name, in a program started afresh.

#include <string>

// The setup screen's game list: "Play A Game" and "Play A Map".
inline constexpr int kPlayAGame = 0;
inline constexpr int kPlayAMap = 1;

// The name as BEGIN takes it, a human the opponent and gameKind chosen, in a
// program started afresh: no piece image loaded yet.
void typedOnTheSetupScreen(const std::string& name, int gameKind = kPlayAGame);
