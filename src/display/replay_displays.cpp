// The replay's event displays: a hit flash, a death or a short explosion, a
// Patriot shot and a nuclear blast, each over the square the frame names.

#include "display/frm_map.h"

#include "display/frm_pictures.h"
#include "display/map_display.h"
#include "display/replay_displays.h"
#include "display/map_view.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/replay_frames.h"
#include "platform/guard.h"
#include "platform/pause.h"

namespace {

constexpr uint8_t kHitFlash = 46;
constexpr uint8_t kExplosion = 40;

QRect squareBox(int32_t square)
{
    const RowCol at = rowColOfSquare(square);
    // The square's pixel box on the map: column 2, row 3 at tile size 32 gives (32, 64, 32, 32).
    return {(at.col - 1) * gbytTileSize, (at.row - 1) * gbytTileSize, gbytTileSize, gbytTileSize};
}

// The effect picture at its current animation frame.
QImage effectPicture(uint8_t effect, uint8_t frame)
{
    // Set before the lookups below, which take no frame argument.
    gbytAnimationFrame = frame;
    return frmPicturesForm().maskedPicture(GetSpriteLeftByTypeF(effect, 0, 0), GetSpriteTopByTypeF(effect, 0, 0),
                                           GetMaskLeftByTypeF(effect), GetMaskTopByTypeF(effect), gbytTileSize);
}

void showOverlay(MapView& map, OverlayImage& image, const QRect& box, const QImage& picture)
{
    // The old box is repainted first so that the previous picture is erased, then the new box is
    // repainted.
    map.update(image.box);
    image.box = box;
    image.picture = picture;
    image.visible = true;
    map.update(image.box);
}

void hideOverlay(MapView& map, OverlayImage& image)
{
    // Cleared before the repaint so that the repaint drops the picture.
    image.visible = false;
    map.update(image.box);
}

// The explosion's eight frames at the square, 0.05 s each.
void explode(MapView& map, int32_t square)
{
    // Frames 1 to 8 at 0.05 s each make about 0.4 s of blast.
    for (uint8_t frame = 1; frame <= 8; ++frame) {
        showOverlay(map, map.imgHit, squareBox(square), effectPicture(kExplosion, frame));
        PauseP(0.05f);
    }
    hideOverlay(map, map.imgHit);
}

void hideSprite(int32_t piece)
{
    const int16_t k = GetICIF(piece);
    spriteImage(k).visible = false;
    mapDisplay().imageChanged(k);
}

int16_t deathSound(uint8_t type)
{
    // Types outside these four ranges return 0, which the caller treats as no sound.
    if (type >= 1 && type <= 3)
        return 42;
    if (type >= 4 && type <= 13)
        return 43;
    if (type >= 14 && type <= 22)
        return 44;
    if (type >= 23 && type <= 27)
        return 45;
    return 0;
}

} // namespace

void FrmMap::LoadMovieDisplayHitP(int32_t frame)
{
    guardP("LoadMovieDisplayHitP", [&] {
        // at() throws std::out_of_range for a frame outside the table.
        const MovieFrameInfo& f = gMovieFrames.at(static_cast<size_t>(frame));
        showOverlay(*picScrollMap, picScrollMap->imgMovieHit, squareBox(f.fldLocation), effectPicture(kHitFlash, 1));
        PauseP(0.2f);
        hideOverlay(*picScrollMap, picScrollMap->imgMovieHit);
    });
}

void FrmMap::LoadMovieDeathHitCreatePictureP(int32_t /*frame*/)
{
    // The dying piece keeps the picture its last placement gave it.
}

void FrmMap::LoadMovieDeathHitP(int32_t frame)
{
    guardP("LoadMovieDeathHitP", [&] {
        const MovieFrameInfo& f = gMovieFrames.at(static_cast<size_t>(frame));
        LoadMovieDeathHitCreatePictureP(frame);
        if (const int16_t sound = deathSound(f.fldType))
            SoundPlayP(sound);
        // The blast plays before the sprite is hidden, so the piece stays in view under it.
        explode(*picScrollMap, f.fldLocation);
        // A city is captured, not removed: its sprite stays.
        if (f.fldType != Typ::City && f.fldType != Typ::NeutralCity)
            hideSprite(f.fldIndex);
    });
}

void FrmMap::LoadMovieDeathHitSimpleP(int32_t square)
{
    guardP("LoadMovieDeathHitSimpleP", [&] {
        SoundPlayP(43);
        explode(*picScrollMap, square);
    });
}

QLine patriotShotLine(int32_t shooterSquare, int32_t missileSquare)
{
    const RowCol from = rowColOfSquare(shooterSquare);
    const RowCol to = rowColOfSquare(missileSquare);
    const int t = gbytTileSize;
    // The shooter's end sits 8 and 19 pixels in from its square's bottom-right corner. At tile
    // size 32, a shooter at column 2, row 3 gives (56, 77), and a missile at column 5, row 5 gives
    // (144, 144).
    return {from.col * t - 8, from.row * t - 19, to.col * t - t / 2, to.row * t - t / 2};
}

void FrmMap::LoadMovieDisplayPatriotP(int32_t frame)
{
    guardP("LoadMovieDisplayPatriotP", [&] {
        const MovieFrameInfo& f = gMovieFrames.at(static_cast<size_t>(frame));
        OverlayLine& shot = picScrollMap->linPatrol[1];
        const QLine line = patriotShotLine(f.fldLocation, f.fldSpecial);
        shot.color = QColor(255, 255, 0);
        shot.width = 2;
        shot.from = line.p1();
        shot.to = line.p2();
        shot.visible = true;
        picScrollMap->update();
        SoundPlayP(41);
        PauseP(0.25f);
        // The missile's square explodes while the shot line still shows; the line is hidden only
        // afterwards.
        LoadMovieDeathHitSimpleP(f.fldSpecial);
        shot.visible = false;
        picScrollMap->update();
    });
}

void FrmMap::LoadMovieDisplayNuclearBlastP(int32_t frame)
{
    guardP("LoadMovieDisplayNuclearBlastP", [&] {
        const MovieFrameInfo& f = gMovieFrames.at(static_cast<size_t>(frame));
        SoundPlayP(40);
        // After the 2 s pause, the nine steps run (step - 1) % 8 + 1, that is frames 1 to 8 and
        // then frame 1 again, 0.15 s each.
        PauseP(2.0f);
        for (uint8_t step = 1; step <= 9; ++step) {
            showOverlay(*picScrollMap, picScrollMap->imgHit, squareBox(f.fldLocation),
                        effectPicture(kExplosion, static_cast<uint8_t>((step - 1) % 8 + 1)));
            PauseP(0.15f);
        }
        hideOverlay(*picScrollMap, picScrollMap->imgHit);
        // Here the sprite is hidden whatever the type, city or not.
        hideSprite(f.fldIndex);
        PauseP(1.0f);
    });
}
