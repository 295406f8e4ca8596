#include "reports/end_music.h"

// Filled in with the reports' MIDI music; until then the end is silent.
void playEndOfGameMusic(const std::string& /*fileName*/) {}
