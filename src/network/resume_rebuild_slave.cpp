#include "network/resume_slave.h"

#include "combat/darkness.h"
#include "combat/invisibility.h"
#include "display/painters.h"
#include "display/piece_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/receiver_rules.h"
#include "network/start_receiving.h"
#include "platform/guard.h"
#include "setup/setup_outputs.h"
#include "setup/start_steps.h"
#include "setup/start_variants.h"

#include <string>

namespace {

// Whether one of Red's live pieces is within sight of piece i.
bool inRedsSight(int32_t i)
{
    for (int32_t seer = glngFirstCityIndex; seer <= glngTotNumOfPieces; ++seer)
        if (seer != i && piece(seer).Alv && piece(seer).Own == Own::Red && CheckDistanceF(seer, i) <= kSightRadius)
            return true;
    return false;
}

} // namespace

void ResumeGame2PlayerNetSlaveBuildMapP()
{
    static constexpr const char* kName = "ResumeGame2PlayerNetSlaveBuildMapP";
    showStartLabelsP(kName);
    guardP(kName, [] { showFileIncomeBarsP(!gbolPlayAMapChosen); });
    guardP(kName, [] {
        const int32_t squares = squareCount();
        for (int32_t i = 1; i <= squares; ++i) {
            if (piece(i).Mis == View::Explored)
                PaintingMapSquareP(i);
            if (i % gintMapRows == 0)
                datain::showStartProgress("Restoring the mask for row " + std::to_string(i / gintMapRows) + "/" +
                                              std::to_string(gintMapRows),
                                          i == squares);
        }
    });
    guardP(kName, [] { PaintingTerrainStyleRoughP(); });
    // A city shows where this side has explored, or where one of its
    // pieces is in sight of it, as it showed in play; of the other pieces
    // only this side's own.
    loadPieceImagesP(kName, "", [](int32_t i) {
        const PieceInfo& p = piece(i);
        setPieceImageShown(i, datain::isCityType(p.Typ) ? piece(p.Loc).Mis == View::Explored || inRedsSight(i)
                                                        : p.Own == Own::Red);
        if (isTopPiece(i))
            bringPieceImageToFront(i);
    });
    if (gbolPlayAMapChosen) {
        // A map starts dark: this side's pieces light their surroundings and
        // sight what is next to them, without the sighting sound.
        gbolSightingSoundOn = false;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
            guardP(kName, [i] {
                if (!piece(i).Alv || piece(i).Own != Own::Red)
                    return;
                setPieceImageShown(i, true);
                DarknessRemoveP(i);
                InvisibilityUpdateP(i, 0);
            });
        gbolSightingSoundOn = true;
    }
    guardP(kName, [] { hideUnitsBeneathTopP(); });
}
