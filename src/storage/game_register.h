#pragma once
// The game register: one row of tblGames per game in the game's database,
// created by the turn driver's first pass, dated at every later pass and
// closed when the game ends. A closed one-player game cannot be played on.
// Each procedure opens and closes its own connection.

// Adds the current game's row and reads its id into glngGameId; on the
// network slave also tells the master the id (message 58).
void DatabaseNewGameP();
// Dates the current game's row as played today.
void DatabaseResumeGameP();
// In a one-player game whose row is closed: "GAME OVER!" and the program
// ends without saving. Otherwise nothing.
void DatabasePreventSurrenderCheatP();
// Closes the current game's row: end date, days, scores and the winner.
void DatabaseEndGameP();
