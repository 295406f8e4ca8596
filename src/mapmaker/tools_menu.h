#pragma once
// The map maker's Tools menu: Fill To, Set Capital, the hints on the
// Shift-press edits, the checks, the statistics and the strategic map.

#include <cstdint>

// Every empty square that is not Border becomes terrain; its owner code and
// value stay, so a former oil field keeps its value.
void MapMakerFillToP(uint8_t terrain);
