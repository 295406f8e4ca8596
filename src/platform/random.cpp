#include "platform/random.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace {

std::mt19937& generator()
{
    static std::mt19937 engine = [] {
        std::mt19937 e;
        if (const char* seed = std::getenv("TORVANE_SEED"); seed && *seed)
            e.seed(static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)));
        else
            e.seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return e;
    }();
    return engine;
}

} // namespace

float Rnd()
{
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(generator()() >> 8) / 16777216.0f;
}

int32_t randomBetween(int32_t low, int32_t high)
{
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int32_t>(low, high)(generator());
}

void seedRandom(uint32_t seed) { generator().seed(seed); }

void seedRandomFromEnvironment()
{
    if (const char* seed = std::getenv("TORVANE_SEED"); seed && *seed)
        seedRandom(static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)));
    else
        seedRandom(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}
