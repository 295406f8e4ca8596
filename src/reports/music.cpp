#include "reports/music.h"

// Completed with the music.
void playMidiSelection(int) {}
void closeMidiMusic() {}
