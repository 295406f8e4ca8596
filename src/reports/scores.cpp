#include "reports/scores.h"

#include "platform/guard.h"

#include <array>
#include <cmath>

namespace {

// Types 1 to 22 by code; element 0 carries no type.
constexpr std::array<int16_t, 23> kLossWeights{0, 2, 2,  4,  3,  4, 6,  3,  3,  3,  3, 3,
                                               3, 4, 12, 21, 7, 14, 18, 18, 24, 21, 2};

} // namespace

int16_t lossWeight(uint8_t type) { return type < kLossWeights.size() ? kLossWeights[type] : int16_t{0}; }

int32_t economyScore(uint8_t efficiency, int16_t income)
{
    return checkedFloor<int32_t>(efficiency / 100.0 * income);
}

int32_t sideScore(const ScoreInputs& in)
{
    // The map term is kept in single precision, as the score always was:
    // day 10 on a 30 x 30 map gives 491002.5, not 491002.49...
    const float mapTerm = static_cast<float>(500000.0 * in.columns * in.rows / 900.0 -
                                             std::pow(static_cast<double>(in.day), 2.477) * 30.0);
    int64_t losses = 0;
    if (in.stats)
        for (uint8_t type = 1; type <= 22; ++type)
            losses += int64_t{lossWeight(type)} * (*in.stats)[type].Lost;
    const auto lossTerm = static_cast<float>(losses);
    return checkedFloor<int32_t>(economyScore(in.efficiency, in.income) +
                                 (static_cast<double>(mapTerm) - 4.0 * static_cast<double>(lossTerm)) + 8300.0);
}
