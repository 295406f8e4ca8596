/*
 * Keeps one Mersenne Twister engine for the game, seeded on first use from TORVANE_SEED or the
 * steady clock. It can be reseeded later by value, from the environment or from the game clock.
 */
#include "platform/random.h"

#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace {

const char* fixedSeed()
{
    const char* seed = std::getenv("TORVANE_SEED");
    return seed && *seed ? seed : nullptr;
}

uint32_t environmentSeed()
{
    if (const char* seed = fixedSeed())
        return static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::mt19937& generator()
{
    static std::mt19937 engine(environmentSeed());
    return engine;
}

} // namespace

float Rnd()
{
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(generator()() >> 8) / 16777216.0f;
}

void seedRandom(uint32_t seed) { generator().seed(seed); }

void seedRandomFromEnvironment() { seedRandom(environmentSeed()); }

void reseedRandomFromClock()
{
    // A fixed seed leaves the sequence untouched, so seeded runs stay repeatable.
    if (!fixedSeed())
        seedRandom(static_cast<uint32_t>(GetTickCount()));
}
