#include "combat/spy.h"

#include "network/data_out.h"
#include "network/messages.h"

// Being built.
void SpyReportsCheckForP(uint8_t) {}
void SpyReportsDisplayP(uint8_t, int32_t) {}
void SpyReportsStealMoneyP(uint8_t, int32_t, int32_t) {}

std::string theftMessage(int32_t amount, int16_t percent)
{
    return "65" + zeroPadded(amount, 3) + zeroPadded(percent, 2) + kMessageEnd;
}

void receiveTheft(const datain::Fields&) {}
