#pragma once
// The steps of the world generator that live in files of their own, and the
// draw they all share. Only the generator's files, its tests and the map
// maker's empty map include this.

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
// window at once. The value is kept because the steps advance it by one.
struct ProgressBar {
    int32_t value = 0;
    int32_t max = 0;
    void label(const char* text);
    void setMax(int32_t newMax);
    void setValue(int32_t newValue);
    void advance() { setValue(value + 1); }
};

// Which start the world is built for. The network master composes each
// city's picture over the terrain its square had before it became Clear,
// reports the land walks to the slave as they go, and leaves the corner
// islands joined to the land and the ring inside the Border as grown.
enum class WorldRoad { OnePlayer, NetworkMaster };

// The square at corner coordinates (a, b) of a Corner: a counts rows and b
// columns from the corner, 1 being the map's edge row or column on that
// side. 0 for an unknown corner.
int32_t cornerSquare(uint8_t corner, int32_t a, int32_t b);
// Loads the image of the city about to be made (the next piece index) at
// the top left of square, from the square's terrain as it is now.
void loadNextCityImage(uint8_t type, int32_t square, uint8_t owner);

// The main window gets its extra patrol lines, and the template image goes
// to the map's corner, hidden.
void prepareWindow();
// Every square Water, both players' views of it set to view.
void digOceans(uint8_t view, ProgressBar& bar, WorldRoad road = WorldRoad::OnePlayer);
// Every square of the first and last row and column becomes Border.
void drawBorderRing();
// Nothing is painted here; the map paints the explored squares when it is
// shown. The bar only runs through for the eye.
void paintTheWorld(ProgressBar& bar);
void mapLandMasses(ProgressBar& bar, WorldRoad road = WorldRoad::OnePlayer);
void placeCapitals(ProgressBar& bar, WorldRoad road = WorldRoad::OnePlayer);
void placeOilFields(ProgressBar& bar);
void placeInlandCities(ProgressBar& bar, WorldRoad road = WorldRoad::OnePlayer);
void placeIslandCities(ProgressBar& bar, WorldRoad road = WorldRoad::OnePlayer);
// Lets pending events run once.
void letEventsRun();

} // namespace world_generator
