#pragma once
// Positions of the classic forms were designed in twips (15 a pixel). The
// side panel keeps placing its children in twips, so these read and write a
// control's box in twips. The window system holds whole pixels: a twip
// value is rounded to the nearest pixel and reads back as that pixel x 15.

#include <QWidget>

#include <cmath>

#include "platform/twips.h"

inline int pixelsFromTwips(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
}

inline int twipsLeft(const QWidget* w) { return pixelsToTwips(w->x()); }
inline int twipsTop(const QWidget* w) { return pixelsToTwips(w->y()); }
inline int twipsWidth(const QWidget* w) { return pixelsToTwips(w->width()); }
inline int twipsHeight(const QWidget* w) { return pixelsToTwips(w->height()); }

inline void setTwipsLeft(QWidget* w, double left) { w->move(pixelsFromTwips(left), w->y()); }
inline void setTwipsTop(QWidget* w, double top) { w->move(w->x(), pixelsFromTwips(top)); }
inline void setTwipsWidth(QWidget* w, double width) { w->resize(pixelsFromTwips(width), w->height()); }
inline void setTwipsHeight(QWidget* w, double height) { w->resize(w->width(), pixelsFromTwips(height)); }
