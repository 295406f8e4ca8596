#pragma once
// The game register: one row of tblGames per game in the game's database,
// created by the turn driver's first pass, dated at every later pass and
// closed when the game ends. A closed one-player game cannot be played on.
// The procedures share one connection kept for the program's life: opening
// one derives the key, which costs tens of milliseconds on every turn.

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

#include <cstdint>
#include <string>

class Database;
// The register's connection, with tblGames made when missing; opened again
// when the connection string changes or the file was removed or replaced.
Database& registerDatabase();
// The last update on the connection reached the current game's row; a
// run-time error naming the id otherwise.
void requireRowChanged(Database& db);

// The register's answer for a game id read from a saved game: the id when its
// row is this game's (same type, map size and local player), else 0, so the
// game gets a row of its own and never writes over another game's. A register
// that cannot be read keeps the id (the failure is logged).
int32_t DatabaseCheckGameIdF(int32_t gameId, uint8_t gameType, int16_t columns, int16_t rows,
                             const std::string& playerName);
