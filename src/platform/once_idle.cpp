/*
 * Runs then once busy() no longer holds, checking again every 50 ms from the event loop by
 * scheduling itself anew.
 */
#include "platform/once_idle.h"

#include <QTimer>

#include <utility>

namespace {

constexpr int kLookAgainMs = 50;

} // namespace

void runOnceIdle(std::function<bool()> busy, std::function<void()> then)
{
    if (!busy()) {
        then();
        return;
    }
    QTimer::singleShot(kLookAgainMs, [busy = std::move(busy), then = std::move(then)]() mutable {
        runOnceIdle(std::move(busy), std::move(then));
    });
}
