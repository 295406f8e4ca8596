// Watching a replay: the file chosen on the setup screen opens the main
// window laid out for playback, the shared timer's tick plays it, and the
// five buttons pause, stop, restart and pace it.

#include "display/frm_map.h"
#include "display/frm_pictures.h"
#include "display/map_view.h"
#include "display/painters_surfaces.h"
#include "display/replay_displays.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/database.h"
#include "platform/program_folder.h"
#include "setup/start_fixture.h"
#include "storage/game_connection.h"
#include "storage/game_register_state.h"
#include "storage/movie_record.h"
#include "storage/replay_file.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// One row of the button table holds the movie state and delay before the click, the button number
// from 1 to 5, and the state, delay and sound numbers expected after it.
struct ButtonCase {
    const char* name;
    int16_t state;
    float delay;
    int16_t button;
    int16_t expectedState;
    float expectedDelay;
    std::vector<int> expectedSounds;
};

class ReplayButtons : public StartFixture {};

// Per the table, Play acts only from Paused or Stopped, Pause only from Playing or FirstStart, and
// Stop only from Playing or Paused. Faster takes 0.05 off the delay and slower adds 0.05. A button
// that acts plays sound 2. Faster past 0 clamps to 0 but plays sound 5. Slower from 0.95 reaches
// 1.0, while from 0.96 it would give 1.01, so the delay stays and sound 5 plays.
TEST_F(ReplayButtons, EachButtonActsOnlyInItsStates)
{
    const ButtonCase cases[] = {
        {"play when paused", MovieState::Paused, 0.4f, 1, MovieState::Playing, 0.4f, {2}},
        {"play when stopped", MovieState::Stopped, 0.4f, 1, MovieState::Playing, 0.4f, {2}},
        {"play while playing", MovieState::Playing, 0.4f, 1, MovieState::Playing, 0.4f, {}},
        {"play at the first start", MovieState::FirstStart, 0.4f, 1, MovieState::FirstStart, 0.4f, {}},
        {"pause while playing", MovieState::Playing, 0.4f, 2, MovieState::Paused, 0.4f, {2}},
        {"pause at the first start", MovieState::FirstStart, 0.4f, 2, MovieState::Paused, 0.4f, {2}},
        {"pause when paused", MovieState::Paused, 0.4f, 2, MovieState::Paused, 0.4f, {}},
        {"pause when stopped", MovieState::Stopped, 0.4f, 2, MovieState::Stopped, 0.4f, {}},
        {"stop while playing", MovieState::Playing, 0.4f, 3, MovieState::Stopped, 0.4f, {2}},
        {"stop when paused", MovieState::Paused, 0.4f, 3, MovieState::Stopped, 0.4f, {2}},
        {"stop when stopped", MovieState::Stopped, 0.4f, 3, MovieState::Stopped, 0.4f, {}},
        {"faster", MovieState::Playing, 0.4f, 4, MovieState::Playing, 0.35f, {2}},
        {"faster past zero", MovieState::Playing, 0.03f, 4, MovieState::Playing, 0.0f, {5}},
        {"faster at zero", MovieState::Playing, 0.0f, 4, MovieState::Playing, 0.0f, {5}},
        {"slower", MovieState::Playing, 0.4f, 5, MovieState::Playing, 0.45f, {2}},
        {"slower to one", MovieState::Playing, 0.95f, 5, MovieState::Playing, 1.0f, {2}},
        {"slower at the top", MovieState::Playing, 0.96f, 5, MovieState::Playing, 0.96f, {5}},
    };
    FrmMap f;
    // A replay with nothing left to play: Play only changes the state.
    gintMapColumns = gintMapRows = 1;
    // With two frames, a last frame of 1 and a resume frame of 2, playback has nothing left to
    // show. Play can therefore change the state without drawing anything.
    gMovieFrames.assign(2, MovieFrameInfo{});
    glngMovieLastFrame = 1;
    for (const ButtonCase& c : cases) {
        gintMovieState = c.state;
        gsngMovieDelay = c.delay;
        gbolMovieStopped = false;
        // Both values are reset for every row because Stop sets gbolMovieStopped and a row must
        // not inherit the previous row's result.
        glngMovieResumeFrame = 2;
        sounds.played.clear();
        f.cmdMovie_Click(c.button);
        EXPECT_EQ(gintMovieState, c.expectedState) << c.name;
        EXPECT_NEAR(gsngMovieDelay, c.expectedDelay, 1e-5) << c.name;
        EXPECT_EQ(sounds.numbers(), c.expectedSounds) << c.name;
        // Stop sets gbolMovieStopped only in the rows where it acted, and those are exactly the
        // rows expecting one sound.
        if (c.button == 3) {
            EXPECT_EQ(gbolMovieStopped, c.expectedSounds.size() == 1) << c.name;
        }
    }
}

// The tile size is swapped to 24 just for this call and then restored, so other tests keep their
// own size. The shot to square 1 ends at (12, 12), the middle of a 24-pixel tile. Its start from
// location 32 is expected at (2 * 24 - 8, 2 * 24 - 19) = (40, 29).
TEST(ReplayDisplays, APatriotShotEndsAtTheCentreOfTheMissilesSquare)
{
    gintMapColumns = gintMapRows = 30;
    const uint8_t tile = gbytTileSize;
    gbytTileSize = 24;
    const QLine shot = patriotShotLine(32, 1);
    gbytTileSize = tile;
    EXPECT_EQ(shot.p2(), QPoint(12, 12));
    EXPECT_EQ(shot.p1(), QPoint(2 * 24 - 8, 2 * 24 - 19));
}

class WatchingAReplay : public StartFixture {
protected:
    // Both the recording step and the setup screen's file dialog use this path, so the file
    // written in SetUp is the one watched.
    fs::path file = programFolder() / "SavedGames" / "short.tvv";
    int32_t tank = 0;
    int32_t infantry = 0;

    void SetUp() override
    {
        StartFixture::SetUp();
        // Every test in this fixture starts with the short replay already written to file.
        recordAndWriteShortGame();
    }

    // A game recorded on the rules tests' stage: a tank moves twice and is
    // hit, an infantry dies, a square turns to Wasteland on day 2.
    void recordAndWriteShortGame()
    {
        // Recording needs the game database open. MovieRecordCitiesP stores the cities before any
        // event is recorded. The day moves to 2 before the hit, so the replay ends showing day 2.
        gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()};
        gobjGameConnection.open(gstrConnectionString, true);
        glngMovieTerrainGame = 0;
        gbolMovieRecording = true;
        glngGameId = 5;
        gintDayNumber = 1;
        World w = twoCapitalsWorld();
        tank = w.unit(Typ::LiteTank, Own::Green, 4, 4);
        infantry = w.unit(Typ::Infantry, Own::Red, 6, 6);
        MovieRecordCitiesP();
        MovieRecordDataP(tank, MovieAction::Placed, Own::Green, w.square(4, 5), 0);
        MovieRecordDataP(tank, MovieAction::Placed, Own::Green, w.square(5, 5), 0);
        gintDayNumber = 2;
        MovieRecordDataP(tank, MovieAction::Hit, Own::Green, w.square(5, 5), 0);
        MovieRecordDataP(infantry, MovieAction::Destroyed, Own::Red, w.square(6, 6), 0);
        piece(w.square(7, 7)).Typ = Typ::Wasteland;
        MovieRecordDataP(w.square(7, 7), MovieAction::SquareTerrain, Own::Neutral, w.square(7, 7), 0);
        gbolMovieRecording = false;

        // MovieBuildMovieFileP asks for a file name through the cdbMap dialog. The script picks
        // the fixture's path and accepts, and the file must exist afterwards.
        ScriptedPrompts script;
        script.expectModal("cdbMap", [this](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
            return int(QDialog::Accepted);
        });
        MovieBuildMovieFileP();
        gobjGameConnection.close();
        ASSERT_TRUE(fs::exists(file));
    }

    // watch answers the setup screen's cdbSetup dialog with the replay file and starts playback.
    // It then flushes deferred deletions so any window closed with deleteLater is gone before
    // frmMap() is read. Because it returns a reference it cannot use ASSERT, so it throws instead.
    FrmMap& watch(ScriptedPrompts& script)
    {
        FrmGameSetup& s = openSetupScreen();
        script.expectModal("cdbSetup", [this](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
            return int(QDialog::Accepted);
        });
        s.BeginWatchMovieP();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!frmMap())
            throw std::runtime_error("no main window");
        return *frmMap();
    }

    // sq turns a 1-based row and column into the square number on the 30-wide world, so sq(7, 7) =
    // 6 * 30 + 7 = 187.
    static int32_t sq(int row, int column) { return (row - 1) * 30 + column; }
};

TEST_F(WatchingAReplay, TheFileOpensTheWindowForPlaybackAndTheTickPlaysItToTheEnd)
{
    ScriptedPrompts script;
    FrmMap& f = watch(script);
    EXPECT_TRUE(gbolWatchingMovie);
    EXPECT_TRUE(f.picMovie->isVisible());
    EXPECT_EQ(f.txtInfoBar->height(), 0);
    EXPECT_EQ(Gpiece.size(), 901u) << "only the squares, holding the recorded terrain";
    EXPECT_EQ(gbytSharedTimerMode, SharedTimerMode::WatchMovie);
    // Around Green's capital at (3, 3) the world is lit; far away it is dark.
    EXPECT_EQ(piece(sq(1, 1)).Mis, View::Explored);
    EXPECT_EQ(piece(sq(5, 5)).Mis, View::Explored);
    EXPECT_EQ(piece(sq(20, 20)).Mis, View::Unexplored);
    EXPECT_EQ(piece(sq(2, 2)).Typ, Typ::Clear);

    sounds.played.clear();
    // A single tick plays every event through to the end. The movie then stops with the resume
    // frame at 901 and the slider at the last frame.
    f.tmrShared_Timer();

    EXPECT_EQ(gintMovieState, MovieState::Stopped);
    EXPECT_TRUE(gbolMovieStopped);
    EXPECT_EQ(glngMovieResumeFrame, 901);
    EXPECT_EQ(f.sldMovie->value(), glngMovieLastFrame);
    EXPECT_EQ(f.lblDay->text().toStdString(), "Day Number = 2");
    const SpriteImage& t = spriteImage(GetICIF(tank));
    EXPECT_TRUE(t.visible);
    // The tank's last Placed square is in column 5, row 5, so at 24-pixel tiles its sprite sits at
    // (5 - 1) * 24 = 96 on each axis.
    EXPECT_EQ(t.left, 4 * 24);
    EXPECT_EQ(t.top, 4 * 24);
    EXPECT_FALSE(spriteImage(GetICIF(infantry)).visible) << "the dead leave the map";
    EXPECT_TRUE(spriteImage(GetICIF(glngGreenCapital)).visible);
    EXPECT_EQ(piece(sq(7, 7)).Typ, Typ::Wasteland);
    EXPECT_EQ(piece(sq(6, 6)).Mis, View::Explored) << "lit around every replayed piece";
    EXPECT_EQ(sounds.numbers().back(), 8);
    EXPECT_NE(std::find(sounds.numbers().begin(), sounds.numbers().end(), 42), sounds.numbers().end())
        << "an infantry dies with the man's death";
    EXPECT_FALSE(f.picViewer->image().isNull());
    EXPECT_TRUE(script.allAnswered());

    // Play after the end starts again from the first event with fresh sprites.
    f.cmdMovie_Click(1);
    EXPECT_EQ(gintMovieState, MovieState::Stopped);
    EXPECT_EQ(spriteImage(GetICIF(tank)).left, 4 * 24);
}

// A replay plays at 24-pixel tiles from the sheet scaled down; the game
// goes back to 32 afterwards.
TEST_F(WatchingAReplay, AReplayDrawsAtTwentyFourPixelTiles)
{
    ScriptedPrompts script;
    FrmMap& f = watch(script);
    EXPECT_EQ(gbytTileSize, 24);
    // The scrolling map is 30 squares of 24 pixels, which is 720 pixels wide. The sheet in use is
    // the 32-pixel sheet scaled by 24/32.
    EXPECT_EQ(f.picScrollMap->width(), 30 * 24);
    f.tmrShared_Timer();
    const QImage tankPicture = imagePicture(GetICIF(tank));
    EXPECT_EQ(tankPicture.size(), QSize(24, 24));
    EXPECT_EQ(frmPicturesForm().sheet().width(), frmPicturesForm().sheetFor(32).width() / 32 * 24);

    // A Patriot shot at square 1 ends at the centre of its 24-pixel tile.
    MovieFrameInfo shot;
    // This frame is built by hand with action code 4, location 32 and special 1, matching the
    // patriotShotLine test. LoadMovieDisplayPatriotP then stores the line in linPatrol[1].
    shot.fldActionCode = 4;
    shot.fldLocation = 32;
    shot.fldSpecial = 1;
    gMovieFrames.push_back(shot);
    f.LoadMovieDisplayPatriotP(static_cast<int32_t>(gMovieFrames.size() - 1));
    EXPECT_EQ(f.picScrollMap->linPatrol[1].to, QPoint(12, 12));
    EXPECT_EQ(f.picScrollMap->linPatrol[1].from, QPoint(2 * 24 - 8, 2 * 24 - 19));
}

// Set to Paused before the first tick, the tick halts at frame 901 and moves the slider there.
// Play then runs on from that frame to the end.
TEST_F(WatchingAReplay, PauseStopsBeforeTheNextFrameAndPlayGoesOnFromIt)
{
    ScriptedPrompts script;
    FrmMap& f = watch(script);
    // Pause takes effect at the start of the first event frame.
    gintMovieState = MovieState::Paused;
    f.tmrShared_Timer();
    EXPECT_EQ(glngMovieResumeFrame, 901);
    EXPECT_EQ(f.sldMovie->value(), 901);
    f.cmdMovie_Click(1);
    EXPECT_EQ(gintMovieState, MovieState::Stopped);
    EXPECT_EQ(f.sldMovie->value(), glngMovieLastFrame);
}

TEST_F(WatchingAReplay, ABadFileIsRefusedAndTheSetupScreenStays)
{
    {
        // The file is overwritten with twenty bytes that are not a replay. Loading must fail with
        // "MOVIE NOT LOADED!", open no main window, leave the setup screen in place and keep the
        // start mode at 0.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << std::string(20, '\x05');
    }
    FrmGameSetup& s = openSetupScreen();
    ScriptedPrompts script;
    script.expectModal("cdbSetup", [this](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
        return int(QDialog::Accepted);
    });
    script.expectMessage("MOVIE NOT LOADED!");
    gbolWatchingMovie = false;
    s.BeginWatchMovieP();
    EXPECT_EQ(frmMap(), nullptr);
    EXPECT_EQ(frmGameSetup(), &s);
    EXPECT_FALSE(gbolWatchingMovie);
    EXPECT_EQ(gbytStartMode, 0);
}

} // namespace
