// The master's own world on a network start from a file: its display
// rebuilt from what the saved game or the map brought, and, on a map, the
// first light around the pieces once the slave holds the world too. The
// squares are not drawn here: the map paints the explored ones when shown.

#include "network/resume_roads.h"

#include "display/piece_images.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_state.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/start_variants.h"
#include "storage/file_starts.h"

namespace {

bool isCity(const PieceInfo& p) { return p.Typ == Typ::City || p.Typ == Typ::NeutralCity; }

void send(std::string text) { DataOutP(text); }

void showProgressText(const char* text)
{
    progressWindow().setProgressText(text);
    progressWindow().refreshProgress();
}

} // namespace

void ResumeGame2PlayerNetMasterBuildMapP()
{
    static constexpr const char* kName = "ResumeGame2PlayerNetMasterBuildMapP";
    showStartLabelsP(kName);
    guardP(kName, [] {
        showProgressText("Rebuilding The World From The Saved Game File.");
        progressWindow().setProgressMax(gintMapRows);
        progressWindow().setProgressValue(0);
        for (int32_t row = 1; row <= gintMapRows; ++row)
            progressWindow().setProgressValue(row);
    });
    loadPieceImagesP(kName, "Loading Units From The Saved Game File", [](int32_t i) {
        const PieceInfo& p = piece(i);
        // A city shows where this side has explored, every other piece of
        // this side's until the sorting below.
        setPieceImageShown(i, isCity(p) ? piece(p.Loc).Mis == View::Explored : p.Own == Own::Green);
        if (isTopPiece(i))
            bringPieceImageToFront(i);
    });
    guardP(kName, [] {
        if (!gbolPlayAMapChosen)
            return;
        // This machine keeps the author as the other one will hold it.
        gstrMapAuthor = carriedName(gstrMapAuthor);
        send(mapAuthorMessage(gstrMapAuthor));
        // A map starts dark in both views but for its Border, or not at all
        // with the whole world visible. Message 57 sends these views on.
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
        for (int32_t square = 1; square <= squares; ++square) {
            PieceInfo& s = piece(square);
            if (gbolIsAllTerrainVisible || s.Typ == Typ::Border) {
                s.Mis = View::Explored;
                s.Ord = View::Explored;
            }
        }
    });
    guardP(kName, [] {
        showProgressText("Waiting For Slave To Finish Digging Oceans.");
        hideUnitsBeneathTopP();
    });
}

void ResumeGame2PlayerNetMasterShowUnitsP()
{
    static constexpr const char* kName = "ResumeGame2PlayerNetMasterShowUnitsP";
    if (!gbolPlayAMapChosen)
        return;
    showAndLightPiecesP(kName, [](int32_t i) { return gbolAllPiecesVisible || piece(i).Own == gbytMyPlayerNumber; });
    if (gbolIsAllTerrainVisible)
        showAndLightPiecesP(kName, [](int32_t i) { return isCity(piece(i)); });
    guardP(kName, [] {
        ++gStartHandshake.namesSent;
        send(playerNameMessage(gstrPlayer1Name));
    });
}
