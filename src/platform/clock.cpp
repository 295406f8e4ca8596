#include "platform/clock.h"

#include <chrono>

namespace {

class SteadyClock : public Clock {
public:
    int32_t tickCount() override
    {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
        // Wraps as the classic tick counter does; callers only take differences.
        return static_cast<int32_t>(static_cast<uint32_t>(ms.count()));
    }
};

SteadyClock steadyClock;
Clock* installed = &steadyClock;

} // namespace

void setClock(Clock* c) { installed = c ? c : &steadyClock; }

int32_t GetTickCount() { return installed->tickCount(); }
