#include "setup/initialize.h"

#include "ai/ai_state.h"
#include "display/map_display.h"
#include "model/money.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/initialize_steps.h"
#include "setup/setup_outputs.h"
#include "setup/start_variants.h"
#include "setup/world_generator.h"
#include "turns/turn_state.h"

namespace {

int32_t lastCityIndex() { return glngFirstCityIndex + gbytTotNumOfCities - 1; }

// A world read from a file brings its pieces and game globals; what the
// game keeps beside them is derived here from what the file holds.
void deriveFromWorld(const char* procedureName, bool savedGame)
{
    runGuardedSteps({
        {procedureName, [] { fillWaterOilSquares(); }},
        {procedureName, [savedGame] { showFileIncomeBarsP(savedGame); }},
        {procedureName, [] { gstrSetupName = gbolIsMaster ? gstrPlayer1Name : gstrPlayer2Name; }},
        {procedureName,
         [] {
             // Nothing rides in a city once the game is read back.
             for (int32_t city = glngFirstCityIndex; city <= lastCityIndex(); ++city)
                 piece(city).Cry.assign(1, 'A');
         }},
        {procedureName, [] { glngAttackingSubs.assign(1, 0); }},
        {procedureName, [] { CosmeticAdjustOilStatusP(); }},
        {procedureName, [] { mapDisplay().loadPatrolLines(); }},
    });
}

} // namespace

void ResumeGame1PlayerInitializeP()
{
    static constexpr const char* kName = "ResumeGame1PlayerInitializeP";
    deriveFromWorld(kName, true);
    initialize::setStartingValues(initialize::StartKind::SavedGame, kName);
}

void NewGame1PlayerFromMapInitializeP()
{
    static constexpr const char* kName = "NewGame1PlayerFromMapInitializeP";
    deriveFromWorld(kName, false);
    initialize::setStartingValues(initialize::StartKind::Map, kName);
}

void ResumeGame2PlayerNetMasterInitialize()
{
    static constexpr const char* kName = "ResumeGame2PlayerNetMasterInitialize";
    guardP(kName, [] {
        glngGpieceUpperBound = GetMaxGpieceArraySizeF();
        Gpiece.resize(static_cast<size_t>(glngGpieceUpperBound) + 1);
        terrainChanged();
    });
    guardP(kName, [] {
        // A game saved by an earlier build holds Green's name as typed, one
        // byte a letter maybe, which read as letters can pass the field; the
        // slave holds the name as the messages carry it and the field keeps
        // it, and so does this machine from now on.
        gstrPlayer1Name = carriedName(gstrPlayer1Name);
        gstrPlayer2Name = carriedName(gstrPlayer2Name);
    });
    deriveFromWorld(kName, !gbolPlayAMapChosen);
    initialize::setStartingValues(gbolPlayAMapChosen ? initialize::StartKind::Map : initialize::StartKind::SavedGame,
                                  kName);
    // Play begins only once the slave holds the world too.
    gbolIsGameStarted = false;
}
