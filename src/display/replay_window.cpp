// The main window laid out for watching a replay: the map from the replay
// file's squares, the radar, and the playback panel in place of the play
// controls.

#include "display/frm_map.h"

#include "display/form_widgets.h"
#include "display/layout_twips.h"
#include "display/map_view.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "display/replay_darkness.h"
#include "display/sprite_images.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/replay_frames.h"
#include "model/replay_state.h"
#include "network/connection_controls.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/window_placement.h"
#include "reports/shared_timer.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "turns/turn_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

// Slot 0 of each table is empty, so button i matches case i of cmdMovie_Click. The buttons sit
// side by side, 24 pixels each.
void FrmMap::buildMovieControls()
{
    // Play, Pause, Stop, Speed Up and Slow Down, by their tool tips.
    const char* const tips[] = {"", "Play", "Pause", "Stop", "Speed Up", "Slow Down"};
    const char* const faces[] = {"", "\u25B6", "\u2016", "\u25A0", "\u00BB", "\u00AB"};
    for (int16_t i = 1; i <= 5; ++i) {
        cmdMovie[i] = makeNamed<QPushButton>(picMovie, ("cmdMovie" + std::to_string(i)).c_str());
        cmdMovie[i]->setText(QString::fromUtf8(faces[i]));
        cmdMovie[i]->setToolTip(QString::fromLatin1(tips[i]));
        cmdMovie[i]->setGeometry((i - 1) * 24, 0, 24, 24);
        cmdMovie[i]->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, so each button keeps its own index.
        connect(cmdMovie[i], &QPushButton::clicked, this, [this, i] { cmdMovie_Click(i); });
    }
    sldMovie = makeNamed<QSlider>(picMovie, "sldMovie", Qt::Horizontal);
    sldMovie->setGeometry(0, 28, 120, 24);
    sldMovie->setTickPosition(QSlider::TicksBelow);
    // Disabled so that it only shows position; LoadMoviePlayP disables it again.
    sldMovie->setEnabled(false);
}

void FrmMap::LoadMovieP()
{
    const char* name = "LoadMovieP";
    runGuardedSteps({
        {name, [] { gstrProgressText = "Painting The World"; }},
        {name, [] { showFrmProgress(); }},
        {name, [] { PauseP(1.0f); }},
        {name, [this] { LoadMovieFirstStepP(); }},
        {name, [this] { LoadMovieBuildMapP(); }},
        {name, [this] { LoadMovieEnableControlsP(); }},
        {name, [] { progressWindow().unloadProgress(); }},
        {name, [] { StartingAnyGameReleaseSetUpFormsP(); }},
        {name,
         [this] {
             // The shared timer starts in WatchMovie mode with a one-second interval, only after
             // the set-up forms are released.
             gbytSharedTimerMode = SharedTimerMode::WatchMovie;
             tmrShared->setInterval(1000);
             tmrShared->start();
         }},
    });
}

void FrmMap::LoadMovieFirstStepP()
{
    const char* name = "LoadMovieFirstStepP";
    runGuardedSteps({
        {name,
         [] {
             // A new replay resumes at the first event frame with a delay of 0.4 s, in the
             // FirstStart state.
             glngMovieResumeFrame = squareCount() + 1;
             gsngMovieDelay = 0.4f;
             gintMovieState = MovieState::FirstStart;
             gbolMovieStopped = false;
         }},
        // A replay keeps no pieces: only the squares, holding the recorded
        // terrain, so the map can draw it; every square starts dark unless
        // the recorded world was all visible.
        {name,
         [] {
             // Slot 0 is left unused; squares 1 to squareCount() each get their own location and
             // recorded type.
             Gpiece.assign(static_cast<size_t>(squareCount()) + 1, PieceInfo{});
             glngNumOfSquares = squareCount();
             for (int32_t square = 1; square <= squareCount(); ++square) {
                 PieceInfo& p = Gpiece[static_cast<size_t>(square)];
                 p.Cat = Cat::Square;
                 p.Typ = gMovieFrames.at(static_cast<size_t>(square)).fldType;
                 p.Loc = square;
                 p.Alv = true;
                 p.OcT = 1;
                 p.OcI = 1;
                 p.Mis = gbolIsAllTerrainVisible ? View::Explored : View::Unexplored;
                 p.Ord = p.Mis;
             }
             // Only the empty slot 0 is left until playing loads the replay's sprites.
             imgPiece.assign(1, SpriteImage{});
             clearImagePictures();
         }},
        {name, [] { ConnectionDisableControlsP(); }},
        // The whole window, title bar and borders too, on the screen.
        {name, [this] { placeFramedWindow(*this, 100); }},
        {name,
         [this] {
             // Index 0 is a filler; the three buy pictures are painted for the green side and left
             // disabled.
             const uint8_t types[] = {0, Typ::Infantry, Typ::Fighter, Typ::Destroyer};
             for (int i = 1; i <= 3; ++i) {
                 PaintingBuyImagesP(types[i], Own::Green);
                 imgBuy[i]->setImage(picBuy);
                 imgBuy[i]->setEnabled(false);
             }
         }},
        {name, [] { gbytRadarScale = gintMapColumns > 120 ? 1 : static_cast<uint8_t>(120 / gintMapColumns); }},
        {name,
         [this] {
             Form_Resize();
             picScrollMap->move(0, 0);
             // The map picture is the whole map in pixels: 100 x 80 squares at tile size 32 make
             // 3200 x 2560.
             picScrollMap->resize(gbytTileSize * gintMapColumns, gbytTileSize * gintMapRows);
         }},
        {name,
         [this] {
             // The radar is square, sized by the column count alone: 40 columns at scale 3 give
             // 120. It is centred horizontally 5 pixels below cmdRadarScreen.
             const int side = gintMapColumns > 120 ? 120 : gintMapColumns * gbytRadarScale;
             picViewer->resize(side, side);
             picViewer->move((freMap->width() - side) / 2, cmdRadarScreen->y() + cmdRadarScreen->height() + 5);
         }},
        {name,
         [this] {
             // A null entry is skipped.
             for (QWidget* w : std::initializer_list<QWidget*>{
                      lblOil, lblOilStatus[1], lblOilStatus[2], shpBuy[1], shpBuy[2], shpBuy[3], cmdReadMessage,
                      cmdTestConnection, cmdRadarScreen, lblBankAccount, lblPlayer1Income, lblPlayer2Income,
                      pbrPlayer1, pbrPlayer2, lblWhosUp, lblPlayer2Funds})
                 if (w)
                     w->hide();
         }},
        {name, [] { gbolIsGameStarted = true; }},
    });
}

void FrmMap::LoadMovieBuildMapP()
{
    const char* name = "LoadMovieBuildMapP";
    runGuardedSteps({
        {name, [this] { lblDay->setText(QString("Day Number = %1").arg(gintDayNumber)); }},
        {name, [] { progressWindow().setProgressMax(gintMapRows); }},
        {name, [] { progressWindow().setProgressValue(0); }},
        {name,
         [this] {
             // Rows count on the progress bar; only the Border is painted at
             // once, the rest shows as it is lit.
             for (int32_t row = 1; row <= gintMapRows; ++row) {
                 // With all terrain visible nothing is painted here. Otherwise only Border squares
                 // are painted now, one progress step per row.
                 if (!gbolIsAllTerrainVisible)
                     for (int32_t column = 1; column <= gintMapColumns; ++column) {
                         // Square numbers run row by row: row 3, column 5 on a 40-column map is
                         // square 85.
                         const int32_t square = (row - 1) * gintMapColumns + column;
                         if (gMovieFrames.at(static_cast<size_t>(square)).fldType == Typ::Border)
                             MoviePaintPictureP(square, 0);
                     }
                 progressWindow().setProgressValue(row);
             }
         }},
        // A game whose recording side lost its capital has no square to
        // open on: the replay starts at the map's corner, all dark.
        {name,
         [] {
             // A radius of 2 lights the 5 x 5 block around the opening square, cut at the map's
             // edges.
             if (!gbolIsAllTerrainVisible && glngMovieViewPiece > 0)
                 MovieDarknessRemoveP(glngMovieViewPiece, 2);
         }},
        {name,
         [this] {
             // Square 90 on a 40-column map gives column (89 % 40) + 1 = 10 and row 89 / 40 + 1 =
             // 3.
             if (glngMovieViewPiece > 0)
                 centreBarsOn(((glngMovieViewPiece - 1) % gintMapColumns) + 1,
                              (glngMovieViewPiece - 1) / gintMapColumns + 1);
         }},
        {name, [this] { picScrollMap->invalidateAll(); }},
    });
}

void FrmMap::MoviePaintPictureP(int32_t square, int32_t /*unused*/)
{
    guardP("MoviePaintPictureP", [&] {
        // The square is lit and its recorded terrain drawn by the map's own
        // tile copy.
        piece(square).Mis = View::Explored;
        PaintingMapSquareP(square);
    });
}

void FrmMap::LoadMovieEnableControlsP()
{
    const char* name = "LoadMovieEnableControlsP";
    runGuardedSteps({
        {name, [this] { setEnabled(true); }},
        {name, [this] { picViewer->setEnabled(true); }},
        {name, [this] { txtInfoBar->resize(txtInfoBar->width(), 0); }},
        {name, [this] { hsbMap->setEnabled(true); }},
        {name, [this] { vsbMap->setEnabled(true); }},
        {name, [this] { picMap->show(); }},
        {name, [this] { cmdReadMessage->hide(); }},
        {name, [this] { cmdTestConnection->hide(); }},
        {name, [this] { txtMessage->hide(); }},
        {name, [this] { picMovie->show(); }},
    });
}

void FrmMap::LoadMovieViewerP()
{
    guardP("LoadMovieViewerP", [this] {
        // Builds the radar from the recorded terrain alone, one filled block of scale pixels for
        // each square.
        const int scale = gbytRadarScale;
        QImage picture(gintMapColumns * scale, gintMapRows * scale, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter p(&picture);
        for (int32_t i = 1; i <= squareCount(); ++i) {
            const int row = (i - 1) / gintMapColumns + 1;
            // Square 85 on a 40-column map gives row 3 and column 85 - 80 = 5.
            const int column = i - (row - 1) * gintMapColumns;
            // Grey unless the type is one of the four cases below.
            QColor colour(127, 127, 127);
            switch (gMovieFrames.at(static_cast<size_t>(i)).fldType) {
            case Typ::Clear: case Typ::Forest: case Typ::Mountain: colour = QColor(0, 255, 0); break;
            case Typ::Wasteland: colour = QColor(255, 255, 0); break;
            case Typ::Water: colour = QColor(0, 0, 255); break;
            default: break;
            }
            p.fillRect((column - 1) * scale, (row - 1) * scale, scale, scale, colour);
        }
        p.end();
        // The painter is ended before the image is handed over, so the picture holds every block.
        picViewer->setImage(picture);
    });
}
