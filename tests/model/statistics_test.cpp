/*
 * Checks how purchases and kills are counted in gintMyUnitStats and reported to the other machine.
 * Counts are kept per unit type, from this machine's point of view. clearStats resets both stat
 * arrays so each case starts from zero.
 */
#include "model/pieces.h"
#include "model/statistics.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

namespace {

void clearStats()
{
    gintMyUnitStats = {};
    gintOpponentUnitStats = {};
}

// Each Destroyer purchase raises the count and sends the running total as four digits: 0001, then
// 0002, then 0003.
TEST(Statistics, PurchasesAreCountedAndReported)
{
    const NewLogLines logged;
    clearStats();
    World w(30, 30);
    gbytGameType = GameType::Network;
    SentMessages sent;
    for (int i = 0; i < 3; ++i)
        UpdatePurchaseStatsP(Typ::Destroyer);
    EXPECT_EQ(gintMyUnitStats[14].Purchased, 3);
    EXPECT_EQ(sent.texts, (std::vector<std::string>{"55141" "0001" ";6~9;", "55141" "0002" ";6~9;",
                                                     "55141" "0003" ";6~9;"}));

    sent.texts.clear();
    // Type 27 lies past the stat table, so the call is logged and nothing is counted or sent.
    UpdatePurchaseStatsP(27);
    EXPECT_TRUE(sent.texts.empty());
    ASSERT_EQ(logged().size(), 1u) << "a type above 26 is an index error";
    EXPECT_NE(logged()[0].find("~UpdatePurchaseStatsP~"), std::string::npos);

    // In a network game the count holds at 9999, the largest four-digit value, and that value is
    // sent.
    gintMyUnitStats[1].Purchased = 9999;
    UpdatePurchaseStatsP(Typ::Infantry);
    EXPECT_EQ(gintMyUnitStats[1].Purchased, 9999);
    EXPECT_EQ(sent.texts.back(), "55011" "9999" ";6~9;") << "a network count stops at its four digits";

    gbytGameType = GameType::OnePlayer;
    UpdatePurchaseStatsP(Typ::Infantry);
    // In a one-player game the count goes past 9999. At 32767 it stops, the overflow is logged,
    // and the unchanged value is still sent.
    EXPECT_EQ(gintMyUnitStats[1].Purchased, 10000) << "with no other machine the count goes on";
    gintMyUnitStats[2].Purchased = 32767;
    UpdatePurchaseStatsP(Typ::Engineer);
    EXPECT_EQ(gintMyUnitStats[2].Purchased, 32767);
    EXPECT_EQ(logged().size(), 2u) << "the overflow is logged";
    EXPECT_EQ(sent.texts.back(), "55021" "32767" ";6~9;") << "and the old value still goes out";
}

// Each row builds a winner and a dead unit next to each other and checks which column of the dead
// type grows. In a one-player game owner 1's kill counts as Killed and owner 2's as Lost. In a
// network game the master counts owner 1's kill as Killed and the slave counts the same death as
// Lost. A Kill Unit pick counts as Lost, and map maker counts nothing.
TEST(Statistics, DeathsFromThisSidesPointOfView)
{
    const struct {
        const char* name;
        uint8_t gameType;
        bool master;
        bool killPick;
        uint8_t winnerType, winnerOwner, deadType, deadOwner;
        int16_t killed, lost;
        std::vector<std::string> sent;
    } rows[] = {
        {"human Fighter destroys a computer Transport", GameType::OnePlayer, true, false, Typ::Fighter, 1,
         Typ::Transport, 2, 1, 0, {}},
        {"computer Bomber destroys the human's Infantry", GameType::OnePlayer, true, false, Typ::Bomber, 2,
         Typ::Infantry, 1, 0, 1, {}},
        {"own Heavy Tank removed with Kill Unit", GameType::OnePlayer, true, true, Typ::Fighter, 2,
         Typ::HeavyTank, 1, 0, 1, {}},
        {"master's unit destroys the slave's, on the master", GameType::Network, true, false, Typ::Cruiser, 1,
         Typ::Submarine, 2, 1, 0, {"55152" "0001" ";6~9;"}},
        {"the same death on the slave", GameType::Network, false, false, Typ::Cruiser, 1, Typ::Submarine, 2, 0, 1,
         {"55153" "0001" ";6~9;"}},
        {"Kill Unit in a network game", GameType::Network, false, true, Typ::Cruiser, 2, Typ::Spy, 2, 0, 1,
         {"55033" "0001" ";6~9;"}},
        {"map maker counts nothing", GameType::MapMaker, true, false, Typ::Fighter, 1, Typ::Transport, 2, 0, 0,
         {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        clearStats();
        World w(30, 30);
        const int32_t winner = w.unit(r.winnerType, r.winnerOwner, 5, 5);
        const int32_t dead = w.unit(r.deadType, r.deadOwner, 5, 6);
        gbytGameType = r.gameType;
        gbolIsMaster = r.master;
        gbolIsKillUnitPick = r.killPick;
        SentMessages sent;
        UpdateStatKillsP(winner, dead);
        EXPECT_EQ(gintMyUnitStats[r.deadType].Killed, r.killed);
        EXPECT_EQ(gintMyUnitStats[r.deadType].Lost, r.lost);
        EXPECT_EQ(sent.texts, r.sent);
        // Puts the pick and master flags back to their defaults so the next row, and later tests,
        // start clean.
        gbolIsKillUnitPick = false;
        gbolIsMaster = true;
    }
}

// The dead piece is a neutral city, whose type is past the unit types. No count changes and
// nothing is sent.
TEST(Statistics, DeadPieceAboveTheUnitTypesCountsNothing)
{
    clearStats();
    World w(30, 30);
    const int32_t city = w.city(Own::Neutral, 5, 5);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 5, 6);
    gbytGameType = GameType::Network;
    SentMessages sent;
    UpdateStatKillsP(fighter, city);
    EXPECT_TRUE(sent.texts.empty());
    EXPECT_EQ(gintMyUnitStats, decltype(gintMyUnitStats){});
}

} // namespace
