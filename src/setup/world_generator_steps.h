#pragma once
// The steps of the world generator that live in files of their own, and the
// draw they all share. Only the generator's files and its tests include this.

#include "platform/random.h"

#include <cmath>
#include <cstdint>

namespace world_generator {

// Int(scale x r + offset) for a fresh draw r in [0, 1). The product is
// taken in double precision so that a draw just below 1 never rounds up to
// the next whole number.
inline int32_t drawWhole(double scale, double offset)
{
    return static_cast<int32_t>(std::floor(scale * static_cast<double>(Rnd()) + offset));
}

// The progress window's bar as the steps set it; every change goes to the
// window at once.
struct ProgressBar {
    int32_t max = 0;
    int32_t value = 0;
    void label(const char* text);
    void setMax(int32_t newMax);
    void setValue(int32_t newValue);
    void advance() { setValue(value + 1); }
};

void mapLandMasses(ProgressBar& bar);
void placeCapitals(ProgressBar& bar);
void placeOilFields(ProgressBar& bar);
void placeInlandCities(ProgressBar& bar);
void placeIslandCities(ProgressBar& bar);
// Lets pending events run once.
void letEventsRun();

} // namespace world_generator
