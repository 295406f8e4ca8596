#pragma once
// The readers a file start of the setup screen runs before the main window
// opens, and the saved-game writer of the main window.

#include "storage/world_records.h"

#include <filesystem>
#include <functional>
#include <string>

// The name of the map's maker, kept in the map file.
inline std::string gstrMapAuthor;

// Reads the saved game file into the game, telling progress (when given)
// the reading texts as it goes. A damaged file is refused with a message
// naming it and what is wrong, and nothing of the game changes; the read
// then fails (throws), so the setup screen stays. A file of another version
// ends the program.
void ReadSavedGameFileP(const std::filesystem::path& file, const ReadProgress& progress = {});
// Reads the map file as the first day of a new game, with the same checks;
// a game against a human is a network game.
void ReadMapFileP(const std::filesystem::path& file, bool againstHuman);
// Writes the saved game, asking for its name unless autosaving.
void SaveGameP();

// Whether a save of the player's chosen now waits: an action is under way
// (see isActionUnderWay), or another such save waits already.
bool saveWaitsForTheAction();
// The player's save (save: SaveGameP, or the main window's closing, which
// saves as it closes): at once, or once the action under way has ended.
void saveOnceTheActionEnds(std::function<void()> save, bool closes);
// The program ends on its own (the connection lost), once the player's save
// has been settled: a save under way (its dialog answered or still open)
// first writes its file, or tells its failure; a save still waiting is
// written now when no action is under way, else the player is told it was
// not saved.
void endProgramOnceSaved();
