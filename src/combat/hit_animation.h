#pragma once
// The two explosions played over a piece on the main map: the hit flash
// when it takes damage and the death explosion when it is destroyed. They
// draw into the map's spare image imgHit and change no piece.

#include <cstdint>

// The hit flash over hitPiece; other is the other party of the fight and
// only decides whether the flash is shown.
void DisplayHitP(int32_t hitPiece, int32_t other);
// The death explosion over the piece's square.
void DisplayDeathHitP(int32_t piece);
