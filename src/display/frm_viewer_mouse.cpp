#include "display/frm_viewer.h"

#include "display/frm_map.h"
#include "display/frm_viewer_geometry.h"
#include "display/picture_box.h"
#include "display/radar.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/map_click.h"
#include "turns/turn_state.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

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
        if (!flashCopyInstructions(
                QStringLiteral("Step 2.) With the left mouse button drag selection to a new area of the map.")))
            return;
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
        if (FrmMap* map = frmMap())
            map->centreBarsOn(column, row);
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
