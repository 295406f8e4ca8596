// The main window's layout on every resize: a whole number of squares in the
// view, scroll ranges, the side panel beside the view, the info bar under it.

#include "display/frm_map.h"

#include "display/frm_viewer_state.h"
#include "display/layout.h"
#include "display/layout_twips.h"
#include "display/picture_box.h"
#include "display/radar.h"
#include "display/scrolling_bars.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/guard.h"
#include "platform/int_div.h"
#include "setup/game_state.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// The info bar's height in every layout but a network game's and a replay's.
constexpr int kInfoBarLaidOutHeight = 51;

// The side panel stands this far right of the map view.
constexpr int kPanelGap = 5;

// The gap the design leaves under "Test Connection", the panel's lowest
// control, above the panel's bottom.
constexpr int kPanelBottomGapTwips = 8535 - 8160 - 300;

uint8_t toByte(int value)
{
    if (value < 0 || value > 255)
        throw Overflow();
    return static_cast<uint8_t>(value);
}

// The view's columns and rows are counted with what the layout puts beside
// and under them, or the side panel, the info bar or the chat box would end
// past the window's edge. Beside: the vertical bar, the gap and the panel.
int widthBesideTheView(const FrmMap& f) { return f.vsbMap->width() + kPanelGap + f.freMap->width(); }

// Under: the horizontal bar, the info bar at the height the layout leaves
// it, and a network game's chat box.
int heightUnderTheView(const FrmMap& f)
{
    const int bar = f.hsbMap->height();
    if (gbytGameType == GameType::MapMaker)
        return bar + kInfoBarLaidOutHeight;
    if (gbytGameType == GameType::Network)
        return bar + f.txtInfoBar->height() + f.txtMessage->height();
    // A replay keeps its info bar closed.
    return bar + (gbolWatchingMovie ? f.txtInfoBar->height() : kInfoBarLaidOutHeight);
}

} // namespace

void FrmMap::Form_Resize()
{
    const int width = formArea->width();
    const int height = formArea->height();
    const double tile = gbytTileSize;
    // A minimised window has no inner size and keeps its counts.
    runGuardedSteps({
        {"frmMap_Form_Resize",
         [&] {
             if (width > 0 && height > 0)
                 gbytVisibleColumns = toByte(intDiv(width - widthBesideTheView(*this), tile));
         }},
        {"frmMap_Form_Resize",
         [&] {
             if (width > 0 && height > 0)
                 gbytVisibleRows = toByte(intDiv(height - heightUnderTheView(*this), tile));
         }},
        {"frmMap_Form_Resize",
         [&] {
             if (gbytVisibleRows == 0)
                 return;
             if (gbytGameType == GameType::MapMaker)
                 BuildingMapResizeP();
             else
                 BuildingMapResizeElseP();
         }},
    });
}

namespace {

// Steps 1 to 5 of both layouts: the view, the bars and their ranges.
void layOutMapView(FrmMap& f, const char* name)
{
    const int vc = gbytVisibleColumns;
    const int vr = gbytVisibleRows;
    const int t = gbytTileSize;
    runGuardedSteps({
        {name, [&] { f.picMap->resize(vc * t, f.picMap->height()); }},
        {name, [&] { f.picMap->resize(f.picMap->width(), vr * t); }},
        {name, [&] { f.hsbMap->resize(vc * t, f.hsbMap->height()); }},
        {name, [&] { setBarMax(f.hsbMap, gintMapColumns - vc); }},
        {name, [&] { f.hsbMap->move(f.hsbMap->x(), f.picMap->height()); }},
        {name, [&] { f.vsbMap->resize(f.vsbMap->width(), vr * t); }},
        {name, [&] { setBarMax(f.vsbMap, gintMapRows - vr); }},
        {name, [&] { f.cmdQ1->move(f.cmdQ1->x(), f.hsbMap->y()); }},
        {name, [&] { setBarLargeChange(f.hsbMap, vc); }},
        {name, [&] { setBarLargeChange(f.vsbMap, vr); }},
    });
}

// The side panel beside the view, as tall as the view, its bar and the info
// bar.
void placeSidePanel(FrmMap& f, const char* name)
{
    runGuardedSteps({
        {name, [&] { f.freMap->move(f.vsbMap->width() + f.picMap->width() + kPanelGap, f.freMap->y()); }},
        {name,
         [&] {
             f.freMap->resize(f.freMap->width(), f.picMap->height() + f.hsbMap->height() + f.txtInfoBar->height());
         }},
    });
}

void placeInfoBar(FrmMap& f, const char* name)
{
    runGuardedSteps({
        {name, [&] { f.txtInfoBar->move(0, f.picMap->height() + f.hsbMap->height()); }},
        {name, [&] { f.txtInfoBar->resize(f.hsbMap->width() + f.vsbMap->width(), f.txtInfoBar->height()); }},
    });
}

// Last in both layouts: the locator frames show the view's squares at each
// picture's scale.
void sizeLocators(FrmMap& f, const char* name)
{
    const double t = gbytTileSize;
    runGuardedSteps({
        {name,
         [&] {
             if (gbolIsViewerOpen)
                 xlViewerSizeLocator(intDiv(f.picMap->width(), t) * gbytViewerScale,
                                     intDiv(f.picMap->height(), t) * gbytViewerScale);
         }},
        {name,
         [&] {
             if (radarFitsMap())
                 f.shpViewer->resize(intDiv(120, gintMapColumns) * intDiv(f.picMap->width(), t),
                                     f.shpViewer->height());
         }},
        {name,
         [&] {
             if (radarFitsMap())
                 f.shpViewer->resize(f.shpViewer->width(),
                                     intDiv(120, gintMapColumns) * intDiv(f.picMap->height(), t));
         }},
    });
}

} // namespace

void FrmMap::BuildingMapResizeElseP()
{
    const char* name = "BuildingMapResizeElseP";
    layOutMapView(*this, name);
    // The frame takes the info bar's height from before this layout sets
    // it: after a game's start it ends 17 px short until the next resize.
    placeSidePanel(*this, name);
    placeInfoBar(*this, name);
    runGuardedSteps({
        {name,
         [&] {
             if (gbytGameType == GameType::Network) {
                 txtMessage->move(txtMessage->x(), txtInfoBar->y() + txtInfoBar->height());
                 txtMessage->resize(txtInfoBar->width(), txtMessage->height());
                 freMap->resize(freMap->width(), picMap->height() + hsbMap->height() + txtInfoBar->height() +
                                                     txtMessage->height());
             } else if (!gbolWatchingMovie) {
                 // A replay keeps its info bar closed.
                 txtInfoBar->resize(txtInfoBar->width(), kInfoBarLaidOutHeight);
             }
         }},
        // The panel's pixels turned into twips at 15.5 put the button lower
        // the taller the panel is: past some 380 pixels it would reach under
        // the panel's bottom, where the panel cuts it off. It goes no lower
        // than the design's gap above that bottom.
        {name,
         [&] {
             const int height = twipsHeight(cmdTestConnection);
             const double top = (freMap->height() - 17) * kLayoutTwipsPerPixel - height;
             const double lowest = pixelsToTwips(freMap->height()) - kPanelBottomGapTwips - height;
             setTwipsTop(cmdTestConnection, std::min(top, lowest));
         }},
        // The two buttons overlap by 15.5 twips.
        {name,
         [&] { setTwipsTop(cmdReadMessage, twipsTop(cmdTestConnection) - twipsHeight(cmdReadMessage) + 15.5); }},
    });
    sizeLocators(*this, name);
}

void FrmMap::BuildingMapResizeP()
{
    const char* name = "BuildingMapResizeP";
    layOutMapView(*this, name);
    guardP(name, [&] { txtInfoBar->resize(txtInfoBar->width(), kInfoBarLaidOutHeight); });
    placeSidePanel(*this, name);
    placeInfoBar(*this, name);
    runGuardedSteps({
        {name,
         [&] {
             const int top = twipsTop(imgBuy.at(1)) + twipsHeight(imgBuy.at(1)) + 25;
             setTwipsTop(optColor.at(1), top);
             setTwipsTop(optColor.at(2), twipsTop(optColor.at(1)));
             optColor.at(1)->show();
             optColor.at(2)->show();
         }},
        {name, [&] { setTwipsTop(cmdRadarScreen, twipsTop(optColor.at(1)) + twipsHeight(optColor.at(1)) + 50); }},
        {name, [&] { setTwipsTop(picViewer, twipsTop(cmdRadarScreen) + twipsHeight(cmdRadarScreen) + 50); }},
        {name, [&] { setTwipsTop(picMapMaker, twipsTop(picViewer) + twipsHeight(picViewer) + 200); }},
        {name, [&] { setTwipsHeight(picMapMaker, 4000); }},
    });
    sizeLocators(*this, name);
}
