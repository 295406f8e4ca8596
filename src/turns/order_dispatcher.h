#pragma once
// The one order dispatcher for menu items, keys and the opponent's order
// messages: every order to the current piece gCPI comes through here.

#include <cstdint>

// Applies the order of a key code (letters, arrows, keypad); Shift is ignored.
// Nothing happens outside the local side's turn or while a pick, the walk,
// a purchase or another order is busy.
void GlobalMenusP(uint8_t KeyCode, uint8_t Shift);
