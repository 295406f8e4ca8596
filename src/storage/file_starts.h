#pragma once
// The readers a file start of the setup screen runs before the main window
// opens, and the saved-game writer of the main window. Completed with saved
// games and maps; until then a read fails, so the setup screen abandons the
// start and stays, and a save writes nothing.

// Reads the saved game chosen in the setup screen's file dialog.
void ReadSavedGameFileP();
// Reads the map chosen in the setup screen's file dialog.
void ReadMapFileP();
// Writes the saved game, asking for its name unless autosaving.
void SaveGameP();
