#pragma once
// A top-level window that fills a share of its screen's available area (the
// screen less the desktop's panels), or keeps a size of its own, title bar
// and borders included, and stands in the middle of it. Qt sizes a window's
// inside and moves its frame; the window manager tells how thick the frame
// is only once it has framed the window, so a window placed before that is
// placed again, once, when its frame becomes known.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

struct WindowPlacement {
    QPoint frameTopLeft; // the frame's top-left corner, what QWidget::move takes
    QSize inside;        // the window less its frame, what QWidget::resize takes
};

// Where a window stands in an available area with a frame of that thickness.
using PlacementRule = std::function<WindowPlacement(const QRect& available, const QMargins& frame)>;

// The outer box, cut to the available area, centred in it; the inside is
// that box less the frame.
WindowPlacement framedPlacement(const QRect& available, const QMargins& frame, const QSize& outer);
// The outer box is Int(percent / 100 of the available width and height).
WindowPlacement framedPlacement(const QRect& available, const QMargins& frame, int percent);

// Places window by rule in its screen's available area with the frame
// known now (none before the window is first shown) and, while the frame is
// not known yet, places it again when the window manager has framed it.
void placeFramedWindow(QWidget& window, PlacementRule rule);
// Places window in percent of its screen's available area, as above.
void placeFramedWindow(QWidget& window, int percent);
