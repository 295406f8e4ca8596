/*
 * Plays a nuclear missile's strike and carries out its effects. DisplayNuclearBlastP runs guarded
 * steps in order: replay rows, scrolling, hiding the missile, the sound, 16 explosion frames over
 * the target's picture, Wasteland for a non-oil square, removal of the target and every other live
 * unit on the square, and last the missile itself. gbolIsOrderInProgress and gbolUnloadQuietly
 * stay true through all steps and are cleared after them. receiveNuclearBlast checks the other
 * machine's message before the same replay.
 */
#include "combat/nuclear_blast.h"

#include "ai/memory.h"
#include "combat/combat_receivers.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/frm_pictures.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/piece_images.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "storage/movie_record.h"
#include "turns/turn_state.h"

#include <QPainter>

#include <vector>

namespace {

constexpr uint8_t kExplosion = 41;
constexpr int16_t kAbombSound = 40;
// From this frame on the fire burns over bare ground.
constexpr uint8_t kGroundGoneFrame = 6;

// Hides the image and reports the change so the map repaints that area.
void hideImage(int32_t p)
{
    const int16_t image = GetICIF(p);
    spriteImage(image).visible = false;
    mapDisplay().imageChanged(image);
}

// Top-left corner of the piece's image in map pixels.
QPoint imagePlace(int32_t p)
{
    const SpriteImage& image = spriteImage(GetICIF(p));
    return {image.left, image.top};
}

// The explosion's current frame over the target's picture.
QImage explosionOver(int32_t target)
{
    // Without a target picture the frame is drawn on a tile filled with kPicBuyBackground;
    // otherwise on a copy, so the target's own picture stays unchanged.
    const QImage& under = imagePicture(GetICIF(target));
    QImage picture = under.isNull() ? QImage(gbytTileSize, gbytTileSize, QImage::Format_RGB32) : under.copy();
    if (under.isNull())
        picture.fill(kPicBuyBackground);
    QPainter p(&picture);
    p.drawImage(0, 0,
                frmPicturesForm().maskedPicture(GetSpriteLeftByTypeF(kExplosion, 0, 0),
                                                GetSpriteTopByTypeF(kExplosion, 0, 0),
                                                GetMaskLeftByTypeF(kExplosion), GetMaskTopByTypeF(kExplosion),
                                                gbytTileSize));
    return picture;
}

// Bare Clear ground with the coast of the target's square.
QImage clearGroundAt(int32_t square)
{
    QImage ground(gbytTileSize, gbytTileSize, QImage::Format_RGB32);
    QPainter p(&ground);
    paintTileCell(p, ground.rect(),
                  QPoint(GetSpriteLeftByTypeF(Typ::Clear, Own::Neutral, square),
                         GetSpriteTopByTypeF(Typ::Clear, Own::Neutral, square)));
    return ground;
}

} // namespace

void DisplayNuclearBlastP(int32_t missile, int32_t target)
{
    const char* name = "DisplayNuclearBlastP";
    // Filled by the steps and read by later ones through the lambdas' references.
    int32_t square = 0;
    int32_t remembered = 0;
    runGuardedSteps({
        {name,
         [] {
             gbolIsOrderInProgress = true;
             gbolUnloadQuietly = true;
         }},
        {name,
         [&] {
             const PieceInfo& m = piece(missile);
             const PieceInfo& t = piece(target);
             // The target's square is read before anything is removed, while its record is still
             // valid.
             square = t.Loc;
             MovieRecordDataP(missile, MovieAction::MissileRemoved, m.Own, m.Loc, 0);
             MovieRecordDataP(target, MovieAction::NuclearTarget, t.Own, t.Loc, 0);
         }},
        {name,
         [&] {
             ScrollMapToLocationP(0, 0, missile);
             PauseP(0.5f);
         }},
        {name,
         [&] {
             setBlinkTimerOn(false);
             hideImage(missile);
         }},
        {name,
         [&] {
             SoundPlayP(kAbombSound);
             PauseP(2.0f);
         }},
        {name,
         [&] {
             gbytAnimationFrame = 0;
             // The place is read once, so every frame lands on the same corner.
             const QPoint place = imagePlace(target);
             for (uint8_t n = 1; n <= kNuclearBlastFrames; ++n) {
                 guardP(name, [&] {
                     gbytAnimationFrame = n;
                     picBuy = explosionOver(target);
                     blastDisplay().showFrame(n, picBuy, place);
                     // From frame 6 the target's image holds bare ground, and explosionOver reads
                     // that picture for each later frame.
                     if (n == kGroundGoneFrame)
                         setImagePicture(GetICIF(target), clearGroundAt(square));
                 });
                 // Sixteen frames at 0.15 seconds make about 2.4 seconds of fire.
                 PauseP(0.15f);
             }
         }},
        {name,
         [] {
             blastDisplay().hide();
             setBlinkTimerOn(true);
         }},
        {name,
         [&] {
             // Oil lies too deep for the blast: an oil square keeps its
             // terrain and its oil.
             PieceInfo& s = piece(square);
             if (s.Typ != Typ::WaterOil && s.Typ != Typ::LandOil) {
                 s.Typ = Typ::Wasteland;
                 // The square's value is zeroed together with the terrain change.
                 terrainChanged();
                 s.Val = 0;
                 PaintingMapSquareP(square);
             }
             // The terrain row is written for oil squares too.
             MovieRecordDataP(square, MovieAction::SquareTerrain, Own::Neutral, square, 0);
         }},
        {name,
         [&] {
             remembered = square;
             if (piece(target).Alv)
                 UnloadUnitP(target, missile, target, 1);
         }},
        {name,
         [&] {
             // Everything on the square dies with it, carried pieces too,
             // without a sound or a count.
             for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i) {
                 const PieceInfo& p = piece(i);
                 // The missile is skipped here and removed in its own step; dead pieces and other
                 // squares are skipped.
                 if (i == missile || !p.Alv || p.Loc != remembered)
                     continue;
                 guardP(name, [&] {
                     unloadPieceImage(i);
                     AssignDeadValuesP(i, gbolIsRemoteAction);
                 });
             }
             // Nothing stands there any more.
             PieceInfo& s = piece(remembered);
             // A living occupant keeps its record; only a dead one is cleared.
             if (s.OcI != NoOccupant && !piece(s.OcI).Alv) {
                 s.OcT = OcT::Empty;
                 s.OcI = NoOccupant;
             }
         }},
        {name,
         [&] {
             PauseP(1.0f);
             // The missile goes last, after a one-second pause.
             UnloadUnitP(missile, missile, target, 1);
         }},
        {name,
         [] {
             // Only in a one-player game.
             if (gbytGameType == GameType::OnePlayer)
                 AiNukeSubPayloadGuiltyP();
         }},
    });
    gbolUnloadQuietly = false;
    gbolIsOrderInProgress = false;
}

void receiveNuclearBlast(const datain::Fields& f)
{
    f.requireLength(10);
    const auto missile = static_cast<int32_t>(f.number(1, 5, firstUnitIndex(), datain::lastIndex(), "missile"));
    // The target may be a city, so its range starts at the first city index rather than the first
    // unit.
    const auto target = static_cast<int32_t>(f.number(6, 5, glngFirstCityIndex, datain::lastIndex(), "target"));
    const PieceInfo& m = piece(missile);
    const PieceInfo& t = piece(target);
    const bool struckByNukes = t.Typ == Typ::City || t.Typ == Typ::AirBase || t.Typ == Typ::OilRig;
    // Any failed condition calls f.fail: a live Nuclear Missile of the sender, and a live City,
    // Air Base or Oil Rig of the other side.
    if (!m.Alv || m.Typ != Typ::NuclearMissile || m.Own != datain::senderSide() || !t.Alv || !struckByNukes || t.Own == m.Own)
        f.fail("no such blast here");
    gCPI = missile;
    glngTargetPiece = target;
    // Centring happens before the replay so that the blast is in view.
    centreOnTargetWhenOurs(target);
    gbolIsRemoteAction = true;
    DisplayNuclearBlastP(missile, target);
    gbolIsRemoteAction = false;
}
