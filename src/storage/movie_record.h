#pragma once
// Replay recording: while a recorded game is played, every change a watcher
// of the map can see is kept as one row of tblMovies on the main window's
// long-lived connection; the game's end turns the rows into the replay file.

#include "model/replay_frames.h"

#include <cstdint>

// Rows that could not be written this run: the replay file says it is
// missing them instead of claiming success.
inline int32_t glngMovieLostRows = 0;

// The game whose terrain rows are known to be in tblMovies (0: none yet).
inline int32_t glngMovieTerrainGame = 0;

// Creates tblMovies on the connection when it is missing.
class Database;
void ensureMoviesTable(Database& db);

// Appends one row for the piece or square index while recording is on. A
// live piece the local player cannot see is not recorded. A game's first row
// is preceded by one row per square with its terrain, in square order: the
// replay file takes its map from them.
void MovieRecordDataP(int32_t index, uint8_t action, uint8_t owner, int32_t location, int32_t special);
// Records every live, visible city as placed; the day change calls it on day 1.
void MovieRecordCitiesP();
