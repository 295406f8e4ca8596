#pragma once
// The end of the game: victory or defeat for this machine's side, the game
// register, the music and the victory screen, the revealed map, the
// statistics and the credits. The program stays open on the map.

// Set by the removal of a capital; the map clicks and the turn driver stop.
inline bool gbolGameOver = false;
// EndGameP has run; it runs once per game.
inline bool gbolEndGameDone = false;
// The local side lost (read by the scores, the game register and the
// victory screen).
inline bool gbolLocalSideLost = false;

// Closes the game on this machine; a second call does nothing.
void EndGameP();

// Ends the game when either capital has fallen (a capital removed by a
// surrender); nothing otherwise, and nothing after the first time.
void endGameWhenACapitalIsDead();
