#pragma once
// The darkness mask: showing and hiding it over a block of squares makes the
// main map paint that block again with its next paint.

#include <cstdint>

// Lays the mask (2 x radius + 1 squares a side) over the block centred on
// the piece's square and takes it away at once.
void DarknessMaskP(int32_t piece, int16_t radius);
