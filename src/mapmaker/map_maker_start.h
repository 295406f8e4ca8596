#pragma once
// The map maker as the main window's load and unload reach it. Completed
// with the map maker: until then its start builds nothing and its save at
// exit writes nothing.

// The map maker's start; it arms no timer.
void MapMakerBeginP();
// Asks for a map file name and writes the current world as a map.
void MapMakerMapSaveP();
