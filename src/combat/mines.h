#pragma once
// Mines: a Cruiser lays them on the water next to it (the "Lay Mines" order
// arms the laying, the player's next map click places the mine), and an
// enemy ship that steps onto one takes 6 damage and loses a move.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// Mine laying is armed: the next map click goes to MineLoadP.
inline bool gbolIsLayingMine = false;

// Price of a mine, from the bank account of the side whose turn it is.
inline constexpr int16_t kMineCost = 250;

// The order "Lay Mines" (key M) for the Cruiser gCPI: checks the rules and
// arms the laying.
void MineLayP();
// The player's click while laying is armed: the clicked piece, or the
// square when the click hit no piece image.
void MineLoadP(int32_t clicked);
// The ship (or Engineer) steps onto the enemy mine and sets it off.
void DisplayMineBlastP(int32_t ship, int32_t mine);

// Most mines a side may have in play on this map.
int16_t mineLimit();

// The receiver's side of 41.
void receiveMineBlast(const datain::Fields& f);
