#pragma once
// The palette's picks on the main window: a tile gives its item to the
// button pressed, the colour options choose whose units the left button
// places.

#include <cstdint>

class QLabel;

// label names the item of palette slot: its text in its colour.
void showButtonItem(QLabel& label, int16_t slot);
