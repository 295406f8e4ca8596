#include "storage/file_starts.h"

#include "platform/guard.h"

void ReadSavedGameFileP()
{
    // Completed with saved games.
    throw RuntimeError("Saved games cannot be read yet");
}

void ReadMapFileP()
{
    // Completed with the map files.
    throw RuntimeError("Maps cannot be read yet");
}

void SaveGameP()
{
    // Completed with saved games.
}
