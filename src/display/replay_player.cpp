// The replay player: walks the replay's frames from where it stopped, moving
// one sprite per event, at the pace the watcher sets with the buttons.

#include "display/frm_map.h"

#include "display/map_display.h"
#include "display/painters.h"
#include "display/replay_darkness.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/replay_frames.h"
#include "model/replay_state.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/setup_outputs.h"
#include "turns/turn_state.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>

namespace {

// at() throws std::out_of_range for an index past the table.
const MovieFrameInfo& frameAt(int32_t i) { return gMovieFrames.at(static_cast<size_t>(i)); }

void showEveryStop()
{
    // Frames 1 to squareCount() hold the squares' terrain, so the events start at squareCount() +
    // 1.
    gintMovieState = MovieState::Stopped;
    gbolMovieStopped = true;
    glngMovieResumeFrame = squareCount() + 1;
}

// One sprite image per piece of the replay, made afresh.
void loadSprites()
{
    // The slots are the pieces beyond the squares plus an empty slot 0, with at least one slot.
    // With 500 pieces and 400 squares that makes 101 slots, sprites 1 to 100.
    imgPiece.assign(static_cast<size_t>(std::max(1, glngTotNumOfPieces - squareCount() + 1)), SpriteImage{});
    for (size_t k = 1; k < imgPiece.size(); ++k)
        imgPiece[k].loaded = true;
}

// The piece's sprite at the frame's square, showing the recorded type and
// side over the square's terrain.
void placeSprite(const MovieFrameInfo& f)
{
    const int16_t k = GetICIF(f.fldIndex);
    SpriteImage& image = spriteImage(k);
    // Drawn afresh at every step: the picture stands on its square's terrain.
    PaintingSingleUnitP(k, f.fldType, f.fldOwner, f.fldLocation);
    image.picture = f.fldType;
    image.owner = f.fldOwner;
    const RowCol at = rowColOfSquare(f.fldLocation);
    image.left = (at.col - 1) * gbytTileSize;
    image.top = (at.row - 1) * gbytTileSize;
    // A frame with z-order 0 is shown above every image; any other value hides the sprite.
    if (f.fldZorder == 0) {
        image.visible = true;
        image.zOrder = zOrderRange().highest + 1;
    } else {
        image.visible = false;
    }
    mapDisplay().imageChanged(k);
}

} // namespace

void FrmMap::cmdMovie_Click(int16_t Index)
{
    guardP("frmMap_cmdMovie_Click", [&] {
        switch (Index) {
        case 1:
            // Play runs the whole loop inside this click. The loop's processEvents lets Pause and
            // Stop clicks arrive while it runs.
            if (gintMovieState == MovieState::Paused || gintMovieState == MovieState::Stopped) {
                SoundPlayP(2);
                gintMovieState = MovieState::Playing;
                LoadMoviePlayP();
            }
            break;
        case 2:
            if (gintMovieState == MovieState::FirstStart || gintMovieState == MovieState::Playing) {
                SoundPlayP(2);
                gintMovieState = MovieState::Paused;
            }
            break;
        case 3:
            // gbolMovieStopped makes the next Play drop the sprites and start again from the first
            // event.
            if (gintMovieState != MovieState::Stopped) {
                gbolMovieStopped = true;
                SoundPlayP(2);
                gintMovieState = MovieState::Stopped;
            }
            break;
        case 4:
            // Speed Up shortens the pause between events, for example from 0.4 to 0.35 s. The
            // delay stops at 0, and the limit plays sound 5.
            gsngMovieDelay -= 0.05f;
            if (gsngMovieDelay < 0) {
                gsngMovieDelay = 0;
                SoundPlayP(5);
            } else {
                SoundPlayP(2);
            }
            break;
        case 5:
            // Slow Down stops adding once the delay is past 0.95, so the delay reaches about 1.0
            // at most.
            if (gsngMovieDelay > 0.95f) {
                SoundPlayP(5);
            } else {
                SoundPlayP(2);
                gsngMovieDelay += 0.05f;
            }
            break;
        default:
            break;
        }
    });
}

void FrmMap::LoadMoviePlayP()
{
    const char* name = "LoadMoviePlayP";
    const int32_t first = squareCount() + 1;
    runGuardedSteps({
        {name, [] { gintDayNumber = 0; }},
        {name,
         [this, first] {
             // Taking the larger of the two keeps the maximum from falling below the minimum when
             // a replay has no events.
             sldMovie->setMaximum(std::max(first, glngMovieLastFrame));
             sldMovie->setMinimum(first);
             sldMovie->setValue(first);
             // About 20 ticks along the slider, and at least one frame between ticks.
             sldMovie->setTickInterval(std::max(1, (glngMovieLastFrame - first) / 20));
             sldMovie->setEnabled(false);
         }},
        {name,
         [this] {
             if (gintMovieState == MovieState::FirstStart)
                 LoadMovieViewerP();
         }},
        {name,
         [] {
             // After a stop, the sprites are dropped and the state returns to FirstStart, so the
             // next step loads them afresh.
             if (gbolMovieStopped) {
                 gbolMovieStopped = false;
                 gintMovieState = MovieState::FirstStart;
                 imgPiece.assign(1, SpriteImage{});
                 mapDisplay().refreshWindow();
             }
         }},
        {name,
         [this] {
             if (gintMovieState == MovieState::FirstStart) {
                 loadSprites();
                 picMovie->setEnabled(true);
             }
         }},
        {name, [] { mapDisplay().refreshWindow(); }},
    });
    // Each pass first handles pending events, so a button's state change is seen before the next
    // frame plays.
    for (int32_t i = glngMovieResumeFrame; i <= glngMovieLastFrame; ++i) {
        QCoreApplication::processEvents();
        if (gintMovieState == MovieState::Paused) {
            // The unplayed frame i is kept, so Play resumes exactly there.
            glngMovieResumeFrame = i;
            return;
        }
        if (gintMovieState == MovieState::Stopped) {
            // A stop sends the next Play back to the first event frame.
            glngMovieResumeFrame = first;
            return;
        }
        // A bad frame is shown as far as it goes; the replay goes on.
        guardP(name, [&] { playFrame(i); });
        // After the last frame the state becomes Stopped and the end sound plays.
        if (i == glngMovieLastFrame) {
            showEveryStop();
            SoundPlayP(8);
        }
    }
}

void FrmMap::playFrame(int32_t i)
{
    const MovieFrameInfo f = frameAt(i);
    // The label is rewritten only when the day changes.
    if (f.fldDayNumber != gintDayNumber) {
        gintDayNumber = static_cast<int16_t>(f.fldDayNumber);
        lblDay->setText(QString("Day Number = %1").arg(f.fldDayNumber));
    }
    const bool city = f.fldType == Typ::City || f.fldType == Typ::NeutralCity;
    // Only placements and hits of non-city pieces wait the delay; every other frame plays at once.
    if (!city && (f.fldActionCode == MovieAction::Placed || f.fldActionCode == MovieAction::Hit) &&
        gsngMovieDelay > 0)
        PauseP(gsngMovieDelay);
    if (f.fldActionCode == MovieAction::SquareTerrain) {
        // A terrain change writes both the frame table and the square's piece, so later reads of
        // either see the new type.
        gMovieFrames.at(static_cast<size_t>(f.fldIndex)).fldType = f.fldType;
        piece(f.fldIndex).Typ = f.fldType;
    } else {
        placeSprite(f);
        // A neutral city's placement lights nothing around it.
        if (f.fldType != Typ::NeutralCity && !gbolIsAllTerrainVisible)
            MovieDarknessRemoveP(f.fldLocation, 1);
    }
    switch (f.fldActionCode) {
    case MovieAction::Destroyed: LoadMovieDeathHitP(i); break;
    case MovieAction::Hit: LoadMovieDisplayHitP(i); break;
    case MovieAction::NuclearTarget: LoadMovieDisplayNuclearBlastP(i); break;
    case MovieAction::PatriotShot: LoadMovieDisplayPatriotP(i); break;
    case MovieAction::MissileRemoved:
        spriteImage(GetICIF(f.fldIndex)).visible = false;
        mapDisplay().imageChanged(GetICIF(f.fldIndex));
        break;
    // For this action fldIndex is the square that changed, and the mask makes the map paint it
    // again.
    case MovieAction::SquareTerrain: MovieDarknessMaskP(f.fldIndex, 1); break;
    default: break;
    }
    // The disabled slider only shows progress.
    sldMovie->setValue(i);
}
