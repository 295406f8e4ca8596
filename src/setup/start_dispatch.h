#pragma once
// From the setup screen's BEGIN to a start variant: the main window opens,
// its load picks the start variant from the setup outputs, and the set-up
// windows are let go at the end of the start.

class FrmMap;

// "Show frmMap": creates the main window, runs its load (the whole start)
// and shows it once the load has returned. The main window opens once per
// program run; later calls only show it.
void showFrmMap();

// The open main window; a run-time error when there is none.
FrmMap& mainWindow();

// Runs the one start variant the game type, start mode and master flag
// choose, or none.
void runStartVariant();

// Drops the set-up windows; none is used again in this run.
void StartingAnyGameReleaseSetUpFormsP();
