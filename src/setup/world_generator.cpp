#include "setup/world_generator.h"

#include "ai/ai_state.h"
#include "combat/darkness.h"
#include "combat/invisibility.h"
#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/balancing.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"

#include <QCoreApplication>

namespace world_generator {

void ProgressBar::label(const char* text) { progressWindow().setProgressText(text); }

void ProgressBar::setMax(int32_t newMax)
{
    max = newMax;
    progressWindow().setProgressMax(max);
}

void ProgressBar::setValue(int32_t newValue)
{
    value = newValue;
    progressWindow().setProgressValue(value);
}

// Lets pending events run once: the progress window paints and its Quit
// button works in the middle of a long generation.
void letEventsRun()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

namespace {

// The share of the squares the land-mass walks step on; a density the setup
// screen does not offer grows no land at all.
float landFraction(int32_t density)
{
    switch (density) {
    case 0:
        return 0.025f;
    case 1:
        return 0.2f;
    case 2:
        return 0.4f;
    case 3:
        return 0.6f;
    default:
        return 0.0f;
    }
}

// What the world is to hold.
void countSites(uint8_t& darkness)
{
    IsFirstCapital = true;
    TotalSquares = int32_t{gintMapRows} * gintMapColumns;
    const int16_t sites = StartingAnyGameGetNumOfCitiesF(gbytCityDensity);
    gintNumOfCitySites = sites;
    gintNumOfIslandCities = static_cast<int16_t>(sites * 0.2);
    gintNumOfInlandCities = static_cast<int16_t>(sites - gintNumOfIslandCities);
    gintNumOfOilWells = static_cast<int16_t>(sites * 0.35);
    // The name list holds 190 names, two of them for the capitals.
    if (gintNumOfInlandCities + gintNumOfIslandCities >= 188)
        gintNumOfInlandCities = static_cast<int16_t>(190 - gintNumOfIslandCities - 2);
    UsedCityNameCount = 0;
    darkness = gbolIsAllTerrainVisible ? View::Explored : View::Unexplored;
    // Random picks one of the four fixed densities but keeps its own code.
    const int32_t density = gbytLandDensity == 4 ? drawWhole(4, 0) : gbytLandDensity;
    LandTarget = static_cast<int32_t>(static_cast<double>(landFraction(density)) * TotalSquares);
}

} // namespace

void prepareWindow()
{
    mapDisplay().loadPatrolLines();
    if (imgPiece.empty())
        imgPiece.resize(1);
    SpriteImage& base = imgPiece.front();
    base.left = 0;
    base.top = 0;
    base.visible = false;
    mapDisplay().imageChanged(0);
}

namespace {

// The cities made, their names, and the balancing.
void countCities()
{
    const int32_t cities = glngTotNumOfPieces - int32_t{gintMapColumns} * gintMapRows;
    if (cities < 0 || cities > 255)
        throw Overflow();
    gbytTotNumOfCities = static_cast<uint8_t>(cities);
    gstrCityNames.resize(size_t{gbytTotNumOfCities} + 1);
    BuildingMapEconomicBalancingP();
}

} // namespace

void digOceans(uint8_t darkness, ProgressBar& bar, WorldRoad road)
{
    if (road == WorldRoad::OnePlayer) {
        bar.setMax(gintMapRows);
        bar.label("Digging The Oceans");
        bar.setValue(0);
        mapDisplay().refreshWindow();
    } else {
        // The master's main window is still hidden: its progress window shows.
        bar.label("Digging Oceans");
        bar.setMax(gintMapRows);
        bar.setValue(0);
        progressWindow().refreshProgress();
    }
    for (int32_t row = 1; row <= gintMapRows; ++row) {
        for (int32_t column = 1; column <= gintMapColumns; ++column) {
            ++glngTotNumOfPieces;
            ++glngNextPieceIndex;
            ++glngPieceSlotCounter;
            AssignPieceInfoP(glngNextPieceIndex, Typ::Water, Cat::Square, glngNextPieceIndex, Own::Neutral, 0, 0, 0,
                             darkness, darkness, 0);
        }
        bar.advance();
    }
}

void drawBorderRing()
{
    const int32_t rows = gintMapRows;
    const int32_t columns = gintMapColumns;
    for (int32_t column = 1; column <= columns; ++column) {
        BuildingMapUpdateTerrainArrayP(column, Typ::Border);
        BuildingMapUpdateTerrainArrayP((rows - 1) * columns + column, Typ::Border);
    }
    for (int32_t row = 1; row <= rows; ++row) {
        BuildingMapUpdateTerrainArrayP((row - 1) * columns + 1, Typ::Border);
        BuildingMapUpdateTerrainArrayP(row * columns, Typ::Border);
    }
}

void paintTheWorld(ProgressBar& bar)
{
    infoBarText.clear();
    mapDisplay().infoBarChanged();
    bar.label("Painting The World");
    mapDisplay().refreshWindow();
    bar.setValue(0);
    bar.setMax(gintMapRows);
    letEventsRun();
    for (int32_t row = 1; row <= gintMapRows; ++row)
        bar.advance();
}

namespace {

void showFirstView()
{
    if (gbolIsAllTerrainVisible) {
        for (int32_t city = glngFirstCityIndex; city <= glngTotNumOfPieces; ++city) {
            const int16_t image = GetICIF(city);
            spriteImage(image).visible = true;
            mapDisplay().imageChanged(image);
        }
    } else {
        const int16_t image = GetICIF(glngGreenCapital);
        spriteImage(image).visible = true;
        mapDisplay().imageChanged(image);
        DarknessRemoveP(glngGreenCapital);
        InvisibilityUpdateP(glngGreenCapital, 0);
    }
    gbolIsGameStarted = true;
}

} // namespace

} // namespace world_generator

namespace world_generator {
namespace {

void placingPhase(ProgressBar& bar)
{
    bar.label("Placing Cities And Oil Fields");
    bar.setValue(0);
    bar.setMax(gintNumOfOilWells + gintNumOfInlandCities + gintNumOfIslandCities + 2);
    progressWindow().refreshProgress();
    letEventsRun();
}

} // namespace
} // namespace world_generator

void NewGame1PlayerBuildMapP()
{
    using namespace world_generator;
    static constexpr const char* kName = "NewGame1PlayerBuildMapP";
    constexpr WorldRoad road = WorldRoad::OnePlayer;
    uint8_t darkness = View::Unexplored;
    ProgressBar bar;
    // Each step runs under its own guard: a failing step is logged and the
    // world is still finished as far as the other steps can take it.
    runGuardedSteps({
        {kName, [&] { countSites(darkness); }},
        {kName, [] { prepareWindow(); }},
        {kName, [&] { digOceans(darkness, bar, road); }},
        {kName, [&] { mapLandMasses(bar, road); }},
        {kName, [] { drawBorderRing(); }},
        {kName, [&] { placingPhase(bar); }},
        {kName, [&] { placeCapitals(bar, road); }},
        {kName,
         [] {
             BuildingMapClearLandP(glngRedCapital);
             BuildingMapClearLandP(glngGreenCapital);
             BuildingMapClearBordersP();
         }},
        {kName, [&] { placeOilFields(bar); }},
        {kName, [&] { placeInlandCities(bar, road); }},
        {kName, [&] { placeIslandCities(bar, road); }},
        {kName, [] { countCities(); }},
        {kName, [&] { paintTheWorld(bar); }},
        {kName, [] { showFirstView(); }},
        {kName, [] { fillWaterOilSquares(); }},
        {kName,
         [] {
             EraseUnneededArraysP();
             progressWindow().unloadProgress();
         }},
    });
}

void NewGame2PlayerNetMasterBuildMapPart1P()
{
    using namespace world_generator;
    static constexpr const char* kName = "NewGame2PlayerNetMasterBuildMapPart1P";
    constexpr WorldRoad road = WorldRoad::NetworkMaster;
    uint8_t darkness = View::Unexplored;
    ProgressBar bar;
    // The world stays in this machine's piece array: the start road sends
    // it, paints it and frees the work tables afterwards.
    runGuardedSteps({
        {kName, [&] { countSites(darkness); }},
        {kName, [] { prepareWindow(); }},
        {kName, [&] { digOceans(darkness, bar, road); }},
        {kName, [&] { mapLandMasses(bar, road); }},
        {kName, [] { drawBorderRing(); }},
        {kName, [&] { placingPhase(bar); }},
        {kName, [&] { placeCapitals(bar, road); }},
        {kName, [&] { placeOilFields(bar); }},
        {kName, [&] { placeInlandCities(bar, road); }},
        {kName, [&] { placeIslandCities(bar, road); }},
        {kName, [] { countCities(); }},
    });
}

void EraseUnneededArraysP()
{
    guardP("EraseUnneededArraysP", [] {
        // The counters stay: nothing reads them once the world is built.
        StartSquareList.clear();
        CityNameList.clear();
        UsedCityNameList.clear();
    });
}

void fillWaterOilSquares()
{
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    glngWaterOilSquares.clear();
    glngWaterOilSquares.reserve(static_cast<size_t>(squares));
    for (int32_t square = 1; square <= squares; ++square)
        if (piece(square).Typ == Typ::WaterOil)
            glngWaterOilSquares.push_back(square);
    glngWaterOilSquares.shrink_to_fit();
}
