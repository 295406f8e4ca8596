#include "platform/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QMargins knownFrame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void place(QWidget& window, int percent)
{
    const WindowPlacement placement = framedPlacement(availableArea(window), knownFrame(window), percent);
    window.resize(placement.inside);
    window.move(placement.frameTopLeft);
}

// Waits for the window manager to frame the shown window: the first move or
// resize that finds the frame known places the window again, and the watch
// ends, so a window the user moves later stays where it is put.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, int percent) : QObject(&window), window_(window), percent_(percent)
    {
        window.installEventFilter(this);
    }

    void setPercent(int percent) { percent_ = percent; }
    bool watching() const { return watching_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == &window_ && moved && window_.isVisible() && !knownFrame(window_).isNull()) {
            window_.removeEventFilter(this);
            watching_ = false;
            // Not from inside the window's own move: its geometry is still
            // being settled there.
            QTimer::singleShot(0, &window_, [window = &window_, percent = percent_] { place(*window, percent); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    int percent_;
    bool watching_ = true;
};

} // namespace

WindowPlacement framedPlacement(const QRect& available, const QMargins& frame, int percent)
{
    const QSize outer(available.width() * percent / 100, available.height() * percent / 100);
    const QPoint topLeft(available.x() + (available.width() - outer.width()) / 2,
                         available.y() + (available.height() - outer.height()) / 2);
    return {topLeft, outer.shrunkBy(frame)};
}

void placeFramedWindow(QWidget& window, int percent)
{
    place(window, percent);
    if (!knownFrame(window).isNull())
        return;
    for (QObject* child : window.children()) {
        if (auto* watch = dynamic_cast<FrameWatch*>(child); watch && watch->watching()) {
            watch->setPercent(percent);
            return;
        }
    }
    new FrameWatch(window, percent);
}
