/*
 * A Qt timer polls every kPollMs while enabled. Each poll compares the game clock's tick count
 * with the interval's start, fires onTimer once enough time has passed, and restarts the interval.
 */
#include "platform/clock_timer.h"

#include "platform/clock.h"

#include <QTimer>

namespace {

// Often enough for the shortest frame of an animation.
constexpr int kPollMs = 10;

} // namespace

ClockTimer::ClockTimer(QObject* parent) : QObject(parent), poller_(new QTimer(this))
{
    poller_->setInterval(kPollMs);
    connect(poller_, &QTimer::timeout, this, [this] { poll(); });
}

void ClockTimer::setInterval(int32_t ms)
{
    interval_ = ms;
    start_ = GetTickCount();
}

void ClockTimer::setEnabled(bool on)
{
    enabled_ = on;
    start_ = GetTickCount();
    if (on)
        poller_->start();
    else
        poller_->stop();
}

void ClockTimer::poll()
{
    if (!enabled_ || interval_ <= 0)
        return;
    const int32_t now = GetTickCount();
    // Differences survive the tick count's wrap.
    const auto passed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(start_));
    if (passed < interval_)
        return;
    // The interval restarts from now, not from start_ plus the interval, so a late poll pushes
    // later firings back instead of firing twice to catch up.
    start_ = now;
    if (onTimer)
        onTimer();
}
