#include "combat/patriot.h"

#include "network/data_out.h"
#include "network/messages.h"

// Being built.
void PatriotsCheckForP(int32_t) { gbolPatriotFired = false; }
void PatriotsDestroyRemoteMissileP(int32_t, int32_t) {}
void PatriotsRotateLeftP(int32_t) {}
void PatriotsRotateRightP(int32_t) {}

std::string patriotKillMessage(int32_t missile, int32_t shooter)
{
    return "39" + zeroPadded(missile, 5) + zeroPadded(shooter, 5) + kMessageEnd;
}

void receivePatriotKill(const datain::Fields&) {}
