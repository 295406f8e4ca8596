// The explosions are drawn into the map's spare image imgHit: each frame is
// the piece's own picture with the explosion's sprite over it, so the piece
// stays recognisable under the flash.

#include "combat/hit_animation.h"

#include "display/animation.h"
#include "display/frm_map.h"
#include "display/frm_pictures.h"
#include "display/map_view.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/movie_record.h"
#include "turns/turn_state.h"

#include <QPainter>

namespace {

constexpr uint8_t kHitExplosion = 46;
constexpr uint8_t kDeathExplosion = 40;

// The box of the piece's square on the map picture.
QRect squareBox(int32_t piece)
{
    const RowCol at = rowColOfSquare(::piece(piece).Loc);
    return {(at.col - 1) * gbytTileSize, (at.row - 1) * gbytTileSize, gbytTileSize, gbytTileSize};
}

void placeHitImage(int32_t piece)
{
    const QRect box = squareBox(piece);
    if (FrmMap* f = frmMap()) {
        f->picScrollMap->update(f->picScrollMap->imgHit.box);
        f->picScrollMap->imgHit.box = box;
    }
}

// One frame of the explosion at the current gbytAnimationFrame, composed in
// picBuy over the piece's own picture and shown in imgHit on top of
// everything on the map.
void drawExplosionFrame(int32_t piece, uint8_t explosion)
{
    const QImage& own = imagePicture(GetICIF(piece));
    picBuy = own.isNull() ? QImage(gbytTileSize, gbytTileSize, QImage::Format_RGB32) : own.copy();
    if (own.isNull())
        picBuy.fill(kPicBuyBackground);
    {
        QPainter p(&picBuy);
        p.drawImage(0, 0,
                    frmPicturesForm().maskedPicture(GetSpriteLeftByTypeF(explosion, 0, 0),
                                                    GetSpriteTopByTypeF(explosion, 0, 0),
                                                    GetMaskLeftByTypeF(explosion), GetMaskTopByTypeF(explosion),
                                                    gbytTileSize));
    }
    if (FrmMap* f = frmMap()) {
        OverlayImage& hit = f->picScrollMap->imgHit;
        hit.picture = picBuy;
        hit.visible = true;
        f->picScrollMap->update(hit.box);
    }
}

void hideHitImage()
{
    if (FrmMap* f = frmMap()) {
        OverlayImage& hit = f->picScrollMap->imgHit;
        hit.visible = false;
        f->picScrollMap->update(hit.box);
    }
}

void playExplosion(const char* name, int32_t piece, uint8_t explosion, int frames, float pause)
{
    guardP(name, [&] { placeHitImage(piece); });
    gbytAnimationFrame = 0;
    for (int i = 0; i < frames; ++i) {
        ++gbytAnimationFrame;
        guardP(name, [&] { drawExplosionFrame(piece, explosion); });
        PauseP(pause);
    }
    guardP(name, [] { hideHitImage(); });
    setBlinkTimerOn(true);
}

// An opponent's destruction of a neutral piece is not shown on this side.
bool isOpponentsNeutralKill()
{
    const uint8_t opponent = gbolIsMaster ? Own::Red : Own::Green;
    return piece(glngTargetPiece).Own == Own::Neutral && piece(gCPI).Own == opponent;
}

} // namespace

void DisplayHitP(int32_t hitPiece, int32_t other)
{
    guardP("DisplayHitP", [&] {
        setBlinkTimerOn(false);
        // The computer's shots at neutral cities stay out of sight while
        // pieces hide.
        if (gbytGameType == GameType::OnePlayer && gbytWhosTurn == 2 && piece(other).Own == Own::Neutral &&
            !gbolAllPiecesVisible)
            return;
        playExplosion("DisplayHitP", hitPiece, kHitExplosion, 3, 0.15f);
        const PieceInfo& hit = piece(hitPiece);
        MovieRecordDataP(hitPiece, MovieAction::Hit, hit.Own, hit.Loc, 0);
    });
}

void DisplayDeathHitP(int32_t piece)
{
    guardP("DisplayDeathHitP", [&] {
        if (gbytGameType == GameType::OnePlayer) {
            if (!spriteImage(GetICIF(piece)).visible && ::piece(piece).Own == Own::Red)
                return;
        } else if (isOpponentsNeutralKill()) {
            return;
        }
        setBlinkTimerOn(false);
        playExplosion("DisplayDeathHitP", piece, kDeathExplosion, 8, 0.1f);
    });
}
