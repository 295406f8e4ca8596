/*
 * Carries out each machine's own start steps of a new network game, none of which waits for the
 * other side. Each step runs under guardP or runGuardedSteps, tagged with its procedure's name.
 * The steps share global state: the piece array and its counters, the map size, the visibility
 * flag and the info bar. The slave first digs a world of water. Once the master's rows and cities
 * are in, its final step counts the cities from the piece total, starts the day, sends its ready
 * message and turns saving off.
 */
#include "network/new_game_setup.h"

#include "combat/darkness.h"
#include "combat/invisibility.h"
#include "display/frm_map.h"
#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "network/connection_controls.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_messages.h"
#include "platform/guard.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/initialize_steps.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "setup/world_generator.h"
#include "turns/day_change.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QMenu>

namespace {

void showImage(int32_t index)
{
    // The image GetICIF gives for this piece is made visible, and the map is told to redraw it.
    const int16_t image = GetICIF(index);
    spriteImage(image).visible = true;
    mapDisplay().imageChanged(image);
}

// Every city's picture with all terrain visible; else only this side's
// capital, with its surroundings lit and sighted. The squares are not drawn
// here: the map paints the explored ones when it is shown.
void firstView(int32_t capital)
{
    // With all terrain visible, every piece from the first city up to the piece total is shown,
    // and no capital is lit on its own.
    if (gbolIsAllTerrainVisible) {
        for (int32_t k = glngFirstCityIndex; k <= glngTotNumOfPieces; ++k)
            showImage(k);
        return;
    }
    showImage(capital);
    DarknessRemoveP(capital);
    InvisibilityUpdateP(capital, 0);
}

} // namespace

void NewGame2PlayerNetInitializeP()
{
    static constexpr const char* kName = "NewGame2PlayerNetInitializeP";
    guardP(kName, [] {
        // The array gets one entry more than the bound so that index glngGpieceUpperBound itself
        // is valid: a bound of 500 gives 501 entries, 0 through 500.
        glngGpieceUpperBound = GetMaxGpieceArraySizeF();
        Gpiece.resize(static_cast<size_t>(glngGpieceUpperBound) + 1);
        terrainChanged();
    });
    initialize::setStartingValues(initialize::StartKind::NetworkWorld, kName);
    StartingAnyGameGetCityNamesP();
}

void NewGame2PlayerNetSlaveBuildMapPart1P()
{
    guardP("NewGame2PlayerNetSlaveBuildMapPart1P", [] {
        mapDisplay().loadPatrolLines();
        // Entry 0 must exist before front() is used; it is hidden at the origin.
        if (imgPiece.empty())
            imgPiece.resize(1);
        imgPiece.front().left = 0;
        imgPiece.front().top = 0;
        imgPiece.front().visible = false;
        mapDisplay().imageChanged(0);
        infoBarText = "Digging Oceans";
        mapDisplay().infoBarChanged();
        // Each square takes the next piece index in row order. With the counters at zero, a
        // 10-column map puts row 2, column 3 at index 13.
        for (int32_t row = 1; row <= gintMapRows; ++row) {
            for (int32_t column = 1; column <= gintMapColumns; ++column) {
                ++glngTotNumOfPieces;
                ++glngNextPieceIndex;
                ++glngPieceSlotCounter;
                AssignPieceInfoP(glngNextPieceIndex, Typ::Water, Cat::Square, glngNextPieceIndex, Own::Neutral, 0, 0,
                                 0, 0, 0, 0);
            }
            // The info bar advances once per finished row, e.g. "Digging Oceans 3/20".
            infoBarText = "Digging Oceans " + std::to_string(row) + "/" + std::to_string(gintMapRows);
            mapDisplay().infoBarChanged();
        }
    });
}

void NewGame2PlayerNetMasterPBuildMapPart2P()
{
    static constexpr const char* kName = "NewGame2PlayerNetMasterPBuildMapPart2P";
    runGuardedSteps({
        {kName,
         [] {
             progressWindow().setProgressText("Painting The World");
             progressWindow().refreshProgress();
             progressWindow().setProgressValue(0);
             // The bar is reset and ranged by the row count before the painting steps that follow.
             progressWindow().setProgressMax(gintMapRows);
         }},
        {kName, [] { firstView(glngGreenCapital); }},
        {kName, [] { EraseUnneededArraysP(); }},
    });
}

void NewGame2PlayerNetSlaveFinalStepP()
{
    static constexpr const char* kName = "NewGame2PlayerNetSlaveFinalStepP";
    runGuardedSteps({
        {kName,
         [] {
             infoBarText = "Painting The World";
             mapDisplay().infoBarChanged();
         }},
        {kName,
         [] {
             // Dark everywhere but on the Border, which both sides always see.
             if (!gbolIsAllTerrainVisible)
                 for (int32_t square = 1; square <= int32_t{gintMapColumns} * gintMapRows; ++square)
                     piece(square).Mis = piece(square).Typ == Typ::Border ? View::Explored : View::Unexplored;
             firstView(glngRedCapital);
         }},
        {kName, [] { EraseUnneededArraysP(); }},
        {kName,
         [] {
             // Only squares and cities exist at this point, so the rest of the total are cities: a
             // 40 by 30 map has 1200 squares, and a total of 1215 gives 15 cities.
             const int32_t cities = glngTotNumOfPieces - int32_t{gintMapColumns} * gintMapRows;
             gbytTotNumOfCities = static_cast<uint8_t>(cities);
             // One extra entry allows the names to be indexed from 1.
             gstrCityNames.resize(size_t{gbytTotNumOfCities} + 1);
         }},
        {kName, [] { ConnectionEnableControlsP(); }},
        {kName, [] { BeginNextDayP(); }},
        {kName,
         [] {
             gbolIsGameStarted = true;
             // The turn goes to side 1, the master's, as the info bar text says.
             gbytWhosTurn = 1;
             infoBarText = "Connection process complete! Its now the master player's turn.";
             mapDisplay().infoBarChanged();
         }},
        {kName, [] { drawRadarOnceStartedP(); }},
        {kName,
         [] {
             progressWindow().unloadProgress();
             StartingAnyGameReleaseSetUpFormsP();
         }},
        {kName,
         [] {
             std::string ready = slaveReadyMessage();
             DataOutP(ready);
         }},
        {kName, [] { slaveNeverSavesP(); }},
    });
}

void drawRadarOnceStartedP()
{
    // With no map window there is nothing to draw.
    if (FrmMap* f = frmMap())
        f->ViewerUpdateP();
}

void slaveNeverSavesP()
{
    // Autosave is turned off even when no map window exists to disable its menus.
    gbolIsAutoSaveOn = false;
    if (FrmMap* f = frmMap()) {
        f->mnuSaveGame->setEnabled(false);
        f->mnuAutoSave->menuAction()->setEnabled(false);
    }
}
