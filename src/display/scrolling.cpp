// Scrolling the main map, centring it on a square, its repaint and the map
// maker's drag painting.

#include "display/scrolling.h"

#include "display/frm_map.h"
#include "display/frm_viewer_geometry.h"
#include "display/frm_viewer_state.h"
#include "display/layout.h"
#include "display/map_display.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/radar.h"
#include "display/radar_state.h"
#include "display/scrolling_bars.h"
#include "display/sprite_images.h"
#include "mapmaker/map_checks.h"
#include "mapmaker/palette_state.h"
#include "mapmaker/terrain_edit.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/int_div.h"
#include "setup/game_state.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A single assigned to a pixel property: nearest whole pixel, halves to even.
int toPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

// Brings the image to the front. The z counter is renumbered when it grows
// large, keeping every image's order.
void raiseImage(int16_t image, int32_t& top)
{
    SpriteImage& s = spriteImage(image);
    if (s.zOrder == top)
        return;
    if (top >= (1 << 30)) {
        std::vector<SpriteImage*> loaded;
        for (SpriteImage& i : imgPiece)
            if (i.loaded)
                loaded.push_back(&i);
        std::stable_sort(loaded.begin(), loaded.end(),
                         [](const SpriteImage* a, const SpriteImage* b) { return a->zOrder < b->zOrder; });
        top = 0;
        for (SpriteImage* i : loaded)
            i->zOrder = ++top;
    }
    s.zOrder = ++top;
}

// A centring step that fails puts the bar being set (gbytScrollResult) back
// to its Min, 0, redraws the window and lets the centring go on: this is how
// a target near the left or top edge, whose value falls below the bar's
// range, leaves the bar at 0.
template <typename Step>
void centringStep(FrmMap& f, Step&& step)
{
    try {
        step();
    } catch (...) {
        try {
            if (gbytScrollResult == 1)
                f.hsbMap->setValue(0);
            else if (gbytScrollResult == 2)
                f.vsbMap->setValue(0);
            f.repaint();
        } catch (...) {
        }
    }
}

} // namespace

void FrmMap::hsbMap_Change()
{
    runGuardedSteps({
        {"frmMap_hsbMap_Change", [&] { picScrollMap->move(-gbytTileSize * hsbMap->value(), picScrollMap->y()); }},
        {"frmMap_hsbMap_Change",
         [&] {
             if (gbolIsViewerOpen)
                 ViewerLargeAdjustLocatorHorizontalP();
         }},
        {"frmMap_hsbMap_Change",
         [&] {
             if (!radarFitsMap())
                 return;
             // Maps are square, so the rows give the radar's size of a square.
             const int left = intDiv(120, gintMapRows) * hsbMap->value();
             shpViewer->move(keepLocatorInside(left, shpViewer->width(), picViewer->width()), shpViewer->y());
         }},
    });
}

void FrmMap::vsbMap_Change()
{
    runGuardedSteps({
        {"frmMap_vsbMap_Change", [&] { picScrollMap->move(picScrollMap->x(), -gbytTileSize * vsbMap->value()); }},
        {"frmMap_vsbMap_Change",
         [&] {
             if (gbolIsViewerOpen)
                 ViewerLargeAdjustLocatorVerticalP();
         }},
        {"frmMap_vsbMap_Change",
         [&] {
             if (!radarFitsMap())
                 return;
             const int top = intDiv(120, gintMapRows) * vsbMap->value();
             shpViewer->move(shpViewer->x(), keepLocatorInside(top, shpViewer->height(), picViewer->height()));
         }},
    });
}

void FrmMap::centreBarsOn(int column, int row)
{
    // The target lands one column left of the view's middle (the row lands
    // in the middle): the column is not made 0-based as the row is.
    centringStep(*this, [&] {
        gbytScrollResult = 1;
        setBarValue(hsbMap, std::min(column - gbytVisibleColumns / 2, barMax(hsbMap)));
    });
    centringStep(*this, [&] {
        gbytScrollResult = 2;
        setBarValue(vsbMap, std::min((row - 1) - gbytVisibleRows / 2, barMax(vsbMap)));
    });
}

void FrmMap::ScrollMapToLocationP(float X, float Y, std::optional<int32_t> Location)
{
    gbytScrollResult = 0;
    int column = 0;
    int row = 0;
    if (Location) {
        column = GetColF(*Location);
        row = GetRowF(*Location);
        X = static_cast<float>((column - 1) * gbytRadarScale);
        Y = static_cast<float>((row - 1) * gbytRadarScale);
    } else {
        column = intDiv(X, gbytRadarScale) + 1;
        row = intDiv(Y, gbytRadarScale) + 1;
    }

    centreBarsOn(column, row);
    // The radar locator is centred on the point itself, not on the square.
    centringStep(*this, [&] {
        if (!radarFitsMap())
            return;
        shpViewer->move(shpViewer->x(), keepLocatorInside(toPixel(Y - shpViewer->height() / 2), shpViewer->height(),
                                                     picViewer->height()));
        shpViewer->move(keepLocatorInside(toPixel(X - shpViewer->width() / 2), shpViewer->width(), picViewer->width()),
                        shpViewer->y());
    });
}

void FrmMap::picScrollMap_Paint()
{
    // The paint, like the drag painting below, skips a failing step silently.
    const int t = gbytTileSize;
    int firstRow = 1, firstColumn = 1, lastRow = 0, lastColumn = 0;
    skipOnError([&] {
        const int c = intDiv(picMap->width(), t);
        const int r = intDiv(picMap->height(), t);
        // A map pushed right or down (a view wider than the map, centred
        // with a negative bar value) starts at its first square.
        firstRow = intDiv(std::max(0, -picScrollMap->y()), t) + 1;
        firstColumn = intDiv(std::max(0, -picScrollMap->x()), t) + 1;
        // One row and one column more than the view shows, where the map has them.
        lastRow = std::min<int>(firstRow + r, gintMapRows);
        lastColumn = std::min<int>(firstColumn + c, gintMapColumns);
    });
    skipOnError([&] { picScrollMap->keepRange(firstRow, firstColumn, lastRow, lastColumn); });

    int32_t top = zOrderRange().highest;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int32_t square = static_cast<int32_t>(row - 1) * gintMapColumns + column;
            // The kept picture is redrawn only where the record now gives
            // another tile, or darkness, than the square shows.
            skipOnError([&] {
                if (piece(square).Mis != Mis::Darkness)
                    picScrollMap->showTile(square);
                else
                    picScrollMap->showBackground(square);
            });
            // Unexplored squares raise their top piece too.
            skipOnError([&] {
                const PieceInfo& p = piece(square);
                if (p.OcT >= OcT::Unit) {
                    const int16_t image = GetICIF(p.OcI);
                    if (spriteImage(image).visible)
                        raiseImage(image, top);
                }
            });
        }
    // The blinking current unit stays above the city or carrier it stands
    // in, or the player could not find it there.
    skipOnError([&] {
        if (tmrBlink->isActive() && isUnitType(piece(gCPI).Typ) && piece(gCPI).Alv) {
            const int16_t image = GetICIF(gCPI);
            if (spriteImage(image).visible)
                raiseImage(image, top);
        }
    });
}

void FrmMap::picScrollMap_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    // Painting waits while the map checks run, as the presses do.
    if (gbytGameType != GameType::MapMaker || (Button != 1 && Button != 2) || gbolIsMapCheckBusy)
        return;
    skipOnError([&] {
        const int row = intDiv(Y, gbytTileSize) + 1;
        const int column = intDiv(X, gbytTileSize) + 1;
        // Moves keep coming while the held button drags the pointer past the
        // map; there row and column would name another row's square, or a
        // piece record above the squares.
        if (row < 1 || row > gintMapRows || column < 1 || column > gintMapColumns)
            return;
        const int32_t square = squareAt(row, column);
        const PieceInfo& p = piece(square);
        if (p.Typ == Typ::Border || p.OcT != OcT::Empty || Shift != 0)
            return;
        const uint8_t item = Button == 1 ? gbytMapMakerLeftItem : gbytMapMakerRightItem;
        // Only plain terrain is painted by dragging: not Wasteland, cities,
        // structures or units.
        const bool dragged = (item >= Typ::Clear && item <= Typ::Mountain) || (item >= Typ::Water && item <= Typ::LandOil);
        if (dragged)
            placeMapMakerTerrain(square, item, gbytMouseButtonColors.at(static_cast<size_t>(Button)));
    });
}

void bringImageToFront(int16_t image)
{
    int32_t top = zOrderRange().highest;
    raiseImage(image, top);
    mapDisplay().imageChanged(image);
}

void ScrollMapToLocationP(float X, float Y, std::optional<int32_t> Location)
{
    if (FrmMap* f = frmMap())
        f->ScrollMapToLocationP(X, Y, Location);
}
