#include "setup/start_steps.h"

#include "display/frm_map.h"
#include "display/layout.h"
#include "display/layout_twips.h"
#include "display/map_view.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "display/scrolling_bars.h"
#include "model/pieces.h"
#include "network/connection_controls.h"
#include "platform/guard.h"
#include "platform/window_placement.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/start_dispatch.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {

constexpr const char* kFirstStep = "StartingAnyGameFirstStepP";
constexpr const char* kLastStep = "StartingAnyGameLastStepP";

// Radar maps: up to 120 columns the radar is drawn at a whole scale; wider
// maps get a fixed square that the radar's drawing does not fill.
constexpr int kWideRadarTwips = 1830;
constexpr int kWideRadarLeftTwips = 144;

bool radarHidden() { return gintMapColumns > kRadarLargestMapSide && gintMapRows > kRadarLargestMapSide; }

// A whole number of pixels over the tile size, halves to the even number.
uint8_t squaresIn(int pixels)
{
    const long n = std::lrint(static_cast<double>(pixels) / gbytTileSize);
    if (n < 0 || n > 255)
        throw Overflow();
    return static_cast<uint8_t>(n);
}

// The layout of a window that is not shown yet does not follow its size by
// itself: the central area is sized now and the resize handling run on it.
void layOutHiddenWindow(FrmMap& f)
{
    if (QLayout* layout = f.layout()) {
        layout->invalidate();
        layout->activate();
    }
    f.Form_Resize();
}

void firstStep(FrmMap& f)
{
    runGuardedSteps({
        {kFirstStep, [] { gbolSightingSoundOn = true; }},
        {kFirstStep, [] { glngNumOfSquares = int32_t{gintMapColumns} * gintMapRows; }},
        {kFirstStep, [] { ConnectionDisableControlsP(); }},
        {kFirstStep, [&] { placeMainWindowOnScreen(f); }},
        {kFirstStep,
         [&] {
             const uint8_t buyTypes[4] = {0, Typ::Infantry, Typ::Fighter, Typ::Destroyer};
             for (size_t i = 1; i <= 3; ++i) {
                 PaintingBuyImagesP(buyTypes[i]);
                 f.imgBuy.at(i)->setImage(::picBuy);
             }
         }},
        {kFirstStep,
         [] { gbytRadarScale = gintMapColumns > 120 ? 1 : static_cast<uint8_t>(120 / gintMapColumns); }},
        {kFirstStep, [&] { countVisibleSquares(f, kFirstStep); }},
        {kFirstStep,
         [&] {
             int height = f.picMap->height() + f.hsbMap->height() + f.txtInfoBar->height();
             if (gbytGameType == GameType::Network)
                 height += f.txtMessage->height();
             f.freMap->resize(f.freMap->width(), height);
         }},
        {kFirstStep,
         [&] {
             setTwipsTop(f.cmdRadarScreen, twipsTop(f.lblWhosUp) + twipsHeight(f.lblWhosUp) + 25);
             setTwipsTop(f.picViewer, twipsTop(f.cmdRadarScreen) + twipsHeight(f.cmdRadarScreen) + 5);
         }},
        {kFirstStep,
         [&] {
             int radar = kWideRadarTwips;
             double left = kWideRadarLeftTwips;
             if (gintMapColumns <= 120) {
                 // The panel's pixels are turned into twips with 15.5: the radar
                 // comes out a little larger than its drawing, as it always has.
                 radar = pixelsToLayoutTwips(int32_t{gintMapColumns} * gbytRadarScale);
                 left = std::floor((f.freMap->width() * kLayoutTwipsPerPixel - radar) / 2);
             }
             setTwipsWidth(f.picViewer, radar);
             setTwipsHeight(f.picViewer, radar);
             setTwipsWidth(f.cmdRadarScreen, radar);
             setTwipsLeft(f.picViewer, left);
             setTwipsLeft(f.cmdRadarScreen, left);
         }},
        {kFirstStep,
         [&] {
             setTwipsTop(f.lblOil, twipsTop(f.picViewer) + twipsHeight(f.picViewer) + 100);
             setTwipsTop(f.lblOilStatus.at(1), twipsTop(f.lblOil) + twipsHeight(f.lblOil) + 5);
             setTwipsTop(f.lblOilStatus.at(2), twipsTop(f.lblOilStatus.at(1)));
         }},
        {kFirstStep,
         [&] {
             f.shpBuy.at(1)->show();
             f.shpBuy.at(2)->hide();
             f.shpBuy.at(3)->hide();
         }},
        {kFirstStep, [] { progressWindow().setProgressValue(0); }},
    });
}

void lastStep(FrmMap& f)
{
    runGuardedSteps({
        {kLastStep,
         [&] {
             if (radarHidden()) {
                 f.picViewer->hide();
                 f.cmdRadarScreen->hide();
             } else {
                 f.ViewerUpdateP();
             }
         }},
        {kLastStep,
         [&] {
             if (gbytGameType >= 1 && gbytGameType <= 4) {
                 f.tmrCapital.at(1)->start();
                 f.tmrCapital.at(2)->start();
             }
         }},
    });
}

} // namespace

void placeMainWindowOnScreen(FrmMap& f)
{
    // The whole window, title bar and borders too, stays on the screen and
    // off the desktop's panels.
    placeFramedWindow(f, 95);
    layOutHiddenWindow(f);
}

void countVisibleSquares(FrmMap& f, const char* procedureName)
{
    runGuardedSteps({
        {procedureName, [&] { gbytVisibleRows = squaresIn(f.picMap->height()); }},
        {procedureName, [&] { gbytVisibleColumns = squaresIn(f.picMap->width()); }},
        {procedureName, [&] { setBarMax(f.hsbMap, gintMapColumns - gbytVisibleColumns); }},
        {procedureName, [&] { setBarMax(f.vsbMap, gintMapRows - gbytVisibleRows); }},
        {procedureName,
         [&] { f.picScrollMap->setGeometry(0, 0, gbytTileSize * gintMapColumns, gbytTileSize * gintMapRows); }},
    });
}

void StartingAnyGameFirstStepP()
{
    guardP(kFirstStep, [] { firstStep(mainWindow()); });
}

void StartingAnyGameLastStepP()
{
    guardP(kLastStep, [] { lastStep(mainWindow()); });
}
