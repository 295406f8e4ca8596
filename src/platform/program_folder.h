#pragma once
// The folder the game keeps its files in: a per-user data folder, since the
// program's own folder is not writable once installed. $TORVANE_HOME when
// set, else ~/.local/share/Torvane; without HOME the home comes from the
// password database (and the folder is logged once).

#include <filesystem>

std::filesystem::path programFolder();

// Creates the folder with SavedGames/, Maps/ and an empty TvErrorLog.txt
// where they are missing, so the error log exists before the first error.
void ensureProgramFolder();

std::filesystem::path errorLogPath();
