/*
 * The main map picture keeps a terrain image only for a range of rows and columns set by
 * keepRange, with one Stamp per kept square saying what was last drawn there and whether it is
 * stale. showTile only queues tile paints, which flushTiles does together before a paint or a
 * range change; showBackground paints at once. Every change is merged into one rectangle to
 * repaint, and paintEvent then lays background outside the kept range, the terrain, sprites by z
 * order and overlays on top. Mouse events go to the onMouse callbacks.
 */
#include "display/map_view.h"

#include "display/form_widgets.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/pieces.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The map picture's design picture: a white 32 x 32 square at its top-left
// corner, under whatever is painted there.
const QRect kDesignPicture(0, 0, 32, 32);

// Squares count from 1 across each row: with 40 columns, square 41 gives row (40 / 40) + 1 = 2 and
// column 41 - 40 = 1.
int rowOf(int32_t square) { return (square - 1) / gintMapColumns + 1; }
int columnOf(int32_t square) { return square - (rowOf(square) - 1) * gintMapColumns; }

// Where image i stands on the map picture: its picture's box, or a tile's
// for an image not given a picture yet.
QRect imageBox(size_t i)
{
    const SpriteImage& s = imgPiece[i];
    const QImage& picture = imagePicture(static_cast<int16_t>(i));
    const QSize size = picture.isNull() ? QSize(gbytTileSize, gbytTileSize) : picture.size();
    return {QPoint(s.left, s.top), size};
}

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setObjectName("picScrollMap");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    lblCredits = makeNamed<QLabel>(this, "lblCredits");
    lblCredits->hide();
}

int MapView::keptIndex(int32_t square) const
{
    // Squares off the map or outside the kept range have no stamp; others index stamps_ row by row
    // within the range, e.g. first row 3, first column 5, 10 columns: row 4 column 7 gives 1 * 10
    // + 2 = 12.
    if (gintMapColumns <= 0 || square < 1 || square > static_cast<int32_t>(gintMapColumns) * gintMapRows)
        return -1;
    const int r = rowOf(square) - firstRow_;
    const int c = columnOf(square) - firstColumn_;
    if (r < 0 || r >= rows_ || c < 0 || c >= columns_)
        return -1;
    return r * columns_ + c;
}

QRect MapView::cellRect(int32_t square) const
{
    // In pixels of the whole map; painting into terrain_ first translates by the kept range's
    // top-left.
    return QRect((columnOf(square) - 1) * tile_, (rowOf(square) - 1) * tile_, tile_, tile_);
}

void MapView::keepRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    // A range whose last row or column comes before its first gives 0, and so a zero-size terrain
    // image.
    const int rows = std::max(0, lastRow - firstRow + 1);
    const int columns = std::max(0, lastColumn - firstColumn + 1);
    // A new tile size or map width moves every square's pixels, so nothing old can be copied.
    const bool sameWorld = tile_ == gbytTileSize && columnsOfMap_ == gintMapColumns;
    if (sameWorld && firstRow == firstRow_ && firstColumn == firstColumn_ && rows == rows_ && columns == columns_)
        return;
    // Queued tiles land in the old image first, so the copy below carries them over.
    flushTiles();

    QImage terrain(columns * gbytTileSize, rows * gbytTileSize, QImage::Format_RGB32);
    std::vector<Stamp> stamps(static_cast<size_t>(rows) * columns);
    if (sameWorld && !terrain.isNull() && !terrain_.isNull()) {
        // A scroll keeps the tiles both ranges share: one copy, not a repaint.
        QPainter p(&terrain);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Old pixels go by the difference of the two origins: scrolling right one column puts the
        // old image at -tile_, so old column 2 becomes new column 1.
        p.drawImage((firstColumn_ - firstColumn) * tile_, (firstRow_ - firstRow) * tile_, terrain_);
        for (int r = 0; r < rows_; ++r) {
            // Stamps follow the pixels with the same offset; squares only in the new range keep
            // new default stamps.
            const int nr = r + firstRow_ - firstRow;
            if (nr < 0 || nr >= rows)
                continue;
            for (int c = 0; c < columns_; ++c) {
                const int nc = c + firstColumn_ - firstColumn;
                if (nc >= 0 && nc < columns)
                    stamps[static_cast<size_t>(nr) * columns + nc] = stamps_[static_cast<size_t>(r) * columns_ + c];
            }
        }
    }
    terrain_ = std::move(terrain);
    stamps_ = std::move(stamps);
    // Anything queued was painted into the old image by flushTiles above.
    pendingTiles_.clear();
    firstRow_ = firstRow;
    firstColumn_ = firstColumn;
    rows_ = rows;
    columns_ = columns;
    tile_ = gbytTileSize;
    columnsOfMap_ = gintMapColumns;
}

void MapView::queueTile(int32_t square, int k, QPoint cell)
{
    // The stamp records the tile before it is painted; flushTiles paints it later.
    stamps_[static_cast<size_t>(k)] = Stamp{Shown::Tile, cell, false};
    pendingTiles_.push_back({square, cell});
    markChanged(cellRect(square));
}

void MapView::showTile(int32_t square)
{
    const int k = keptIndex(square);
    if (k < 0)
        return;
    const QPoint cell = squareTileCell(square);
    const Stamp& s = stamps_[static_cast<size_t>(k)];
    // A tile already shown with the same cell and not marked stale needs no paint.
    if (s.dirty || s.shown != Shown::Tile || s.cell != cell)
        queueTile(square, k, cell);
}

void MapView::showBackground(int32_t square)
{
    const int k = keptIndex(square);
    if (k < 0)
        return;
    Stamp& s = stamps_[static_cast<size_t>(k)];
    if (!s.dirty && s.shown == Shown::Background)
        return;
    s = Stamp{Shown::Background, {}, false};
    const QRect cell = cellRect(square);
    QPainter p(&terrain_);
    // Moves map pixels onto terrain_, whose origin is the kept range's top-left square.
    p.translate(-(firstColumn_ - 1) * tile_, -(firstRow_ - 1) * tile_);
    fillBackground(p, cell);
    markChanged(cell);
}

void MapView::flushTiles()
{
    if (pendingTiles_.empty())
        return;
    QPainter p(&terrain_);
    p.translate(-(firstColumn_ - 1) * tile_, -(firstRow_ - 1) * tile_);
    for (const PendingTile& t : pendingTiles_)
        paintTileCell(p, cellRect(t.square), t.cell);
    pendingTiles_.clear();
}

void MapView::paintTilesNow(int32_t firstSquare, int32_t lastSquare)
{
    // Queues every kept square in the range whatever its stamp says, unlike showTile.
    forKeptSquares(firstSquare, lastSquare,
                   [this](int32_t square, Stamp&) { queueTile(square, keptIndex(square), squareTileCell(square)); });
}

void MapView::invalidateSquares(int32_t firstSquare, int32_t lastSquare)
{
    forKeptSquares(firstSquare, lastSquare, [this](int32_t square, Stamp& s) {
        // Stale stamps make the next showTile or showBackground draw again even when nothing
        // differs.
        s.dirty = true;
        markChanged(cellRect(square));
    });
}

void MapView::invalidateAll()
{
    for (Stamp& s : stamps_)
        s.dirty = true;
    update();
}

void MapView::imageChanged(int16_t image)
{
    if (image < 0)
        return;
    const auto i = static_cast<size_t>(image);
    // Where it was drawn, and where it is drawn now if it shows: a hidden
    // image that was not drawn costs no paint.
    if (i < drawnAt_.size())
        markChanged(drawnAt_[i]);
    if (i < imgPiece.size() && imgPiece[i].loaded && imgPiece[i].visible)
        markChanged(imageBox(i));
}

void MapView::markChanged(const QRect& mapPixels)
{
    if (mapPixels.isEmpty())
        return;
    // The changes between two paints collapse into one rectangle: a region
    // of many small ones costs more to keep and clip than the pixels it saves.
    changed_ |= mapPixels;
    // paintEvent clears changed_, so the union grows only between two paints.
    update(changed_);
}

int16_t MapView::imageAt(QPoint mapPixel) const
{
    int16_t found = 0;
    int32_t z = 0;
    for (size_t i = 1; i < imgPiece.size(); ++i) {
        const SpriteImage& s = imgPiece[i];
        if (!s.loaded || !s.visible || !s.enabled)
            continue;
        // With >= a later image of equal z wins, as drawSprites draws later ones on top; image 0
        // is never considered and 0 means none.
        if (imageBox(i).contains(mapPixel) && (found == 0 || s.zOrder >= z)) {
            found = static_cast<int16_t>(i);
            z = s.zOrder;
        }
    }
    return found;
}

void MapView::fillBackground(QPainter& p, const QRect& mapPixels) const
{
    p.fillRect(mapPixels, Qt::black);
    // Black everywhere, white where the area meets the top-left 32 x 32 square.
    p.fillRect(mapPixels.intersected(kDesignPicture), Qt::white);
}

void MapView::drawSprites(QPainter& p, const QRect& area)
{
    struct Drawn {
        int32_t z;
        size_t image;
    };
    std::vector<Drawn> order;
    // Each image's last drawn box is kept so imageChanged can repaint where it was.
    if (drawnAt_.size() < imgPiece.size())
        drawnAt_.resize(imgPiece.size());
    for (size_t i = 1; i < imgPiece.size(); ++i) {
        const SpriteImage& s = imgPiece[i];
        if (!s.loaded || !s.visible || imagePicture(static_cast<int16_t>(i)).isNull()) {
            // Painted over where it was: it is drawn nowhere now.
            if (area.contains(drawnAt_[i]))
                drawnAt_[i] = QRect();
            continue;
        }
        const QImage& picture = imagePicture(static_cast<int16_t>(i));
        const QRect box(QPoint(s.left, s.top), picture.size());
        if (box.intersects(area))
            order.push_back({s.zOrder, i});
    }
    // A stable sort keeps index order among equal z, so higher indexes draw last and on top.
    std::stable_sort(order.begin(), order.end(), [](const Drawn& a, const Drawn& b) { return a.z < b.z; });
    for (const Drawn& d : order) {
        const SpriteImage& s = imgPiece[d.image];
        const QImage& picture = imagePicture(static_cast<int16_t>(d.image));
        p.drawImage(s.left, s.top, picture);
        drawnAt_[d.image] = QRect(QPoint(s.left, s.top), picture.size());
    }
}

void MapView::drawOverlays(QPainter& p) const
{
    // Overlays are drawn after the sprites, so they cover them.
    for (const OverlayImage* o : {&imgMaskz, &imgHit, &imgMovieHit})
        if (o->visible && !o->picture.isNull())
            p.drawImage(o->box, o->picture);
    for (const OverlayLine& line : linPatrol)
        if (line.visible) {
            p.setPen(QPen(line.color, line.width));
            p.drawLine(line.from, line.to);
        }
}

void MapView::paintEvent(QPaintEvent* e)
{
    // The hook may queue tiles, which the flush right after paints in the same pass.
    if (onPaint)
        onPaint();
    flushTiles();
    changed_ = QRect();

    QPainter p(this);
    const QRect area = e->rect();
    const QRect kept((firstColumn_ - 1) * tile_, (firstRow_ - 1) * tile_, columns_ * tile_, rows_ * tile_);
    // Outside the kept range (beyond the map, or before the first paint) the
    // background shows.
    const QRegion outside = QRegion(area).subtracted(QRegion(kept));
    for (const QRect& r : outside)
        fillBackground(p, r);
    if (!terrain_.isNull()) {
        const QRect shown = area.intersected(kept);
        if (!shown.isEmpty())
            p.drawImage(shown.topLeft(), terrain_, shown.translated(-kept.topLeft()));
    }
    drawSprites(p, area);
    drawOverlays(p);
}

// Press and release pass the button that changed; a move passes the buttons held.
void MapView::mousePressEvent(QMouseEvent* e) { sendMouse(onMouseDown, mouseButtonOf(*e), *e); }

void MapView::mouseMoveEvent(QMouseEvent* e) { sendMouse(onMouseMove, mouseButtonsHeld(*e), *e); }

void MapView::mouseReleaseEvent(QMouseEvent* e) { sendMouse(onMouseUp, mouseButtonOf(*e), *e); }
