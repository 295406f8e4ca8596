#pragma once
// The readers a file start of the setup screen runs before the main window
// opens, and the saved-game writer of the main window.

#include <string>

// The name of the map's maker, kept in the map file.
inline std::string gstrMapAuthor;

// Reads the saved game chosen in the setup screen's file dialog into the
// game. A damaged file is refused with a message naming it and what is
// wrong, and nothing of the game changes; the read then fails (throws), so
// the setup screen stays. A file of another version ends the program.
void ReadSavedGameFileP();
// Reads the map chosen in the setup screen's file dialog as the first day
// of a new game, with the same checks.
void ReadMapFileP();
// Writes the saved game, asking for its name unless autosaving.
void SaveGameP();
