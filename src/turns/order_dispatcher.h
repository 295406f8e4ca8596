#pragma once
// The one order dispatcher for menu items, keys and the opponent's order
// messages.

#include <cstdint>

// Applies the order of a key code with its shift state. A seam for now: the
// turns subsystem completes it with its orders and its turn and pick guards.
void GlobalMenusP(uint8_t KeyCode, uint8_t Shift);
