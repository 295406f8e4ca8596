#pragma once
// picScrollMap: the whole map as one picture, moved inside the view picMap
// by the scroll bars. Only the squares in view (plus one row and column) are
// kept as terrain, in an off-screen image of that range; the sprite images
// imgPiece are drawn over it in z-order, then the overlays the combat and
// turn code show (hit pictures, the patrol line). A 300 x 300 map would be
// 9600 x 9600 pixels, so the whole map is never kept as one picture.

#include "display/picture_box.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

// An image control lying over the map (hit pictures, the darkness mask).
struct OverlayImage {
    QImage picture;
    QRect box; // pixels of the map picture
    bool visible = false;
};

// A line control over the map (the patrol line).
struct OverlayLine {
    QPoint from, to;
    QColor color{255, 255, 0};
    int width = 2;
    bool visible = false;
};

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);

    // ---- The kept terrain ------------------------------------------------
    // Keeps rows first..last and columns first..last (from 1); tiles kept
    // for squares that stay in range are kept, the others wait for a paint.
    void keepRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // What the repaint shows on a kept square: its tile as its record gives
    // it, or the background (black; white under the design picture at the
    // top-left corner) for an unexplored square. A square already showing
    // that is left as it is; squares outside the kept range are skipped.
    void showTile(int32_t square);
    void showBackground(int32_t square);
    // The tile painters asked for these squares' tiles: show them as their
    // records give them, dark or not.
    void paintTilesNow(int32_t firstSquare, int32_t lastSquare);

    // Squares to paint again at the next paint.
    void invalidateSquares(int32_t firstSquare, int32_t lastSquare);
    // Every kept tile is painted again at the next paint (a cold repaint).
    void invalidateAll();
    // A sprite image moved, changed or was hidden: repaint where it was and is.
    void imageChanged(int16_t image);

    // The topmost loaded, visible and enabled sprite image under a point of
    // the map picture; 0 for none: the image a press lands on.
    int16_t imageAt(QPoint mapPixel) const;

    // Runs at the start of every paint: the window's repaint step.
    std::function<void()> onPaint;
    MouseHandler onMouseMove;
    // The presses go to the map clicks (display/map_clicks.h).
    MouseHandler onMouseDown, onMouseUp;

    // ---- Controls held by the map picture --------------------------------
    OverlayImage imgMaskz;
    OverlayImage imgHit;
    OverlayImage imgMovieHit;
    std::array<OverlayLine, 5> linPatrol{}; // elements 1 to 4
    QLabel* lblCredits = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    enum class Shown : uint8_t { Nothing, Background, Tile };
    // What a kept square shows; a tile is known by its sheet cell.
    struct Stamp {
        Shown shown = Shown::Nothing;
        QPoint cell;
        bool dirty = false;
    };
    struct PendingTile {
        int32_t square;
        QPoint cell;
    };
    // Index of a kept square's stamp, or -1 outside the kept range.
    int keptIndex(int32_t square) const;
    // Calls f(square, stamp) for each kept square from first to last.
    template <typename F>
    void forKeptSquares(int32_t firstSquare, int32_t lastSquare, F&& f)
    {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) {
                const int32_t square = (firstRow_ + r - 1) * columnsOfMap_ + firstColumn_ + c;
                if (square >= firstSquare && square <= lastSquare)
                    f(square, stamps_[static_cast<size_t>(r) * columns_ + c]);
            }
    }
    QRect cellRect(int32_t square) const; // map pixels
    void queueTile(int32_t square, int k, QPoint cell);
    void flushTiles();
    void fillBackground(QPainter& p, const QRect& mapPixels) const;
    void drawSprites(QPainter& p, const QRect& area);
    void drawOverlays(QPainter& p) const;
    // Marks map pixels to paint again.
    void markChanged(const QRect& mapPixels);

    QImage terrain_;
    std::vector<Stamp> stamps_;
    std::vector<PendingTile> pendingTiles_; // painted in one go before drawing
    int firstRow_ = 1, firstColumn_ = 1, rows_ = 0, columns_ = 0;
    int tile_ = 0;
    int columnsOfMap_ = 0;
    std::vector<QRect> drawnAt_; // where each sprite image was last drawn
    QRect changed_; // what changed since the last paint, as one rectangle
};
