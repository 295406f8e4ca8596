#pragma once
// The seeded draws every hostile-input generator makes: the same seed gives
// the same stream, so a failing case can be played again.

#include <cstdint>
#include <random>
#include <string>

class FuzzRandom {
public:
    explicit FuzzRandom(uint32_t seed) : rng_(seed) {}

    int64_t between(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(rng_); }

    // count bytes of any value.
    std::string randomBytes(int64_t count)
    {
        std::string bytes;
        for (int64_t i = 0; i < count; ++i)
            bytes += static_cast<char>(between(0, 255));
        return bytes;
    }

protected:
    std::mt19937 rng_;
};
