#pragma once
// Per-type counters of units bought, enemy pieces destroyed and own pieces
// lost. Each machine counts its own side and reports every change to the
// other, which keeps it as the opponent's counters.

#include <array>
#include <cstdint>

struct UnitStats {
    int16_t Purchased = 0;
    int16_t Killed = 0;
    int16_t Lost = 0;

    bool operator==(const UnitStats&) const = default;
};

// Rows 0 to 26 by piece type; row 0 is never used.
inline constexpr int kStatTypes = 27;
inline std::array<UnitStats, kStatTypes> gintMyUnitStats{};
// Filled from the other machine's reports; stays 0 in a one-player game.
inline std::array<UnitStats, kStatTypes> gintOpponentUnitStats{};

// Column digits of the statistics message.
namespace StatColumn {
inline constexpr uint8_t Purchased = 1, Killed = 2, Lost = 3;
}
// The row's counter for a column digit; nullptr for any other digit.
int16_t* statCounter(UnitStats& row, uint8_t column);

void UpdatePurchaseStatsP(uint8_t type);
// Call while the dead piece's record still holds its type and owner.
void UpdateStatKillsP(int32_t winner, int32_t dead);
