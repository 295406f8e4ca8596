#pragma once
// Terms the computer's purchase procedures share: its draws and its prices.

#include "model/money.h"
#include "model/pieces.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdint>

// A whole number from 1 to k, Int(Rnd x k + 1), from the game's one generator.
// The computer never reseeds it from the clock before a draw: the generator is
// seeded once, so a fixed seed decides every choice the computer makes.
inline int32_t aiDrawOneTo(int32_t k)
{
    const auto drawn = static_cast<int32_t>(Rnd() * static_cast<float>(k) + 1.0f);
    return std::clamp(drawn, int32_t{1}, k);
}

// A base amount at the computer's prices, unrounded (the money tests compare
// with it as it is).
inline double aiScaled(double baseAmount) { return baseAmount * static_cast<double>(gsngCpuCostFactor); }
