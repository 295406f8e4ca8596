// The blink of the current unit (every 150 ms) and the capitals (every
// 250 ms each). The ticks skip a failing step without reporting it.

#include "display/animation.h"

#include "display/frm_map.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/scrolling.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/turn_state.h"

#include <QTimer>

#include <utility>

namespace {

void showImage(int16_t image, bool visible)
{
    spriteImage(image).visible = visible;
    mapDisplay().imageChanged(image);
}

// The unit whose image shows a blink frame, 0 when none: only the current
// unit blinks, so a unit the blink leaves goes back to its still frame.
int32_t gBlinkingUnit = 0;

void showStillFrame()
{
    const int32_t unit = std::exchange(gBlinkingUnit, 0);
    if (unit <= 0 || unit >= static_cast<int32_t>(Gpiece.size()) || !isUnitType(piece(unit).Typ) ||
        !piece(unit).Alv)
        return;
    const uint8_t frame = std::exchange(gbytAnimationFrame, uint8_t{1});
    skipOnError([&] {
        PaintingAnimateUnitsP(unit);
        setImagePicture(GetICIF(unit), picBitBlt);
    });
    gbytAnimationFrame = frame;
}

} // namespace

void FrmMap::tmrBlink_Timer()
{
    // In a network game the opponent's unit is animated only while this
    // machine can see it.
    bool stop = false;
    skipOnError([&] {
        if (gbytGameType == GameType::Network && gbytMyPlayerNumber != gbytWhosTurn) {
            const bool seen = isUnitType(piece(gCPI).Typ) && spriteImage(GetICIF(gCPI)).visible;
            if (!seen) {
                tmrBlink->stop();
                stop = true;
            }
        }
    });
    if (stop)
        return;
    bool skip = false;
    skipOnError([&] { skip = !isUnitType(piece(gCPI).Typ) || !piece(gCPI).Alv; });
    if (skip)
        return;
    if (gBlinkingUnit != gCPI)
        showStillFrame();
    skipOnError([&] {
        if (++gbytAnimationFrame > 4)
            gbytAnimationFrame = 1;
    });
    skipOnError([&] { PaintingAnimateUnitsP(gCPI); });
    skipOnError([&] {
        setImagePicture(GetICIF(gCPI), picBitBlt);
        gBlinkingUnit = gCPI;
    });
    skipOnError([&] {
        if (gbytAnimationFrame == 1)
            showImage(GetICIF(gCPI), true);
    });
    skipOnError([&] { bringImageToFront(GetICIF(gCPI)); });
}

void FrmMap::tmrCapital_Timer(int16_t Index)
{
    skipOnError([&] {
        const int32_t capital = glngNumOfSquares + Index;
        if (!piece(capital).Alv || !spriteImage(Index).visible)
            return;
        uint8_t& frame = gbytCapitalFrames.at(static_cast<size_t>(Index));
        if (++frame > 4)
            frame = 1;
        skipOnError([&] { PaintingAnimateCapitalP(capital); });
        skipOnError([&] { setImagePicture(GetICIF(capital), picCapital.at(static_cast<size_t>(Index))); });
    });
}

void DisableBlinkTimerP()
{
    guardP("DisableBlinkTimerP", [] { setBlinkTimerOn(false); });
    showStillFrame();
    guardP("DisableBlinkTimerP", [] {
        // In a network game only this machine's own turn touches the image.
        if (gbytGameType == GameType::Network) {
            const uint8_t ownTurn = gbolIsMaster ? 1 : 2;
            if (gbytWhosTurn != ownTurn)
                return;
        }
        if (gbytGameType == GameType::OnePlayer && piece(gCPI).Own == Own::Red)
            return;
        const PieceInfo& p = piece(gCPI);
        if (p.Alv && p.Own == gbytWhosTurn)
            showImage(GetICIF(gCPI), true);
        // Inside a city or a container, or under another piece, the unit
        // gives way to what tops its square.
        if (p.Alv && piece(p.Loc).OcI != gCPI)
            showImage(GetICIF(gCPI), false);
    });
}

void setBlinkTimerOn(bool on)
{
    if (FrmMap* f = frmMap()) {
        // Switching on a running timer does not restart its interval.
        if (on && !f->tmrBlink->isActive())
            f->tmrBlink->start();
        else if (!on)
            f->tmrBlink->stop();
    }
}

void setCapitalTimersOn(bool on)
{
    if (FrmMap* f = frmMap())
        for (int i = 1; i <= 2; ++i) {
            if (on && !f->tmrCapital[i]->isActive())
                f->tmrCapital[i]->start();
            else if (!on)
                f->tmrCapital[i]->stop();
        }
}
