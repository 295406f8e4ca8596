#pragma once
// Everything the computer buys in one turn, decided before any of its units
// moves: the gifts of the calendar, the plan of its posture, the bonus units.

#include <array>
#include <cstdint>

// The pieces the plans count: own[t] the computer's of type t, enemy[t] the
// human's, nukeSubs the human ICBM Subs carrying a Nuclear Missile. Which
// pieces count depends on the posture's counting pass.
struct PurchaseCounts {
    std::array<int16_t, 28> own{};
    std::array<int16_t, 27> enemy{};
    uint8_t nukeSubs = 0;
};

// The computer turn driver calls it once at the start of every computer turn.
void AiComputerShouldBuyWhatP();
