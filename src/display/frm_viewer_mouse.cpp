#include "display/frm_viewer.h"

#include "display/frm_map.h"
#include "display/frm_viewer_geometry.h"
#include "display/layout.h"
#include "display/picture_box.h"
#include "display/radar.h"
#include "display/scrolling_bars.h"
#include "display/sounds.h"
#include "display/map_display.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "turns/map_click.h"
#include "turns/turn_state.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Sets a main map scroll bar for the centring: a value past the far end
// stops there; one before the start is the failure the centring expects,
// answered with the bar at its start and the main window repainted.
void setCentringValue(FrmMap& map, QScrollBar* bar, int value)
{
    if (value > barMax(bar))
        value = barMax(bar);
    try {
        setBarValue(bar, value);
    } catch (const std::exception&) {
        bar->setValue(0);
        map.repaint();
    }
}

} // namespace

void FrmViewer::picViewer_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    guardP("frmViewer_picViewer_MouseDown", [&] {
        if (gbolIsTurnWalkBusy)
            return;
        const int s = gbytViewerScale;
        if (gbytGameType == GameType::MapMaker && Button == 1 && bytCopyMode != 0) {
            // Only the first press of a selection counts; the corner is the
            // grid point nearest the pointer.
            if (bytCopyStep != 1)
                return;
            setMoveFrame(snapToGrid(X, s), snapToGrid(Y, s), 1, 1);
            shpMove->show();
            shpMove->raise();
            bytCopyStep = 2;
            return;
        }
        if (Button == 1 && isDestinationPickForCurrentUnit()) {
            storeDestinationPick(X, Y, s);
            ImagePieceMouseDownP(0, Button, Shift, X / s, Y / s);
            return;
        }
        if (Button == 1)
            XlViewerCenterMapOnPointP(X, Y);
    });
}

void FrmViewer::picViewer_MouseMove(int16_t Button, int16_t /*Shift*/, float X, float Y)
{
    guardP("frmViewer_picViewer_MouseMove", [&] {
        if (gbytGameType != GameType::MapMaker || bytCopyMode == 0 || bytCopyStep != 2 || Button != 1)
            return;
        // A selection runs from its upper left corner to its lower right one.
        if (!(X > frameLeft_ && Y > frameTop_))
            return;
        const int s = gbytViewerScale;
        // The far corner stays on the picture: squares beyond the map's
        // edge would be read from the next row or past the last square.
        const int right = snapToGrid(std::min<double>(X, innerWidth()), s);
        const int bottom = snapToGrid(std::min<double>(Y, innerHeight()), s);
        setMoveFrame(frameLeft_, frameTop_, right - frameLeft_, bottom - frameTop_);
    });
}

void FrmViewer::picViewer_MouseUp(int16_t Button, int16_t /*Shift*/, float /*X*/, float /*Y*/)
{
    guardP("frmViewer_picViewer_MouseUp", [&] {
        if (gbytGameType != GameType::MapMaker || Button != 1 || bytCopyMode == 0 || bytCopyStep != 2)
            return;
        // Set before the flash lets events in, so a second release finds
        // the selection already ended.
        bytCopyStep = 3;
        SoundPlayP(8);
        mapDisplay().setInfoBarBackground(255, 0, 0);
        QPointer<FrmViewer> self(this);
        PauseP(0.25f);
        mapDisplay().setInfoBarBackground(255, 255, 255);
        if (!self)
            return;
        if (FrmMap* map = frmMap())
            map->txtInfoBar->setPlainText(
                QStringLiteral("Instructions For Copying/Moving Terrain\r\n"
                               "Step 2.) With the left mouse button drag selection to a new area of the map."));
        picMove->clear(QSize(frameWidth_, frameHeight_));
        picMove->resize(frameWidth_, frameHeight_);
        if (frameWidth_ > 0 && frameHeight_ > 0)
            picMove->setImage(picViewer->image().copy(frameLeft_, frameTop_, frameWidth_, frameHeight_));
        picMove->move(frameLeft_, frameTop_);
        shpMove->hide();
        picMove->show();
        picMove->raise();
    });
}

void FrmViewer::XlViewerCenterMapOnPointP(float X, float Y)
{
    // Reports nothing: a value before a bar's start is the one failure
    // expected, and the bar then stays at its start.
    try {
        const int s = gbytViewerScale;
        if (s < 1)
            return;
        const int column = static_cast<int>(std::floor(X / s)) + 1;
        const int row = static_cast<int>(std::floor(Y / s)) + 1;
        if (FrmMap* map = frmMap()) {
            setCentringValue(*map, map->hsbMap, column - gbytVisibleColumns / 2);
            // One less than the horizontal rule: the clicked row lands in
            // the middle row, the column one left of the middle.
            setCentringValue(*map, map->vsbMap, (row - 1) - gbytVisibleRows / 2);
        }
        // The locator ends centred on the click itself, not on the square.
        const int top = keepLocatorInside(static_cast<int>(std::floor(Y)) - shpViewer->height() / 2,
                                          shpViewer->height(), innerHeight());
        const int left = keepLocatorInside(static_cast<int>(std::floor(X)) - shpViewer->width() / 2,
                                           shpViewer->width(), innerWidth());
        shpViewer->move(left, top);
    } catch (...) {
    }
}

void FrmViewer::ViewerLargeAdjustLocatorHorizontalP()
{
    guardP("ViewerLargeAdjustLocatorHorizontalP", [&] {
        const FrmMap* map = frmMap();
        if (!map)
            return;
        const int left = keepLocatorInside(gbytViewerScale * map->hsbMap->value(), shpViewer->width(), innerWidth());
        shpViewer->move(left, shpViewer->y());
    });
}

void FrmViewer::ViewerLargeAdjustLocatorVerticalP()
{
    guardP("ViewerLargeAdjustLocatorVerticalP", [&] {
        const FrmMap* map = frmMap();
        if (!map)
            return;
        const int top = keepLocatorInside(gbytViewerScale * map->vsbMap->value(), shpViewer->height(), innerHeight());
        shpViewer->move(shpViewer->x(), top);
    });
}

void FrmViewer::setMoveFrame(int left, int top, int width, int height)
{
    frameLeft_ = left;
    frameTop_ = top;
    frameWidth_ = width;
    frameHeight_ = height;
    shpMove->setGeometry(left, top, width, height);
}
