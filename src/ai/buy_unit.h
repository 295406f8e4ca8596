#pragma once
// The one way the computer creates a unit: no oil or other purchase rule of
// the human side, only money and room in the piece array.

#include <cstdint>

// The computer's price of a unit type 1 to 22: Int(base price x factor),
// taken from the factor's exact single-precision value; 0 for other types.
int16_t aiPriceOf(uint8_t type);

// Buys a unit of the type for the computer on the square of place (a piece or
// a map square) with the orders, mission and hunt target given; free skips the
// price. False when the unit was made (it is then glngLastUsedIndex); True
// when nothing was made or paid.
bool AiCoumpterBuyingF(uint8_t type, int32_t place, uint8_t ord, uint8_t mis, int32_t hnt, bool free);
