#pragma once
// The hit-number table: for each defending type (1 to 27) and attacking unit
// type (1 to 21) the least roll of 1 to 10 that hits, or 0 where the attack
// is not allowed. Entry (defender - 1) * 21 + attacker; entry 0 is unused.

#include <array>
#include <cstdint>

inline std::array<uint8_t, 568> gbytHitNumbers{};

// Fills entries 1 to 567 from the constant table; run by every game start
// but the map maker's.
void StartingAnyGameGetHitNumbersP();
