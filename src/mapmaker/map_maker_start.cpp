/*
 * Starts the map maker on an empty map and lays out the main window for a map's size.
 * MapMakerBeginP runs its steps in order under the progress window. The first step prepares the
 * window and the buy pictures, initialize resets the piece array and game globals for an empty
 * map, buildMap digs the map with every square explored, and the last step switches the window to
 * its map maker controls and palette. Each group goes through runGuardedSteps with a procedure
 * name for its errors. layOutMapMakerForMapSize is shared with map loading and sets the radar
 * scale and sizes from gintMapColumns.
 */
#include "mapmaker/map_maker_start.h"

#include "combat/invisibility.h"
#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/layout_twips.h"
#include "display/map_display.h"
#include "display/map_view.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "display/sound_switches.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "mapmaker/palette.h"
#include "mapmaker/palette_items.h"
#include "mapmaker/palette_state.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "network/connection_controls.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/city_names.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/start_dispatch.h"
#include "setup/start_steps.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr const char* kFirstStep = "MapMakerBeginFirstStepP";
constexpr const char* kLastStep = "MapMakerBeginLastStepP";

// The palette: three tiles a row, 38 pixels apart across and 40 down.
QPoint paletteTilePosition(int16_t slot)
{
    // Example: slot 5 is row 2, column 2, placed at (44, 80); slot 10 is alone on row 4, column 1.
    const int row = (slot - 1) / 3 + 1;
    const int column = (slot - 1) % 3 + 1;
    return {6 + 38 * (column - 1), 40 + 40 * (row - 1)};
}

void firstStep(FrmMap& f)
{
    runGuardedSteps({
        {kFirstStep, [] { glngNumOfSquares = int32_t{gintMapColumns} * gintMapRows; }},
        {kFirstStep, [] { ConnectionDisableControlsP(); }},
        {kFirstStep, [&] { placeMainWindowOnScreen(f); }},
        {kFirstStep,
         [&] {
             // The map maker's buy pictures are Green's, this machine's side.
             const uint8_t buyTypes[4] = {0, Typ::Infantry, Typ::Fighter, Typ::Destroyer};
             // Entry 0 of buyTypes is a placeholder so that picture i uses buyTypes[i]; each
             // picture is painted into the shared ::picBuy and handed to its image before the next
             // one repaints it.
             for (size_t i = 1; i <= 3; ++i) {
                 PaintingBuyImagesP(buyTypes[i], Own::Green);
                 f.imgBuy.at(i)->setImage(::picBuy);
             }
         }},
        {kFirstStep, [&] { layOutMapMakerForMapSize(f, kFirstStep); }},
        {kFirstStep,
         [&] {
             for (size_t i = 1; i <= 3; ++i)
                 f.shpBuy.at(i)->hide();
         }},
        {kFirstStep, [] { progressWindow().setProgressValue(0); }},
        {kFirstStep,
         [&] { f.picScrollMap->imgHit.box.setSize(QSize(gbytTileSize, gbytTileSize)); }},
    });
}

// The state of an empty map before its squares are built.
void initialize()
{
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    glngGpieceUpperBound = GetMaxGpieceArraySizeF();
    // The array holds GetMaxGpieceArraySizeF() + 1 records so that indices 1 to
    // glngGpieceUpperBound are all valid.
    Gpiece.resize(static_cast<size_t>(glngGpieceUpperBound) + 1);
    terrainChanged();
    // Both lists get 191 entries, indices 0 to 190.
    CityNameList.assign(191, std::string());
    UsedCityNameList.assign(191, 0);
    StartSquareList.clear();
    gbytMapMakerLeftItem = Typ::Clear;
    gbytMapMakerRightItem = Typ::Water;
    gbytMouseButtonColors[1] = Own::Neutral;
    gbytMouseButtonColors[2] = Own::Neutral;
    glngPlayer1BankAccount = 500;
    glngPlayer2BankAccount = 500;
    gbytBuyLandType = Typ::Infantry;
    gbytBuyAirType = Typ::Fighter;
    gbytBuySeaType = Typ::Destroyer;
    gCPI = 0;
    glngPieceSlotCounter = 0;
    // The squares are counted as they are built.
    glngTotNumOfPieces = 0;
    glngNextPieceIndex = 0;
    // Cities start right after the last square: on a 50 x 40 map glngFirstCityIndex is 2001, and
    // glngTurnWalkIndex is 2000 plus the city count.
    glngFirstCityIndex = squares + 1;
    glngTurnWalkIndex = squares + gbytTotNumOfCities;
    gbolSoundOn = true;
    gbolSpeechOn = false;
    gbolMovementSoundOn = false;
    gbolIsAutoSaveOn = false;
    gbytWhosTurn = 3;
    gbolIsFirstTurn = true;
    gbolWakeUpOn = true;
    gbytBlinkState = 0;
    gsngAutoMoveDelay = 0.2f;
    gsngEnemyMoveDelay = 0.0f;
    infoBarText.clear();
    mapDisplay().infoBarChanged();
    gbolIsGameStarted = false;
    gstrCityNames.assign(2, std::string());
}

void buildMap()
{
    using namespace world_generator;
    ProgressBar bar;
    runGuardedSteps({
        {"MapMakerBeginBuildMapP", [] { prepareWindow(); }},
        // Nothing in the map maker is dark: both views of every square are explored.
        {"MapMakerBeginBuildMapP", [&] { digOceans(View::Explored, bar); }},
        {"MapMakerBeginBuildMapP", [] { drawBorderRing(); }},
        {"MapMakerBeginBuildMapP", [&] { paintTheWorld(bar); }},
        {"MapMakerBeginBuildMapP", [] { PaintingTerrainStyleRoughP(); }},
        {"MapMakerBeginBuildMapP",
         [] {
             // Each image from the first city index up to the last piece is made visible and its
             // redraw requested.
             for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
                 const int16_t image = GetICIF(i);
                 spriteImage(image).visible = true;
                 mapDisplay().imageChanged(image);
             }
         }},
    });
}

void lastStep(FrmMap& f)
{
    runGuardedSteps({
        {kLastStep,
         [&] {
             f.setEnabled(true);
             for (QWidget* w : std::initializer_list<QWidget*>{f.imgBuy.at(1), f.imgBuy.at(2), f.imgBuy.at(3),
                                                               f.picViewer, f.cmdRadarScreen, f.txtInfoBar})
                 w->setEnabled(true);
         }},
        {kLastStep,
         [&] {
             for (QWidget* w : std::initializer_list<QWidget*>{
                      f.cmdBuy, f.cmdStop, f.lblBankAccount, f.lblDay, f.lblPlayer1Income, f.lblPlayer2Income,
                      f.pbrPlayer1, f.pbrPlayer2, f.lblWhosUp, f.lblOil, f.lblOilStatus.at(1), f.lblOilStatus.at(2)})
                 w->hide();
         }},
        {kLastStep,
         [&] {
             // The game's menus are hidden and the map maker's File and Tools menus shown, with
             // Help enabled.
             for (QMenu* m : {f.mnuFile, f.mnuReports, f.mnuOrders, f.mnuPreferences})
                 m->menuAction()->setVisible(false);
             f.mnuMapMakerFile->menuAction()->setVisible(true);
             f.mnuTools->menuAction()->setVisible(true);
             f.mnuHelp->menuAction()->setEnabled(true);
         }},
        {kLastStep,
         [&] {
             f.hsbMap->setEnabled(true);
             f.vsbMap->setEnabled(true);
             f.picMap->show();
             f.txtMessage->setEnabled(true);
             f.txtMessage->hide();
             f.cmdReadMessage->hide();
             f.cmdTestConnection->hide();
         }},
        {kLastStep,
         [&] {
             for (int16_t slot = 1; slot <= 10; ++slot)
                 f.imgMapMaker.at(static_cast<size_t>(slot))->move(paletteTilePosition(slot));
         }},
        {kLastStep,
         [&] {
             // The left and right button frames sit 2 pixels up and to the left of palette slots 1
             // and 4.
             f.shpMMleft->move(paletteTilePosition(1) - QPoint(2, 2));
             f.shpMMright->move(paletteTilePosition(4) - QPoint(2, 2));
             showButtonItem(*f.lblMM.at(3), 1);
             showButtonItem(*f.lblMM.at(4), 4);
         }},
        {kLastStep,
         [] {
             for (int16_t slot = 1; slot <= 10; ++slot) {
                 const PaletteSlot& s = paletteSlot(slot);
                 // Each slot's picture is painted from its palette entry's type and owner.
                 MapMakerBeginPaintButtonsP(static_cast<uint8_t>(slot), s.pictureType, s.pictureOwner);
             }
         }},
        {kLastStep,
         [&] {
             for (int16_t slot = 1; slot <= 10; ++slot)
                 f.imgMapMaker.at(static_cast<size_t>(slot))->show();
             f.picMapMaker->show();
             // The frames are raised after the tiles are shown so that they draw on top of them.
             f.shpMMleft->raise();
             f.shpMMright->raise();
         }},
        {kLastStep, [] { gbolIsGameStarted = true; }},
        {kLastStep, [&] { f.ViewerUpdateP(); }},
    });
}

} // namespace

void layOutMapMakerForMapSize(FrmMap& f, const char* procedureName)
{
    runGuardedSteps({
        {procedureName,
         [] { gbytRadarScale = gintMapColumns > 120 ? 1 : static_cast<uint8_t>(120 / gintMapColumns); }},
        {procedureName, [&] { countVisibleSquares(f, procedureName); }},
        {procedureName,
         [&] { f.picMapMaker->move((f.freMap->width() - f.picMapMaker->width()) / 2, f.picMapMaker->y()); }},
        {procedureName,
         [&] {
             // The radar is square and at most 120 columns across at its scale, centred in freMap:
             // 50 columns at scale 2 make a 100-pixel radar, and 200 columns at scale 1 make a
             // 120-pixel one.
             const int columns = gintMapColumns > 120 ? 120 : gintMapColumns;
             const int radar = columns * gbytRadarScale;
             const int left = (f.freMap->width() - radar) / 2;
             f.picViewer->setGeometry(left, f.picViewer->y(), radar, radar);
             f.cmdRadarScreen->setGeometry(left, f.cmdRadarScreen->y(), radar, f.cmdRadarScreen->height());
         }},
    });
}


void MapMakerBeginP()
{
    constexpr const char* kName = "MapMakerBeginP";
    // The progress text is set before the window appears, a one-second pause comes before the
    // first step, and the set-up forms are released only after the progress window unloads.
    runGuardedSteps({
        {kName, [] { gstrProgressText = "Digging The Oceans"; }},
        {kName, [] { showFrmProgress(); }},
        {kName, [] { PauseP(1.0f); }},
        {kName, [] { MapMakerBeginFirstStepP(); }},
        {kName, [] { MapMakerBeginInitializeP(); }},
        {kName, [] { MapMakerBeginBuildMapP(); }},
        {kName, [] { MapMakerBeginLastStepP(); }},
        {kName, [] { progressWindow().unloadProgress(); }},
        {kName, [] { StartingAnyGameReleaseSetUpFormsP(); }},
    });
}

void MapMakerBeginFirstStepP()
{
    guardP(kFirstStep, [] { firstStep(mainWindow()); });
}

void MapMakerBeginInitializeP()
{
    guardP("MapMakerBeginInitializeP", [] { initialize(); });
    // City names are loaded after initialize has reset the name lists, and outside its guard.
    StartingAnyGameGetCityNamesP();
}

void MapMakerBeginBuildMapP() { buildMap(); }

void MapMakerBeginLastStepP()
{
    guardP(kLastStep, [] { lastStep(mainWindow()); });
}

void MapMakerBeginPaintButtonsP(uint8_t slot, uint8_t type, uint8_t owner)
{
    guardP("MapMakerBeginPaintButtonsP", [=] {
        // The picture is remade at the current tile size and filled with the background before the
        // cell is painted; square 0 gives the non-coast variant.
        picBuy = QImage(gbytTileSize, gbytTileSize, QImage::Format_RGB32);
        picBuy.fill(kPicBuyBackground);
        {
            // The painter is scoped so that it ends before picBuy is handed to the palette image.
            QPainter p(&picBuy);
            paintTileCell(p, QRect(0, 0, gbytTileSize, gbytTileSize),
                          QPoint(GetSpriteLeftByTypeF(type, owner, 0), GetSpriteTopByTypeF(type, owner, 0)));
        }
        mainWindow().imgMapMaker.at(slot)->setImage(picBuy);
    });
}
