#pragma once
// What the three initialize steps share. Only their own files include this.

namespace initialize {

enum class StartKind { NewWorld, SavedGame, Map };

// The starting values every one-player start sets, each kind as it must.
void setStartingValues(StartKind kind, const char* procedureName);

} // namespace initialize
