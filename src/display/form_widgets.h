#pragma once
// What every form does to its controls: makes them under their game names,
// gives them a plain background or a font by family and size, and centres a
// window of a given outer size on its screen. Every label of the game is made
// here, as plain text (platform/plain_text.h).

#include "platform/plain_text.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <utility>

// A child control of parent whose objectName is the game's name for it, so
// tests and handlers find it by that name; args go before the parent. A label
// shows its text as the characters it holds: names, city names and what the
// other machine sent are never drawn as markup.
template <typename W, typename... Args>
W* makeNamed(QWidget* parent, const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QLabel, W>)
        showPlainText(*w);
    return w;
}

// A plain colour behind the control, also behind the text of an edit box.
inline void paintBackground(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

inline QFont formFont(const QString& family, qreal points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Puts window w so that a frame of outer pixels stands in the middle of its
// screen; the outer size is passed because the frame is not known before
// the window is shown.
inline void centreOnScreen(QWidget& w, QSize outer)
{
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    w.move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}
