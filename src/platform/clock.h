#pragma once
// The one place the rules read the time: wall-clock limits (the path
// finder's search limits) and tick counts. Tests install a fake clock so no
// result depends on the machine's speed.

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment; wraps like a 32-bit tick count.
    virtual int32_t tickCount() = 0;
};

// Installs c (not owned); nullptr goes back to the real clock.
void setClock(Clock* c);
// The installed clock's tick count in milliseconds.
int32_t GetTickCount();
