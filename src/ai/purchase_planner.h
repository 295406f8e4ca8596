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

struct PieceInfo;

// The computer's own pieces both postures count: its Submarines not
// defending a city, Lite Tanks, Heavy Bombers, Transport Choppers, Tactical
// Missiles, Destroyers, Battleships and cities.
void countOwnForPurchases(const PieceInfo& p, PurchaseCounts& counts);
// The human's pieces at sea both postures count: ICBM Subs (and among them
// those carrying a Nuclear Missile) and Oil Rigs on Water Oil; index is p's.
void countEnemyAtSeaForPurchases(const PieceInfo& p, int32_t index, PurchaseCounts& counts);

// The computer turn driver calls it once at the start of every computer turn.
void AiComputerShouldBuyWhatP();
