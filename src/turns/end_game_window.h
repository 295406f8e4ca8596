#pragma once
// What the end of the game asks of the main window. The window side lives in
// end_game_window.cpp; while no main window is open each does nothing.

// Takes the check marks off the five Midi Music items.
void clearMidiMarksForEnd();
// Hides and shows the map viewport picMap, so the map is repainted with
// every square explored.
void repaintWholeMap();
// The radar's Update button and the Buy button are disabled, and the radar
// is drawn again.
void disableRadarAndBuyForEnd();
// The main window takes input again (the surrender notice disabled it).
void enableMainWindowAfterSurrender();
