#include "combat/invisibility.h"

#include "ai/memory.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/geometry.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/guard.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/start_steps.h"
#include "storage/movie_record.h"

#include <cmath>
#include <vector>

namespace {

constexpr int16_t kSightingSound = 14;

bool isSub(uint8_t type) { return type == Typ::Submarine || type == Typ::IcbmSub; }
bool isMissile(uint8_t type) { return type == Typ::TacticalMissile || type == Typ::NuclearMissile; }

// The live top pieces within two squares of the piece, in search order: a
// copy, as whatever is called next may search again.
std::vector<int32_t> topPiecesAround(int32_t p)
{
    return searchRadiusList(kSightRadius, p);
}

bool isShown(int32_t p) { return spriteImage(GetICIF(p)).visible; }

void show(int32_t p)
{
    const int16_t image = GetICIF(p);
    spriteImage(image).visible = true;
    bringImageToFront(image);
}

// Spies, submarines and (for a local seer) mines hide from everyone but
// their one kind of hunter on the next square.
bool localSeerSees(int32_t seer, int32_t seen)
{
    const PieceInfo& s = piece(seer);
    const PieceInfo& r = piece(seen);
    if (s.Own == r.Own)
        return false;
    const bool nextSquare = CheckDistanceF(seer, seen) < 2;
    if (r.Typ == Typ::Spy)
        return s.Typ == Typ::Spy && nextSquare;
    if (isSub(r.Typ))
        return s.Typ == Typ::Destroyer && nextSquare;
    if (r.Typ == Typ::Mine)
        return s.Typ == Typ::Cruiser && nextSquare;
    return true;
}

// Whether this side's piece seer sees the other side's piece that just
// moved. chance: two squares off, the piece is seen only with the day's
// sighting chance (the other machine's moves); otherwise always.
bool seesMovedPiece(int32_t seer, int32_t moved, uint8_t localSide, bool chance)
{
    const PieceInfo& s = piece(seer);
    if (s.Own != localSide)
        return false;
    const int16_t distance = CheckDistanceF(seer, moved);
    if (distance == 0)
        return false;
    const uint8_t type = piece(moved).Typ;
    if (type == Typ::Spy)
        return s.Typ == Typ::Spy && distance <= 1;
    if (isSub(type))
        return s.Typ == Typ::Destroyer && distance <= 1;
    if (distance == 1 || !chance)
        return true;
    return static_cast<int16_t>(std::floor(Rnd() * 100 + 1)) <= gintSightingChance;
}

// The moved piece is in sight: it is shown and the map follows it.
void showMovedPiece(int32_t p)
{
    gbytAnimationFrame = 1;
    if (!isShown(p))
        SoundPlayP(kSightingSound);
    show(p);
    setBlinkTimerOn(true);
    ScrollMapToLocationP(0, 0, p);
}

void sightMovedPiece(int32_t p, uint8_t localSide, bool chance)
{
    for (int32_t seer : topPiecesAround(p))
        if (seesMovedPiece(seer, p, localSide, chance)) {
            showMovedPiece(p);
            return;
        }
}

} // namespace

void InvisibilityUpdateP(int32_t seer, int32_t /*unused*/)
{
    guardP("InvisibilityUpdateP", [seer] {
        if (gbolAllPiecesVisible)
            return;
        for (int32_t seen : topPiecesAround(seer))
            guardP("InvisibilityUpdateP", [&] {
                if (localSeerSees(seer, seen))
                    InvisibilityActionP(seer, seen);
            });
    });
}

void InvisibilityActionP(int32_t seer, int32_t seen)
{
    guardP("InvisibilityActionP", [&] {
        if (isShown(seen))
            return;
        // The pieces shown while a world is being set up are no news.
        if (gbolSightingSoundOn)
            SoundPlayP(kSightingSound);
        // A city or structure has no orders to wake from; its orders byte
        // may hold a bombing that must run its course.
        PieceInfo& s = piece(seer);
        if (gbolWakeUpOn && s.Cat != Cat::CityOrStructure) {
            if (seer == gCPI)
                setBlinkTimerOn(true);
            s.Ord = Ord::None;
            s.Mis = Mis::None;
            if (seer == gCPI) {
                spriteImage(GetICIF(seer)).visible = true;
                mapDisplay().imageChanged(GetICIF(seer));
            }
        }
        const PieceInfo& r = piece(seen);
        PaintingSingleUnitP(GetICIF(seen), r.Typ, r.Own, r.Loc);
        show(seen);
        if (gbolMovieRecording)
            MovieRecordDataP(seen, MovieAction::Placed, r.Own, r.Loc, 0);
    });
}

void InvisibilityRemoteP(int32_t p)
{
    guardP("InvisibilityRemoteP", [p] {
        if (gbolAllPiecesVisible)
            return;
        // A missile aboard a carrier or sub is out of sight.
        if (isMissile(piece(p).Typ) && piece(piece(p).Loc).OcI != p)
            return;
        sightMovedPiece(p, GetPlayerNumberF(), true);
    });
}

void InvisibilityCpuUpdateP(int32_t p)
{
    guardP("InvisibilityCpuUpdateP", [p] {
        // The computer keeps track of what it passes, hiding or not.
        AiSpottedStructuresP(p);
        if (gbolAllPiecesVisible)
            return;
        sightMovedPiece(p, Own::Green, false);
    });
}

void InvisibliltyBeginningOfTurnP(uint8_t player)
{
    guardP("InvisibliltyBeginningOfTurnP", [player] {
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& p = piece(i);
            if (p.Own == player && p.Alv)
                InvisibilityUpdateP(i, 0);
        }
    });
}

void InvisibilityMakeEnemyInvisibleP()
{
    guardP("InvisibilityMakeEnemyInvisibleP", [] {
        if (gbolAllPiecesVisible)
            return;
        const uint8_t enemy = gbolIsMaster ? Own::Red : Own::Green;
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
            skipOnError([i, enemy] {
                const PieceInfo& p = piece(i);
                if (p.Cat == Cat::CityOrStructure || !p.Alv || p.Own != enemy)
                    return;
                spriteImage(GetICIF(i)).visible = false;
                mapDisplay().imageChanged(GetICIF(i));
            });
    });
}
