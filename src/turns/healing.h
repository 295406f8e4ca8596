#pragma once
// Healing: a damaged unit that has not moved regains strength in a city
// (an aircraft on its own City, Aircraft Carrier or Air Base).

#include <cstdint>

// Every unit of the side whose turn ends; a unit healed to full strength
// wakes (its orders are cleared).
void HealUnitsP();
// One unit whose action ends; plays the repair sound, leaves the orders.
void HealSingleUnitsP(int32_t unit);
