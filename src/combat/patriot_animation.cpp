// The battery's turning frames are composed in picBuy over the terrain of
// its square, as every piece picture is; the line is the map's own.

#include "combat/patriot.h"
#include "combat/patriot_animation.h"

#include "display/frm_map.h"
#include "display/frm_pictures.h"
#include "display/map_view.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sounds.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/pause.h"

#include <QPainter>

namespace {

constexpr int16_t kCreakSound = 74;
constexpr uint8_t kRestingFrame = 1;
constexpr uint8_t kFramesAround = 8; // frame 8 is frame 1 again

OverlayLine* shotLine()
{
    FrmMap* f = frmMap();
    return f ? &f->picScrollMap->linPatrol[1] : nullptr;
}

void repaintLine(const OverlayLine& line)
{
    if (FrmMap* f = frmMap())
        f->picScrollMap->update(QRect(line.from, line.to).normalized().adjusted(-2, -2, 2, 2));
}

// The battery over its square's terrain at the current frame, as its image's
// picture.
void drawShooterFrame(int32_t shooter, const QImage& background)
{
    picBuy = background.copy();
    {
        QPainter p(&picBuy);
        p.drawImage(0, 0,
                    frmPicturesForm().maskedPicture(GetSpriteLeftByIndexF(shooter), GetSpriteTopByIndexF(shooter),
                                                    GetMaskLeftByIndexF(shooter), GetMaskTopByIndexF(shooter),
                                                    gbytTileSize));
    }
    setImagePicture(GetICIF(shooter), picBuy);
}

QImage terrainOf(int32_t shooter)
{
    QImage background(gbytTileSize, gbytTileSize, QImage::Format_RGB32);
    background.fill(kPicBuyBackground);
    paintSquareTileAt(background, piece(shooter).Loc, QPoint(0, 0));
    return background;
}

// Turns the battery through steps frames from first + 1 on.
void turn(const char* name, int32_t shooter, uint8_t first, int steps)
{
    guardP(name, [&] { gbytAnimationFrame = first; });
    QImage background;
    guardP(name, [&] { background = terrainOf(shooter); });
    SoundPlayP(kCreakSound);
    for (int step = 1; step <= steps; ++step) {
        guardP(name, [&] {
            ++gbytAnimationFrame;
            if (gbytAnimationFrame == kFramesAround)
                gbytAnimationFrame = kRestingFrame;
            drawShooterFrame(shooter, background);
        });
        if (step == steps)
            SoundStopP();
        PauseP(0.25f);
    }
}

} // namespace

void PatriotsRotateLeftP(int32_t shooter) { turn("PatriotsRotateLeftP", shooter, kRestingFrame, 3); }

// From frame 4 on through 5, 6 and 7 to the battery at rest.
void PatriotsRotateRightP(int32_t shooter) { turn("PatriotsRotateRightP", shooter, 4, 4); }

void setUpShotLine(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
{
    if (OverlayLine* line = shotLine()) {
        line->from = QPoint(fromX, fromY);
        line->to = QPoint(toX, toY);
        line->color = QColor(255, 255, 0);
        line->width = 2;
        line->visible = false;
    }
}

void showShotLine(bool visible)
{
    if (OverlayLine* line = shotLine()) {
        line->visible = visible;
        repaintLine(*line);
    }
}
