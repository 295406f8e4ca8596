#include "model/piece_life.h"
#include "model/pieces.h"
#include "setup/city_names.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"

namespace world_generator {

void loadNextCityImage(uint8_t type, int32_t square, uint8_t owner)
{
    const int32_t row = (square - 1) / gintMapColumns + 1;
    const int32_t column = square - (row - 1) * gintMapColumns;
    const auto pixelsOf = [](int32_t rowOrColumn) { return static_cast<int16_t>((rowOrColumn - 1) * gbytTileSize); };
    LoadPieceP(type, pixelsOf(row), pixelsOf(column), glngNextPieceIndex + 1, owner);
}

namespace {

// The value is drawn before the call. The one-player world clears the
// square first; the master's city picture shows the land or water the
// square had, and the square becomes Clear only after the record.
void makeNeutralCity(int32_t square, int16_t value, WorldRoad road)
{
    BuildingMapGetCityNameP();
    if (road == WorldRoad::OnePlayer)
        BuildingMapUpdateTerrainArrayP(square, Typ::Clear);
    loadNextCityImage(Typ::NeutralCity, square, Own::Neutral);
    AssignPieceInfoP(glngNextPieceIndex, Typ::NeutralCity, Cat::CityOrStructure, square, Own::Neutral, 5, 0, value,
                     Ord::None, Mis::None, 0);
    if (road == WorldRoad::NetworkMaster)
        BuildingMapUpdateTerrainArrayP(square, Typ::Clear);
}

// The sites are spread from the top of the map to the bottom: the i-th
// site is drawn from the row's worth of squares that follows the i-th band
// boundary. A band whose squares never fit is given up after a few times
// as many draws as the band holds.
class BandDraw {
public:
    explicit BandDraw(int16_t count)
        : step_(static_cast<double>(gintMapRows) / count), tryLimit_(step_ * 3 * gintMapColumns)
    {
    }

    void nextBand()
    {
        band_ = static_cast<float>(band_ + step_);
        tries_ = 0;
    }

    // Draws the next candidate into WalkSquare; false once the tries run out.
    bool draw()
    {
        const double columns = gintMapColumns;
        WalkSquare = static_cast<int32_t>(std::floor(columns * band_)) + drawWhole(columns, 1);
        ++tries_;
        return tries_ <= tryLimit_;
    }

private:
    double step_;
    double tryLimit_;
    float band_ = 0;
    int32_t tries_ = 0;
};

// One site in each of count - 1 bands: tryPlace places on the drawn
// WalkSquare when it fits and says whether it did.
template <typename TryPlace>
void placeInBands(int16_t count, ProgressBar& bar, TryPlace tryPlace)
{
    if (count < 2)
        return;
    BandDraw sites(count);
    for (int32_t i = 1; i <= count - 1; ++i) {
        sites.nextBand();
        while (sites.draw()) {
            if (tryPlace())
                break;
        }
        bar.advance();
    }
}

bool isInlandSite(const PieceInfo& square)
{
    switch (square.Typ) {
    case Typ::Water:
    case Typ::Border:
    case Typ::WaterOil:
    case Typ::LandOil:
        return false;
    default:
        return square.OcI == NoOccupant;
    }
}

// Draws of one island city's site, per square of the map, before the search
// gives up: a map with a single site left misses it with a chance of about
// e^-16.
constexpr int32_t kDrawsPerSquare = 16;

// An island city touches no land, oil field or city, not even diagonally.
bool isIslandSite(int32_t square)
{
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
            const int32_t s = square + dr * gintMapColumns + dc;
            if (s < 1 || s > TotalSquares)
                continue;
            const uint8_t typ = piece(s).Typ;
            if (typ != Typ::Water && typ != Typ::Border)
                return false;
        }
    }
    return true;
}

} // namespace

void placeOilFields(ProgressBar& bar)
{
    placeInBands(gintNumOfOilWells, bar, [] {
        if (piece(WalkSquare).Typ != Typ::Water)
            return false;
        BuildingMapUpdateTerrainArrayP(WalkSquare, Typ::WaterOil);
        return true;
    });
}

void placeInlandCities(ProgressBar& bar, WorldRoad road)
{
    placeInBands(gintNumOfInlandCities, bar, [road] {
        if (!isInlandSite(piece(WalkSquare)))
            return false;
        const auto value = static_cast<int16_t>(drawWhole(101, 100));
        makeNeutralCity(WalkSquare, value, road);
        return true;
    });
}

void placeIslandCities(ProgressBar& bar, WorldRoad road)
{
    // A land square starts the count of failed tries again; only water with
    // land, oil or a city beside it counts, and more than columns x rows of
    // those in a row end the island cities. On a map where no site is left
    // that alone could go on for ever, so the draws for one city are also
    // bounded outright, far above what a map with a site left needs.
    const int32_t tryLimit = TotalSquares;
    const int64_t drawLimit = int64_t{kDrawsPerSquare} * TotalSquares;
    for (int32_t i = 1; i <= gintNumOfIslandCities; ++i) {
        int32_t tries = 0;
        for (int64_t draws = 1;; ++draws) {
            if (draws > drawLimit)
                return;
            WalkSquare = drawWhole(TotalSquares, 1);
            if (piece(WalkSquare).Typ != Typ::Water) {
                tries = 0;
                continue;
            }
            if (isIslandSite(WalkSquare))
                break;
            if (++tries > tryLimit)
                return;
        }
        const auto value = static_cast<int16_t>(drawWhole(100, 201));
        makeNeutralCity(WalkSquare, value, road);
        bar.advance();
    }
}

} // namespace world_generator
