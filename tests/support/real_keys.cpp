/*
 * Delivers a key press and its release to the widget's top-level window through Qt's internal
 * window-system entry, so the window routes the key as it routes a real one.
 */
#include "support/real_keys.h"

#include <QWidget>
#include <QWindow>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
QT_END_NAMESPACE

void pressAsThePlayer(QWidget& widget, Qt::Key key)
{
    QWindow* handle = widget.window()->windowHandle();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(handle, type, key, Qt::NoModifier);
}
