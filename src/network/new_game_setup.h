#pragma once
// Each machine's own steps of a new network game's start: the set-up
// values, the slave's map of water, the master's painting and the slave's
// final step. None of them waits for the other machine.

// Both machines, after the connection: sizes the piece array for the map
// and sets every per-game value to its start.
void NewGame2PlayerNetInitializeP();
// The slave: every square Water, numbered in row order, nothing painted.
void NewGame2PlayerNetSlaveBuildMapPart1P();
// The master, right after sending the world: its first view.
void NewGame2PlayerNetMasterPBuildMapPart2P();
// The slave, when the cities have arrived: its first view, day 1 with Green
// to move, the controls unlocked, message 52, and no saving ever.
void NewGame2PlayerNetSlaveFinalStepP();
// The slave never saves: its Save Game and AutoSave menus are disabled and
// autosaving is off.
void slaveNeverSavesP();
// The slave, once its game has begun: its radar drawn, as the master's
// last start step draws its own (the slave's ran before the world came).
void drawRadarOnceStartedP();
