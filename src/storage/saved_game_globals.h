#pragma once
// Between a saved game file and the game: what the game holds now, taken for
// writing, and a file's game put in place once it has been read and checked.

#include "storage/saved_game_file.h"

// Every value the file keeps, as the game holds it now; the world's pieces
// stay where they are (Gpiece and gstrCityNames are written from in place).
SavedGame captureSavedGame();

// The file's game becomes the game: the globals, the piece array (sized for
// the map) and the city names.
void applySavedGame(SavedGame&& game);
