#pragma once
// A bare map for the sprite and painter tests, written straight into the
// piece array (no images, no piece counts): a side x side map of Clear inside
// a Border ring, every square explored with nothing on it, and `extra`
// records after the squares for cities and units, the first two being
// Green's and Red's capitals.

#include <cstdint>

void buildRingMap(int16_t side, int32_t extra);

// Square (row, column) of the ring map, both from 1.
int32_t ringSquare(int row, int column);

// Record `index` becomes a live piece of type and owner on square `at`; only
// the record changes.
int32_t placePiece(int32_t index, uint8_t type, uint8_t owner, int32_t at, int16_t value = 1);
