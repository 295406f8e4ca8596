#pragma once
// The music of the game's end.

#include <string>

// Closes whatever piece the music device has open and plays fileName
// ("Victory.mid" or "Defeat.mid" of the Sounds folder) in a loop. A
// do-nothing seam until the MIDI music is built with the reports.
void playEndOfGameMusic(const std::string& fileName);
