#pragma once
// MIDI music: the Preferences > Midi Music selections and the music device
// the main window closes when it unloads. Completed with the music: until
// then nothing plays.

// Opens and plays "Selection1.mid" to "Selection4.mid" of the Sounds folder.
void playMidiSelection(int selection);
// Releases the MIDI device (the "Close" command).
void closeMidiMusic();
