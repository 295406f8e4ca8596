#pragma once
// A control's box read and written in twips. The side panel and the setup
// and progress windows keep placing their children in twips; the window
// system holds whole pixels, so a twip value lands on the nearest pixel and
// reads back as that pixel x 15.

#include <QWidget>

#include "platform/twips.h"

inline void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsToNearestPixels(left), twipsToNearestPixels(top), twipsToNearestPixels(width),
                   twipsToNearestPixels(height));
}

inline int twipsTop(const QWidget* w) { return pixelsToTwips(w->y()); }
inline int twipsHeight(const QWidget* w) { return pixelsToTwips(w->height()); }

inline void setTwipsLeft(QWidget* w, double left) { w->move(twipsToNearestPixels(left), w->y()); }
inline void setTwipsTop(QWidget* w, double top) { w->move(w->x(), twipsToNearestPixels(top)); }
inline void setTwipsWidth(QWidget* w, double width) { w->resize(twipsToNearestPixels(width), w->height()); }
inline void setTwipsHeight(QWidget* w, double height) { w->resize(w->width(), twipsToNearestPixels(height)); }
