#pragma once
// The click handler of a piece image or a map square.

#include <cstdint>

// A click on the bare map is being handled: another one is dropped.
inline bool gbolIsMapClickBusy = false;

// Index is an image index, or 0 for the square held in glngClickedSquare
// (X and Y are not read). Button 1 left, 2 right; Shift 1 with Shift.
void ImagePieceMouseDownP(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);

// A press on the bare map picture at pixel (X, Y) of the whole map: the
// square under it becomes glngClickedSquare and the click goes on as a click
// with image index 0. The order dispatcher's keypad steps arrive this way.
void frmMap_picScrollMap_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
