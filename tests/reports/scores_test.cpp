// The score of a side: the worked examples on a 30 x 30 map, the loss
// weights, and losses far past what 16-bit products could hold.

#include "model/pieces.h"
#include "reports/scores.h"

#include <gtest/gtest.h>

namespace {

ScoreInputs thirtyByThirty(int16_t day, const std::array<UnitStats, kStatTypes>& stats)
{
    ScoreInputs in;
    in.columns = 30;
    in.rows = 30;
    in.day = day;
    in.efficiency = 100;
    in.income = 500;
    in.stats = &stats;
    return in;
}

TEST(Scores, WorkedExamplesOnAThirtyByThirtyMap)
{
    const std::array<UnitStats, kStatTypes> noLosses{};
    const struct {
        int16_t day;
        int32_t score;
    } rows[] = {{1, 508770}, {10, 499802}, {50, 24103}, {51, -265}};
    for (const auto& row : rows)
        EXPECT_EQ(sideScore(thirtyByThirty(row.day, noLosses)), row.score) << "day " << row.day;
}

TEST(Scores, EachLostUnitCostsFourTimesItsWeight)
{
    const struct {
        const char* name;
        uint8_t type;
        int16_t lost;
        int32_t cost;
    } rows[] = {
        {"one Battleship", 20, 1, 96},
        {"one Infantry", 1, 1, 8},
        {"one Submarine", 15, 1, 84},
        {"a City carries no weight", 23, 5, 0},
        {"2,000 Battleships", 20, 2000, 192000},
        {"32,767 Battleships", 20, 32767, 3145632},
    };
    const std::array<UnitStats, kStatTypes> noLosses{};
    const int32_t base = sideScore(thirtyByThirty(10, noLosses));
    for (const auto& row : rows) {
        std::array<UnitStats, kStatTypes> stats{};
        stats[row.type].Lost = row.lost;
        EXPECT_EQ(base - sideScore(thirtyByThirty(10, stats)), row.cost) << row.name;
    }
}

// Mend: the loss products and their sum are summed wide. 2,000 Battleships
// (48,000) and 6,000 Infantry beside 6,000 Engineers (a land sum of 24,000
// with 12,000 more) passed 16 bits and left the previous score.
TEST(Scores, LossesPastSixteenBitsAreCountedNotDropped)
{
    std::array<UnitStats, kStatTypes> stats{};
    stats[Typ::Battleship].Lost = 2000;
    stats[Typ::Infantry].Lost = 6000;
    stats[Typ::Engineer].Lost = 6000;
    const std::array<UnitStats, kStatTypes> noLosses{};
    const int64_t expected = sideScore(thirtyByThirty(10, noLosses)) - 4 * (48000 + 12000 + 12000);
    EXPECT_EQ(sideScore(thirtyByThirty(10, stats)), expected);
}

TEST(Scores, EconomyTermRoundsDown)
{
    EXPECT_EQ(economyScore(100, 500), 500);
    EXPECT_EQ(economyScore(73, 333), 243); // 243.09
    EXPECT_EQ(economyScore(73, -333), -244);
}

} // namespace
