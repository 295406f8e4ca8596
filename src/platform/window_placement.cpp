/*
 * Sizes and centres top-level windows in their screen's available area, counting the window
 * manager's frame. place asks a PlacementRule for the frame's top-left corner and the inside size,
 * then resizes and moves the window. When the frame is not yet known, a FrameWatch child object
 * waits for the first move or resize that reveals it. It then places the window once more and
 * deletes itself.
 */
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
    // Before the window has a native handle, or before it is framed, the margins are null. Callers
    // treat null as "frame not known yet".
    return handle ? handle->frameMargins() : QMargins();
}

QRect availableArea(const QWidget& window)
{
    // Falls back to the primary screen, and then to an empty rectangle when there is no screen at
    // all.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void place(QWidget& window, const PlacementRule& rule)
{
    const WindowPlacement placement = rule(availableArea(window), knownFrame(window));
    window.resize(placement.inside);
    window.move(placement.frameTopLeft);
}

// Waits for the window manager to frame the shown window: the first move or
// resize that finds the frame known places the window again, and the watch
// ends, so a window the user moves later stays where it is put.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, PlacementRule rule) : QObject(&window), window_(window), rule_(std::move(rule))
    {
        window.installEventFilter(this);
    }

    void setRule(PlacementRule rule) { rule_ = std::move(rule); }
    bool watching() const { return watching_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == &window_ && moved && window_.isVisible() && !knownFrame(window_).isNull()) {
            window_.removeEventFilter(this);
            // This is cleared before deletion is scheduled, so placeFramedWindow does not hand a
            // new rule to a watch that is about to go.
            watching_ = false;
            // Not from inside the window's own move: its geometry is still
            // being settled there.
            QTimer::singleShot(0, &window_, [window = &window_, rule = rule_] { place(*window, rule); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    PlacementRule rule_;
    bool watching_ = true;
};

} // namespace

WindowPlacement framedPlacement(const QRect& available, const QMargins& frame, const QSize& outer)
{
    // An outer box larger than the area is cut to it. For example, 2000x900 in 1920x1040 at (0,0)
    // becomes 1920x900 with its top-left at (0,70).
    const QSize fitted = outer.boundedTo(available.size());
    const QPoint topLeft(available.x() + (available.width() - fitted.width()) / 2,
                         available.y() + (available.height() - fitted.height()) / 2);
    return {topLeft, fitted.shrunkBy(frame)};
}

WindowPlacement framedPlacement(const QRect& available, const QMargins& frame, int percent)
{
    // For example, 80 percent of 1920x1040 is 1536x832, centred at (192,104). A frame of 1, 30, 1,
    // 1 then leaves an inside of 1534x801.
    return framedPlacement(available, frame,
                           QSize(available.width() * percent / 100, available.height() * percent / 100));
}

void placeFramedWindow(QWidget& window, PlacementRule rule)
{
    place(window, rule);
    if (!knownFrame(window).isNull())
        return;
    // Repeated calls before the frame is known reuse the pending watch and replace its rule, so
    // only the latest rule is applied and watches do not pile up.
    for (QObject* child : window.children()) {
        if (auto* watch = dynamic_cast<FrameWatch*>(child); watch && watch->watching()) {
            watch->setRule(std::move(rule));
            return;
        }
    }
    new FrameWatch(window, std::move(rule));
}

void placeFramedWindow(QWidget& window, int percent)
{
    placeFramedWindow(window, [percent](const QRect& available, const QMargins& frame) {
        return framedPlacement(available, frame, percent);
    });
}
