#pragma once
// Which unit type a map-maker button places, and for whom.

#include <cstdint>

// With mode 2 (the buy panel's choice): the selected buy type, the left
// button placing it for Green, or Red while the Red option is set. owner is
// set to 3 first. A seam for now: the map maker completes its other modes.
uint8_t MapMakerGetUnitTypeF(uint8_t mode, uint8_t slot, uint8_t& owner);
