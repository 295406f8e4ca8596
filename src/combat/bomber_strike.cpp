#include "combat/bomber_strike.h"

// Being built.
void DoFighterBomberAttackCityP() {}
void DoHeavyBomberAttackCityP(int32_t, int32_t) {}
void receiveCityBombed(const datain::Fields&) {}
