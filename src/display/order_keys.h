#pragma once
// The order keys the display windows pass on (the radar, its "Update" button
// and the strategic map): they go to the order dispatcher GlobalMenusP. Tests
// of the windows record them here instead, so what a window passes on is
// checked apart from what the orders then do.

#include <cstdint>
#include <functional>

void forwardOrderKey(uint8_t KeyCode, uint8_t Shift);

// Installs a recorder that takes the keys in place of the dispatcher; an
// empty one goes back to the dispatcher.
void setOrderKeyRecorder(std::function<void(uint8_t KeyCode, uint8_t Shift)> recorder);
