#pragma once
// Both sides' scores as the statistics report last computed them, and the
// arithmetic that gives a side its score.

#include "model/statistics.h"

#include <cstdint>

inline int32_t glngYourScore = 0;
inline int32_t glngOpponentScore = 0;

// What one side's score is made of.
struct ScoreInputs {
    int16_t columns = 0;
    int16_t rows = 0;
    int16_t day = 0;
    uint8_t efficiency = 0; // the side's capital, in percent
    int16_t income = 0;
    const std::array<UnitStats, kStatTypes>* stats = nullptr; // the side's losses
};

// What each lost unit of a type costs before the factor 4; 0 for the types
// that carry no weight (cities and structures) and for codes off the table.
int16_t lossWeight(uint8_t type);

// The economy term alone: Int(efficiency / 100 x income). A game lost
// against the computer scores this and nothing more.
int32_t economyScore(uint8_t efficiency, int16_t income);

// The whole score: the economy term, plus a map term that shrinks with the
// days, minus four times the weighted losses, plus 8300. The losses are
// summed wide, so thousands of lost ships cost what they should instead of
// overflowing; the map term keeps its single precision and the result its
// rounding down. Overflow when the result leaves 32 bits.
int32_t sideScore(const ScoreInputs& in);
