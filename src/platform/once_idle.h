#pragma once
// A choice of the player's that the game cannot take in the middle of its
// own work (a surrender, a save) waits for that work's end. The end sends
// no event of its own, so the choice looks again on a short timer.

#include <functional>

// Runs then at once when busy() does not hold; else looks again from the
// event loop until it no longer holds, then runs then.
void runOnceIdle(std::function<bool()> busy, std::function<void()> then);
