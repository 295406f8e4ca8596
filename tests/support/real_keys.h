#pragma once
// A key of the real keyboard, through the window system's own entry: the
// window takes it as it takes a key the player presses, its focused control
// first.

#include <QtCore/qnamespace.h>

class QWidget;

// Presses and releases key in the window that holds widget.
void pressAsThePlayer(QWidget& widget, Qt::Key key);
