#pragma once
// What the initialize steps share: the three one-player starts' and the
// network new game's. Only their own files include this.

namespace initialize {

// A network new world starts like a one-player one, with the computer's
// cost factor at 1 and both sides' Invasion Craft allowances set.
enum class StartKind { NewWorld, SavedGame, Map, NetworkWorld };

// The starting values every start sets, each kind as it must.
void setStartingValues(StartKind kind, const char* procedureName);

} // namespace initialize
