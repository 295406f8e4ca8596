#include "reports/music.h"

// Completed with the music.
void MidiPlaySelectionP(int) {}
void MidiCloseP() {}
