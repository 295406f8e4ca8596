// The build steps of the two file starts: the world a saved game or a map
// brought into the piece array is put on the screen. Map squares are not
// drawn here: the map paints the explored ones when it is shown.

#include "setup/start_variants.h"

#include "combat/darkness.h"
#include "combat/invisibility.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/piece_images.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/start_steps.h"
#include "storage/saved_game_state.h"
#include "turns/turn_state.h"

#include <functional>
#include <string>

namespace {

bool isCity(const PieceInfo& p) { return p.Typ == Typ::City || p.Typ == Typ::NeutralCity; }

// Both steps begin alike: the side panel's labels, then the images.
void loadImages(const char* procedureName, const std::function<void(int32_t)>& body)
{
    showStartLabelsP(procedureName);
    loadPieceImagesP(procedureName, "Loading Units", body);
}

} // namespace

void showStartLabelsP(const char* procedureName)
{
    guardP(procedureName, [] {
        deskDisplay().setLabel("lblDay", "Day Number = " + std::to_string(gintDayNumber));
        const int32_t funds = gbolIsMaster ? glngPlayer1BankAccount : glngPlayer2BankAccount;
        deskDisplay().setLabel("lblBankAccount", "Funds = $" + std::to_string(funds));
        deskDisplay().setLabel("lblPlayer1Income", gstrPlayer1Name + "'s Income");
        deskDisplay().setLabel("lblPlayer2Income", gstrPlayer2Name + "'s Income");
    });
}

void showFileIncomeBarsP(bool savedGame)
{
    if (savedGame) {
        CosmeticAdjustIncomeBarsP();
        return;
    }
    int32_t total = 0;
    for (int32_t city = glngFirstCityIndex; city < glngFirstCityIndex + gbytTotNumOfCities; ++city) {
        const PieceInfo& p = piece(city);
        if (p.Alv)
            total += p.Val;
    }
    deskDisplay().setIncomeBarMax(1, static_cast<float>(total));
    deskDisplay().setIncomeBarMax(2, static_cast<float>(total));
    deskDisplay().setIncomeBarValue(1, gintPlayer1Income);
    deskDisplay().setIncomeBarValue(2, gintPlayer2Income);
}

void loadPieceImagesP(const char* procedureName, const std::string& progressText,
                      const std::function<void(int32_t)>& body)
{
    int32_t bar = 0;
    const bool counted = !progressText.empty();
    if (counted)
        guardP(procedureName, [&progressText] {
            progressWindow().setProgressMax(glngTotNumOfPieces - glngFirstCityIndex + 1);
            progressWindow().setProgressValue(0);
            progressWindow().setProgressText(progressText);
            progressWindow().refreshProgress();
        });
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        guardP(procedureName, [&] {
            if (counted)
                progressWindow().setProgressValue(++bar);
            const PieceInfo& p = piece(i);
            if (!p.Alv)
                return;
            loadPieceImage(i);
            body(i);
        });
    }
    guardP(procedureName, [] {
        if (!imgPiece.empty()) {
            imgPiece[0].visible = false;
            mapDisplay().imageChanged(0);
        }
    });
}

bool isTopPiece(int32_t i) { return piece(piece(i).Loc).OcI == i; }

void hideUnitsBeneathTopP()
{
    for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Alv && !isTopPiece(i))
            setPieceImageShown(i, false);
}

void showAndLightPiecesP(const char* procedureName, const std::function<bool(int32_t)>& chosen)
{
    gbolSightingSoundOn = false;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        guardP(procedureName, [i, &chosen] {
            if (!piece(i).Alv || !isTopPiece(i) || !chosen(i))
                return;
            setPieceImageShown(i, true);
            bringPieceImageToFront(i);
            DarknessRemoveP(i);
            InvisibilityUpdateP(i, 0);
        });
    }
    gbolSightingSoundOn = true;
}

void ResumeGame1PlayerBuildMapP()
{
    static constexpr const char* kName = "ResumeGame1PlayerBuildMapP";
    loadImages(kName, [](int32_t i) {
        const PieceInfo& p = piece(i);
        // A city shows where this side has explored; every other piece shows
        // until the sorting below.
        setPieceImageShown(i, !isCity(p) || piece(p.Loc).Mis == View::Explored);
        if (isTopPiece(i))
            bringPieceImageToFront(i);
    });
    guardP(kName, [] {
        // The computer's pieces show as the player last saw them, and only
        // the top piece of a square shows at all.
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
            if (piece(i).Alv && piece(i).Own == Own::Red)
                setPieceImageShown(i, false);
        for (int32_t k = 1; k <= gintShownPieceCount; ++k)
            setPieceImageShown(glngShownPieces.at(static_cast<size_t>(k)), true);
        hideUnitsBeneathTopP();
    });
}

void NewGame1PlayerFromMapBuildMapP()
{
    static constexpr const char* kName = "NewGame1PlayerFromMapBuildMapP";
    loadImages(kName, [](int32_t i) {
        if (gbolIsAllTerrainVisible && isCity(piece(i))) {
            bringPieceImageToFront(i);
            setPieceImageShown(i, true);
        }
    });
    // A map starts dark: this side's top pieces light their surroundings
    // and sight what is next to them, without the sighting sound.
    showAndLightPiecesP(kName, [](int32_t i) { return gbolAllPiecesVisible || piece(i).Own == gbytMyPlayerNumber; });
    guardP(kName, [] {
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
        for (int32_t square = 1; square <= squares; ++square) {
            PieceInfo& s = piece(square);
            if (gbolIsAllTerrainVisible || s.Typ == Typ::Border)
                s.Mis = View::Explored;
        }
    });
}
