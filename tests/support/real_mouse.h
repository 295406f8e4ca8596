#pragma once
// The window system's own entry for a mouse event, with its time stamp: the
// path a real press takes, to the window under the mouse (an open menu takes
// it first), where quick pairs become double-clicks.

#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QWindow>

class QWidget;

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

// A click of the real mouse at point of control, as the window system
// delivers it to the window under the mouse; never part of a double-click.
void clickAsThePlayer(QWidget* control, QPoint point, Qt::MouseButton button = Qt::LeftButton);
