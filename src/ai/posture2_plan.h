#pragma once
// How the computer buys while none of its cities is near a Neutral City: an
// invasion force on the calendar, destroyers against nuclear subs, forces
// along the routes to its target cities, then its money left over.

#include "ai/purchase_planner.h"

// Counts into counts (the bonus purchases read them afterwards) and buys.
void AiPosture2PurchasePlanP(PurchaseCounts& counts);
