#pragma once
// A timer whose intervals are measured on the game's clock (platform/clock.h)
// instead of Qt's: a window's animation then runs on a test's fake clock
// exactly as it runs on the real one. A short Qt poll looks at the clock;
// poll() may also be called by hand.

#include <QObject>

#include <cstdint>
#include <functional>

class QTimer;

class ClockTimer : public QObject {
public:
    explicit ClockTimer(QObject* parent = nullptr);

    // A new interval counts from now. An interval of 0 never fires.
    void setInterval(int32_t ms);
    int32_t interval() const { return interval_; }
    // Enabling starts a fresh interval from now.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Fires onTimer once when the interval has passed since its start (or
    // since the last firing); the next interval counts from this moment.
    void poll();

    std::function<void()> onTimer;

private:
    QTimer* poller_ = nullptr;
    int32_t interval_ = 0;
    int32_t start_ = 0;
    bool enabled_ = false;
};
