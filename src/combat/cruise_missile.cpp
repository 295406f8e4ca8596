#include "combat/cruise_missile.h"

#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"

// Being built: the strikes themselves.
void DisplayCruiseMissileAttackCityP(int32_t, int32_t) {}
void DisplayCruiseMissileAttackUnitP(int32_t, int32_t) {}

std::string cruiseMissileCityMessage(int32_t missile, int32_t city)
{
    return "38" + zeroPadded(missile, 5) + zeroPadded(city, 5) + kMessageEnd;
}

std::string cruiseMissileUnitMessage(int32_t missile, int32_t target)
{
    return "42" + zeroPadded(missile, 5) + zeroPadded(target, 5) + kMessageEnd;
}

void receiveCruiseMissileCity(const datain::Fields&) {}
void receiveCruiseMissileUnit(const datain::Fields&) {}
