#pragma once
// MIDI music: the Preferences > Midi Music selections, the end of a game's
// piece and the loop that starts a piece again when it has played to its
// end. Everything goes through the one MIDI device (platform/midi_device.h).

// Opens and plays "Selection1.mid" to "Selection4.mid" of the Sounds folder,
// closing whatever piece was open: the same selection twice starts it again
// from the beginning.
void playMidiSelection(int selection);
// Releases the MIDI device (the "Close" command) when a piece is open.
void closeMidiMusic();
// Closes what is open and plays fileName of the Sounds folder ("Victory.mid").
void playMidiFile(const char* procedureName, const char* fileName);

// The device's status update: a piece that has played to its end starts
// again from its beginning. Runs every half second while the program runs.
void frmMap_mmcMap_StatusUpdate();
