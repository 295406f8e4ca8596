/*
 * Keeps at most one override pointer pushed: the flag turns repeated calls into no-ops, so each
 * show pairs with one restore.
 */
#include "platform/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool shown = false;
}

void showBusyPointer()
{
    if (shown || !QGuiApplication::instance())
        return;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    shown = true;
}

void showDefaultPointer()
{
    if (!shown)
        return;
    QGuiApplication::restoreOverrideCursor();
    shown = false;
}
