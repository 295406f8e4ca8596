/*
 * Sets the per-game globals to their starting values, choosing each one by the kind of start, and
 * then fills the hit-number table. NewGame1PlayerInitializeP also sizes the piece array and tells
 * the display that the terrain changed. After the starting values are set, it runs the city-name
 * step.
 */
#include "setup/initialize.h"

#include "ai/ai_state.h"
#include "combat/invisibility.h"
#include "display/map_display.h"
#include "display/sound_switches.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "reports/hall_of_fame_state.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/hit_numbers.h"
#include "setup/initialize_steps.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator_state.h"
#include "turns/turn_state.h"

#include <cmath>

namespace initialize {

void setStartingValues(StartKind kind, const char* procedureName)
{
    guardP(procedureName, [kind] {
        // Only the two new-world kinds reset the day, the money and the piece counters, and only
        // while gbytStartMode is 0. A start read from a file keeps the values the file brought.
        const bool newWorld = kind == StartKind::NewWorld || kind == StartKind::NetworkWorld;
        // Widened to 32 bits before the multiply. Squares take piece indices 1 to squares, and
        // cities follow them.
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;

        StartSquareList.assign(2, 0);
        StartSquareCount = 1;
        CityNameList.assign(191, std::string());
        UsedCityNameList.assign(191, 0);

        // Infantry is selected on the buy panel.
        gintBuyPrice = 450;
        gbytBuyType = Typ::Infantry;
        gstrBuyName = "Infantry";
        gbytBuyCategory = Cat::Land;
        gbytBuyStrength = 2;
        if (newWorld && gbytStartMode == 0) {
            glngPlayer1BankAccount = 500;
            glngPlayer2BankAccount = 500;
        }
        gbytBuyLandType = Typ::Infantry;
        gbytBuyAirType = Typ::Fighter;
        gbytBuySeaType = Typ::Destroyer;

        gbolScoresDisplayOnly = true;
        gbytDetourTryCount = 0;
        gbytAiPosture = 1;
        // Whole division rounding down, also for skill 0 (a human opponent).
        gintAiSearchRadius = static_cast<int16_t>(std::floor((gbytSkillLevel - 1) / 4.0) + 2);
        gsngCpuCostFactor = kind == StartKind::NetworkWorld ? 1.0f : CpuCostMultiplierF(gbytSkillLevel);
        gintSpottedStructureCount = 0;
        gbytAiNextPlaneType = Typ::Bomber;

        // The capitals are always the first two cities.
        glngGreenCapital = squares + 1;
        // On a 40 by 30 map (1200 squares), Green's capital is piece 1201 and Red's is 1202.
        glngRedCapital = squares + 2;
        glngPieceSlotCounter = 0;
        gCPI = 0;
        if (newWorld && gbytStartMode == 0) {
            gintDayNumber = 0;
            glngNextPieceIndex = 0;
            glngTotNumOfPieces = 0;
        }
        glngFirstCityIndex = squares + 1;
        if (kind == StartKind::NetworkWorld) {
            gintInvasionCraftAllowance = GetMaxNumOfIcsAllowedF(gintMapColumns);
            gintOpponentInvasionCraftAllowance = gintInvasionCraftAllowance;
        }
        // In a new world no city is counted yet; the day change sets the
        // walk position again before the walk uses it.
        glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
        if (kind == StartKind::Map)
            gbytMyPlayerNumber = 1;

        gbolSoundOn = true;
        gbolSpeechOn = true;
        gbolMovementSoundOn = true;
        gbolIsAutoSaveOn = true;
        // Between days: the game loop begins with the day change.
        if (newWorld)
            gbytWhosTurn = 3;
        gbolIsFirstTurn = newWorld;
        gbolWakeUpOn = true;
        gbytBlinkState = 0;
        gsngAutoMoveDelay = 0.2f;
        gsngEnemyMoveDelay = 0.0f;
        infoBarText.clear();
        // The display is told after the text is cleared, so the shown bar empties too.
        mapDisplay().infoBarChanged();
        // A start read from a file counts as started at once; the network master sets this back to
        // false afterwards.
        gbolIsGameStarted = !newWorld;
    });
    // Outside the guarded block; the table fill guards itself under its own procedure name.
    StartingAnyGameGetHitNumbersP();
}

} // namespace initialize

void NewGame1PlayerInitializeP()
{
    static constexpr const char* kName = "NewGame1PlayerInitializeP";
    guardP(kName, [] {
        glngGpieceUpperBound = GetMaxGpieceArraySizeF();
        // One more than the upper bound, so that index glngGpieceUpperBound is valid.
        Gpiece.resize(static_cast<size_t>(glngGpieceUpperBound) + 1);
        terrainChanged();
    });
    initialize::setStartingValues(initialize::StartKind::NewWorld, kName);
    // Runs after setStartingValues has reset both city-name lists to 191 entries.
    StartingAnyGameGetCityNamesP();
}
