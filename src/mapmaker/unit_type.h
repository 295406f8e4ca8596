#pragma once
// Which item a map-maker button takes from a pick, and for whom.

#include <cstdint>

// The item code of a pick for mouse button (1 left, 2 right), whose owner
// code in gbytMouseButtonColors is set to 3 first. Mode 1, a palette tile:
// the slot's item; "Grn City" and "Red City" give the button owner 1 or 2.
// Mode 2, the buy panel: the selected buy type, the left button placing it
// for Green, or for Red while the Red option is set. Any other mode, or a
// slot outside 1 to 10, gives 0.
uint8_t MapMakerGetUnitTypeF(uint8_t mode, int16_t slot, int16_t button);
