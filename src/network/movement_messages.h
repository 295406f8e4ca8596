#pragma once
// The receiving side of a unit's step and of the kill pick; their builders
// are in network/messages.h.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

void receiveDeparture(const datain::Fields& f);
void receiveUnitLost(const datain::Fields& f);
void receiveKillUnit(const datain::Fields& f);
