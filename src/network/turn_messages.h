#pragma once
// The messages of the turns: the end of a turn, the walk's current unit, a
// unit woken, and the sentry and wait orders. Each text is the two-digit
// code, fixed-position fields and the end mark.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// The receiving side of each (network/turn_messages_in.cpp).
void receiveEndTurn(const datain::Fields& f);
void receiveSentryOrder(const datain::Fields& f);
void receiveCurrentUnit(const datain::Fields& f);
void receiveActivateUnit(const datain::Fields& f);
void receiveWaitOrder(const datain::Fields& f);
