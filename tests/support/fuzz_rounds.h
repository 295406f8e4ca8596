#pragma once
// How many rounds a seeded fuzz test plays. By default a short run that
// keeps the whole suite far inside its timeout on a busy machine; with
// TORVANE_LONG_FUZZ set (to anything) the long one. The seed draws the same
// rounds either way, so the short run is the long run's beginning and
// nothing it catches is lost.

#include <cstdlib>

inline int fuzzRounds(int shortRun, int longRun)
{
    const char* set = std::getenv("TORVANE_LONG_FUZZ");
    return set && *set ? longRun : shortRun;
}
