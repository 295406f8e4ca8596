/*
 * Shoots at enemy missiles in flight. PatriotsCheckForP makes one roll for the missile's step,
 * then walks the squares within two of it in search order. On a miss every shooter in range turns,
 * plays the miss sound and turns back. On a hit only the first shooter fires: it turns, shows the
 * shot line, destroys the missile, writes a replay row, sets gbolPatriotFired and glngTargetPiece,
 * and the search stops. PatriotsDestroyRemoteMissileP shows a hit rolled on the other machine
 * without turning, and receivePatriotKill checks that message, then removes the missile quietly.
 */
#include "combat/patriot.h"

#include "combat/hit_animation.h"
#include "combat/patriot_animation.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/random.h"
#include "storage/movie_record.h"
#include "turns/turn_state.h"

#include <cmath>
#include <vector>

namespace {

constexpr int16_t kMissSound = 9;
constexpr int16_t kPatriotAttackSound = 41;
constexpr int16_t kShotRange = 2;

// A shooter belongs to the other side from the missile's owner, is a Patriot or either capital,
// and stands within 2 squares.
bool isShooterAt(int32_t candidate, int32_t missile)
{
    const PieceInfo& p = piece(candidate);
    return p.Own != piece(missile).Own &&
           (p.Typ == Typ::Patriot || candidate == glngGreenCapital || candidate == glngRedCapital) &&
           CheckDistanceF(candidate, missile) <= kShotRange;
}

void showImage(int32_t p, bool visible)
{
    const int16_t image = GetICIF(p);
    spriteImage(image).visible = visible;
    mapDisplay().imageChanged(image);
}

// The line's end: the middle of the missile's square.
void aimLineAt(int32_t shooter, int32_t missile, int32_t startLeftOffset)
{
    const int32_t t = gbytTileSize;
    // The line starts offset left from the shooter column's far edge and 25 pixels up; it ends
    // mid-square: with 32-pixel tiles, column 5 and row 3 give (144, 80).
    setUpShotLine(GetColF(shooter) * t - startLeftOffset, GetRowF(shooter) * t - 25, GetColF(missile) * t - t / 2,
                  GetRowF(missile) * t - t / 2);
}

// The line shows for a quarter second with the shot sound, then goes before the death hit.
void shotDown(const char* name, int32_t missile)
{
    guardP(name, [] { showShotLine(true); });
    SoundPlayP(kPatriotAttackSound);
    PauseP(0.25f);
    guardP(name, [] { showShotLine(false); });
    DisplayDeathHitP(missile);
}

} // namespace

void PatriotsCheckForP(int32_t missile)
{
    const char* name = "PatriotsCheckForP";
    // Reset first, so it stays false after a miss or when no shooter is in range.
    gbolPatriotFired = false;
    guardP(name, [&] {
        const std::vector<int32_t> around = searchRadiusList(kShotRange, missile);
        // The roll is shared by every shooter; from 41 up it hits, which is 60 of the values 1 to
        // 100.
        const auto roll = static_cast<int16_t>(std::floor(Rnd() * 100 + 1));
        const bool hit = roll >= kPatriotLeastHittingRoll;
        for (const int32_t shooter : around) {
            if (!isShooterAt(shooter, missile))
                continue;
            // A miss plays for each shooter in range, and the loop goes on to the next.
            if (!hit) {
                guardP(name, [&] {
                    setBlinkTimerOn(false);
                    ScrollMapToLocationP(0, 0, missile);
                });
                PatriotsRotateLeftP(shooter);
                PauseP(0.5f);
                SoundPlayP(kMissSound);
                PauseP(0.25f);
                PatriotsRotateRightP(shooter);
                setBlinkTimerOn(true);
                continue;
            }
            // Only the first battery in the search order fires a hit.
            gbolPatriotFired = true;
            glngTargetPiece = shooter;
            guardP(name, [&] {
                setBlinkTimerOn(false);
                ScrollMapToLocationP(0, 0, missile);
            });
            PatriotsRotateLeftP(shooter);
            guardP(name, [&] {
                aimLineAt(shooter, missile, 20);
                showImage(gCPI, true);
            });
            PauseP(0.5f);
            shotDown(name, missile);
            guardP(name, [&] {
                showImage(missile, false);
                setBlinkTimerOn(false);
                showShotLine(false);
            });
            PatriotsRotateRightP(shooter);
            guardP(name, [&] {
                const PieceInfo& s = piece(shooter);
                // The row holds the shooter and the square where the missile was hit.
                MovieRecordDataP(shooter, MovieAction::PatriotShot, s.Own, s.Loc, piece(missile).Loc);
            });
            break;
        }
    });
}

void PatriotsDestroyRemoteMissileP(int32_t missile, int32_t shooter)
{
    const char* name = "PatriotsDestroyRemoteMissileP";
    guardP(name, [&] {
        // Offset 10 here against 20 for a locally rolled shot.
        aimLineAt(shooter, missile, 10);
        showImage(gCPI, true);
        ScrollMapToLocationP(0, 0, missile);
    });
    PauseP(0.125f);
    shotDown(name, missile);
    guardP(name, [] { showShotLine(false); });
}

void receivePatriotKill(const datain::Fields& f)
{
    f.requireLength(10);
    const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
    const auto missile = static_cast<int32_t>(f.number(1, 5, firstUnit, datain::lastIndex(), "missile"));
    const auto shooter = static_cast<int32_t>(f.number(6, 5, glngFirstCityIndex, datain::lastIndex(), "shooter"));
    const PieceInfo& m = piece(missile);
    // Any failed condition calls f.fail: a live Tactical or Nuclear Missile of the sender, and a
    // live shooter of the other side within two squares.
    if (!m.Alv || (m.Typ != Typ::TacticalMissile && m.Typ != Typ::NuclearMissile) || m.Own != datain::senderSide() ||
        !piece(shooter).Alv ||
        !isShooterAt(shooter, missile))
        f.fail("no such shot here");
    gCPI = missile;
    glngTargetPiece = shooter;
    gbolIsRemoteAction = true;
    PatriotsDestroyRemoteMissileP(missile, shooter);
    // The missile is removed quietly after the shot is shown, with the shooter as the piece that
    // removed it.
    gbolUnloadQuietly = true;
    UnloadUnitP(missile, missile, shooter, 0);
    gbolUnloadQuietly = false;
    gbolIsRemoteAction = false;
}
