#pragma once
// The messages of the turns: the end of a turn, the walk's current unit, a
// unit woken, and the sentry and wait orders. Each text is the two-digit
// code, fixed-position fields and the end mark.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// "22": no fields.
std::string endTurnMessage();
// "24": piece(5) key(2), the key always 83 (S).
std::string sentryOrderMessage(int32_t piece);
// "25": current piece(5) walk index(5).
std::string currentUnitMessage(int32_t piece, int32_t walkIndex);
// "28": piece(5).
std::string activateUnitMessage(int32_t piece);
// "40": piece(5).
std::string waitOrderMessage(int32_t piece);
// "46": piece(5).
std::string visibilityCheckMessage(int32_t piece);

// The receiving side of each (network/turn_messages_in.cpp).
void receiveEndTurn(const datain::Fields& f);
void receiveSentryOrder(const datain::Fields& f);
void receiveCurrentUnit(const datain::Fields& f);
void receiveActivateUnit(const datain::Fields& f);
void receiveWaitOrder(const datain::Fields& f);
