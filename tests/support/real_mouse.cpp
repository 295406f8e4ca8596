/*
 * Sends a press and a release of one mouse button at a control's point through Qt's internal
 * window-system entry, then lets events run.
 */
#include "support/real_mouse.h"

#include <QCoreApplication>
#include <QWidget>

void clickAsThePlayer(QWidget* control, QPoint point, Qt::MouseButton button)
{
    static int clock = 1'000'000;
    QWidget* window = control->window();
    const QPointF local = control->mapTo(window, point);
    const QPointF global = control->mapToGlobal(point);
    // Each click's time stamp lies 10,000 ms past the last one, far beyond a double-click
    // interval, so two clicks never pair.
    clock += 10'000;
    qt_handleMouseEvent(window->windowHandle(), local, global, button, button, QEvent::MouseButtonPress,
                        Qt::NoModifier, clock);
    qt_handleMouseEvent(window->windowHandle(), local, global, Qt::NoButton, button, QEvent::MouseButtonRelease,
                        Qt::NoModifier, clock + 20);
    QCoreApplication::processEvents();
}
