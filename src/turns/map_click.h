#pragma once
// The click handler of a piece image or a map square.

#include <cstdint>

// Index is an image index, or 0 for the square held in glngClickedSquare
// (X and Y are then not read). A seam for now: the turns subsystem completes
// it with destination picks and purchases.
void ImagePieceMouseDownP(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
