#pragma once
// A clock the test sets by hand; each reading may advance it by a fixed step.
// Installed for its lifetime.

#include "platform/clock.h"

#include <functional>

class FakeClock : public Clock {
public:
    FakeClock() { setClock(this); }
    ~FakeClock() override { setClock(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    int32_t tickCount() override
    {
        ++reads;
        const int32_t now = ms;
        ms += stepPerRead;
        return now;
    }

    int32_t ms = 1000;
    int32_t stepPerRead = 0;
    int reads = 0;
};
