#pragma once
// The map maker's terrain copy: a block of squares copied onto another place
// of the map. Only terrain travels; whatever stood on the target is removed.

#include <cstdint>

struct TerrainBlock {
    int16_t firstColumn = 0;
    int16_t firstRow = 0;
    int16_t columns = 0;
    int16_t rows = 0;
};

// Copies the source squares' records, as they stood before the copy, onto
// the block of the same size whose first square is (targetColumn,
// targetRow). Every city or unit standing on a target square is removed
// first, as Delete removes it (a city lowers the count, a capital is gone).
// A Border square of the target keeps its own record; every other target
// square takes the copy with its own location and no occupant. Changes nothing and returns false when either block leaves the
// map.
bool copyTerrainBlock(const TerrainBlock& source, int16_t targetColumn, int16_t targetRow);
