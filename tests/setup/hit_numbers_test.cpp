/*
 * Tests StartingAnyGameGetHitNumbersP, which fills gbytHitNumbers with one digit for each defender
 * and attacker pair. hitNumber maps defender d and attacker a to (d - 1) * 21 + a, so 27 defender
 * rows of 21 attackers fill entries 1 to 567. The tests read single pairs, check that every
 * written entry is a digit and that entry 0 is left alone, and compare whole rows that must match.
 */
#include "model/pieces.h"
#include "setup/hit_numbers.h"

#include <gtest/gtest.h>

namespace {

uint8_t hitNumber(uint8_t defender, uint8_t attacker)
{
    // For example, defender 27 against attacker 21 gives 26 * 21 + 21 = 567; .at throws on any
    // index past the array.
    return gbytHitNumbers.at(static_cast<size_t>((defender - 1) * 21 + attacker));
}

TEST(HitNumbers, AttackerDefenderPairs)
{
    gbytHitNumbers.fill(7);
    StartingAnyGameGetHitNumbersP();
    const struct {
        const char* name;
        uint8_t defender, attacker, hit;
    } rows[] = {
        {"Infantry against City", Typ::City, Typ::Infantry, 3},
        {"Tactical Missile against City", Typ::City, Typ::TacticalMissile, 1},
        {"Nuclear Missile against City", Typ::City, Typ::NuclearMissile, 1},
        {"Fighter against City", Typ::City, Typ::Fighter, 7},
        {"Destroyer against City refused", Typ::City, Typ::Destroyer, 0},
        {"Infantry against Neutral City", Typ::NeutralCity, Typ::Infantry, 3},
        {"Lite Tank against Neutral City", Typ::NeutralCity, Typ::LiteTank, 3},
        {"Heavy Tank against Neutral City", Typ::NeutralCity, Typ::HeavyTank, 3},
        {"Engineer against Neutral City refused", Typ::NeutralCity, Typ::Engineer, 0},
        {"Battleship against Neutral City refused", Typ::NeutralCity, Typ::Battleship, 0},
        {"Fighter against Nuclear Missile", Typ::NuclearMissile, Typ::Fighter, 7},
        {"Bomber against Nuclear Missile refused", Typ::NuclearMissile, Typ::Bomber, 0},
        {"Infantry against Submarine refused", Typ::Submarine, Typ::Infantry, 0},
        {"Heavy Tank against ICBM Sub refused", Typ::IcbmSub, Typ::HeavyTank, 0},
        {"Engineer against Mine", Typ::Mine, Typ::Engineer, 9},
        {"Tactical Missile against Mine", Typ::Mine, Typ::TacticalMissile, 1},
        {"Cruiser against Mine", Typ::Mine, Typ::Cruiser, 2},
        {"Submarine against Mine", Typ::Mine, Typ::Submarine, 9},
        {"Infantry against Mine refused", Typ::Mine, Typ::Infantry, 0},
        {"Engineer against Infantry", Typ::Infantry, Typ::Engineer, 8},
        {"Patriot hit by a Tactical Missile", Typ::Patriot, Typ::TacticalMissile, 9},
        {"Battleship against Destroyer", Typ::Destroyer, Typ::Battleship, 6},
        {"ICBM Sub against Battleship", Typ::Battleship, Typ::IcbmSub, 7},
    };
    for (const auto& r : rows)
        EXPECT_EQ(hitNumber(r.defender, r.attacker), r.hit) << r.name;
}

TEST(HitNumbers, FillsExactlyEntriesOneTo567WithDigits)
{
    // 77 is not a digit, so any entry from 1 to 567 the fill skips fails the check below, while
    // entry 0 keeps it.
    gbytHitNumbers.fill(77);
    StartingAnyGameGetHitNumbersP();
    EXPECT_EQ(gbytHitNumbers[0], 77) << "entry 0 is never written";
    for (size_t k = 1; k <= 567; ++k)
        ASSERT_LE(gbytHitNumbers[k], 9) << k;
    // Entry 1 and entry 567 are the table's first and last digits.
    EXPECT_EQ(hitNumber(1, 1), 6) << "first digit";
    EXPECT_EQ(hitNumber(27, 21), 0) << "last digit";
}

TEST(HitNumbers, RowsThatAreEqual)
{
    StartingAnyGameGetHitNumbersP();
    const std::pair<uint8_t, uint8_t> twins[] = {{Typ::LiteTank, Typ::HeavyTank},
                                                 {Typ::Transport, Typ::InvasionCraft},
                                                 {Typ::Cruiser, Typ::Battleship}};
    for (const auto& [a, b] : twins)
        for (uint8_t attacker = 1; attacker <= 21; ++attacker)
            EXPECT_EQ(hitNumber(a, attacker), hitNumber(b, attacker)) << int{a} << "/" << int{b};
    for (uint8_t attacker = 1; attacker <= 21; ++attacker) {
        // A Neutral City takes 3 from Infantry, Lite Tank and Heavy Tank, and 0 from every other
        // attacker.
        const bool mayAttack = attacker == Typ::Infantry || attacker == Typ::LiteTank || attacker == Typ::HeavyTank;
        EXPECT_EQ(hitNumber(Typ::NeutralCity, attacker), mayAttack ? 3 : 0) << int{attacker};
    }
}

} // namespace
