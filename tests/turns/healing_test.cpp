/*
 * Tests end-of-turn healing with HealUnitsP and single-unit repair with HealSingleUnitsP. The
 * Healing fixture lays out land with Green's capital, a Green port city by the sea and Red's
 * capital, on Green's turn. rested makes a unit at full speed, meaning it has not moved, with a
 * chosen strength. Each test reads strength after a call, so the gain is seen to depend on unit
 * type, whether the unit stands in a city, whether it moved, and whose turn it is. The network
 * test captures the messages sent for each unit considered.
 */
#include "end_of_turn_fixture.h"

#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "setup/game_state.h"
#include "turns/healing.h"
#include "turns/turn_state.h"

namespace {

class Healing : public EndOfTurnTest {
protected:
    // Land from (2, 2) to (28, 28) with a port: Green's capital at (3, 3)
    // and a Green city at (10, 2) by the sea; Red's capital at (25, 25).
    Healing() : w(30, 30)
    {
        w.land(2, 2, 28, 28);
        w.city(Own::Green, 3, 3);
        // Kept as the city where ships are placed to rest.
        port = w.city(Own::Green, 10, 2);
        w.city(Own::Red, 25, 25);
        w.start();
        gbytWhosTurn = Own::Green;
    }

    // A unit that has not moved today, at strength.
    int32_t rested(uint8_t type, uint8_t owner, int16_t row, int16_t column, int16_t strength)
    {
        const int32_t u = w.unit(type, owner, row, column);
        // Full speed marks a unit that has not moved this turn; the moved case lowers it by one.
        piece(u).Spd = GetMaxSpeedF(u);
        piece(u).Str = strength;
        return u;
    }

    World w;
    int32_t port = 0;
};

TEST_F(Healing, BattleshipInACityHealsTwoAndWakesAtFullStrength)
{
    // From 20 the Battleship gains 2 per turn: 20, 22, 24. At 24 it is full and its repair orders
    // are cleared.
    const int32_t ship = rested(Typ::Battleship, Own::Green, 10, 2, 20);
    piece(ship).Ord = Ord::Repair;
    piece(ship).Mis = Mis::Repair;
    piece(ship).PatStr = "P0101";
    HealUnitsP();
    EXPECT_EQ(piece(ship).Str, 22);
    EXPECT_EQ(piece(ship).Ord, Ord::Repair) << "still repairing";
    HealUnitsP();
    EXPECT_EQ(piece(ship).Str, 24);
    EXPECT_EQ(piece(ship).Ord, Ord::None);
    EXPECT_EQ(piece(ship).Mis, Mis::None);
    // The patrol string is reset to "0" along with the orders.
    EXPECT_EQ(piece(ship).PatStr, "0");
    // From 23 a step of 2 would pass 24, so the gain is cut at full strength.
    piece(ship).Str = 23;
    HealUnitsP();
    EXPECT_EQ(piece(ship).Str, 24) << "never past full strength";
    EXPECT_TRUE(sounds.numbers.empty()) << "the end of the turn heals silently";
}

struct Gain {
    const char* name;
    uint8_t type;
    uint8_t owner;
    int16_t row, column; // (10, 2) is the port city, (3, 3) the capital
    int16_t strength;
    bool moved;
    int16_t expected;
};

TEST_F(Healing, GainDependsOnTheUnitAndWhereItRests)
{
    // Each row makes a fresh unit, and expected is its strength after one call. A Destroyer in the
    // port goes from 1 to 3, Infantry in the capital from 1 to 2, the same Infantry outside a city
    // or after moving stays at 1, and Red's units do not heal on Green's turn.
    const Gain rows[] = {
        {"Transport in a city", Typ::Transport, Own::Green, 10, 2, 5, false, 6},
        {"Destroyer in a city", Typ::Destroyer, Own::Green, 10, 2, 1, false, 3},
        {"Infantry in a city", Typ::Infantry, Own::Green, 3, 3, 1, false, 2},
        {"Infantry outside a city", Typ::Infantry, Own::Green, 5, 5, 1, false, 1},
        {"Fighter alone in the air", Typ::Fighter, Own::Green, 6, 6, 1, false, 1},
        {"Fighter in a city", Typ::Fighter, Own::Green, 3, 3, 1, false, 2},
        {"Infantry that moved", Typ::Infantry, Own::Green, 3, 3, 1, true, 1},
        {"Red's Infantry on Green's turn", Typ::Infantry, Own::Red, 25, 25, 1, false, 1},
    };
    for (const Gain& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t u = rested(row.type, row.owner, row.row, row.column, row.strength);
        // One move spent is enough to count as moved.
        if (row.moved)
            piece(u).Spd = static_cast<int16_t>(piece(u).Spd - 1);
        HealUnitsP();
        EXPECT_EQ(piece(u).Str, row.expected);
    }
}

TEST_F(Healing, FighterOnACarrierAtSeaHeals)
{
    const int32_t carrier = rested(Typ::AircraftCarrier, Own::Green, 15, 1, 8);
    // Carrier and fighter share the sea square (15, 1), so the fighter is aboard.
    const int32_t fighter = rested(Typ::Fighter, Own::Green, 15, 1, 1);
    HealUnitsP();
    EXPECT_EQ(piece(fighter).Str, 2);
    EXPECT_EQ(piece(carrier).Str, 8) << "a carrier at sea is in no city";
}

TEST_F(Healing, SingleUnitHealsWithTheRepairSoundOnlyForTheHumanAndKeepsItsOrders)
{
    const int32_t tank = rested(Typ::LiteTank, Own::Green, 3, 3, 3);
    piece(tank).Ord = Ord::Sentry;
    HealSingleUnitsP(tank);
    // The human's unit ends at its maximum strength in one call.
    EXPECT_EQ(piece(tank).Str, GetMaxStrengthF(tank));
    EXPECT_EQ(piece(tank).Ord, Ord::Sentry) << "only the end of the turn wakes a healed unit";
    EXPECT_EQ(sounds.count(11), 1);

    gbytWhosTurn = Own::Red;
    const int32_t computers = rested(Typ::Infantry, Own::Red, 25, 25, 1);
    HealSingleUnitsP(computers);
    EXPECT_EQ(piece(computers).Str, 2);
    EXPECT_EQ(sounds.count(11), 1) << "the computer heals silently";

    // Red's infantry outside a city gains nothing.
    const int32_t outside = rested(Typ::Infantry, Own::Red, 20, 20, 1);
    HealSingleUnitsP(outside);
    EXPECT_EQ(piece(outside).Str, 1);
}

TEST_F(Healing, NetworkGameSendsEveryCandidateAndNoUnitAtFullStrength)
{
    const int32_t inCity = rested(Typ::Infantry, Own::Green, 3, 3, 1);
    const int32_t outside = rested(Typ::Infantry, Own::Green, 5, 5, 1);
    const int32_t full = rested(Typ::Infantry, Own::Green, 3, 3, 2);
    gbytGameType = GameType::Network;
    // Captures only the messages sent from here on.
    SentMessages sent;
    HealUnitsP();
    // Two messages, codes 34 then 27, for each unit below full strength: inCity and outside each
    // get a pair, and full gets none.
    EXPECT_EQ(sent.codes(), (std::vector<std::string>{"34", "27", "34", "27"}));
    // Characters 2 to 6 of each first message hold the unit id, zero-padded to five digits.
    EXPECT_EQ(sent.texts.at(0).substr(2, 5), zeroPadded(inCity, 5));
    EXPECT_EQ(sent.texts.at(2).substr(2, 5), zeroPadded(outside, 5)) << "sent though nothing changed";
    EXPECT_EQ(piece(full).Str, 2);
}

} // namespace
