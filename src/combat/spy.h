#pragma once
// Spies: at the start of its side's turn a spy within two squares of an
// enemy city reports on the enemy (one report a turn) and steals part of
// that city's income (every such spy).

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// At the start of the local human side's turn, with gbytWhosTurn.
void SpyReportsCheckForP(uint8_t player);
// One report about a randomly chosen kind of enemy piece, shown modally.
void SpyReportsDisplayP(uint8_t player, int32_t spy);
// Moves 5 to 20 percent of the city's income from the enemy to the player.
// The spy is not used.
void SpyReportsStealMoneyP(uint8_t player, int32_t spy, int32_t city);

// The receiver's side of 65: the theft announced on the robbed side.
void receiveTheft(const datain::Fields& f);
