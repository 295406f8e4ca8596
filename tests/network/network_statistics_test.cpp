// Each machine counts its own side's purchases, kills and losses and reports
// every change in message 55, whose count has four digits: a count that has
// reached 9,999 stays there, so the other machine takes every report and the
// two machines hold the same statistics for the whole game.

#include "two_machines.h"

#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkStatistics, ACountStopsAtFourDigitsAndBothMachinesAgree)
{
    const struct {
        const char* name;
        uint8_t column;
        int16_t before;
        int16_t after;
        std::string sent;
    } rows[] = {
        {"a purchase below the top", StatColumn::Purchased, 9998, 9999, "55" "01" "1" "9999" ";6~9;"},
        {"a purchase at the top", StatColumn::Purchased, 9999, 9999, "55" "01" "1" "9999" ";6~9;"},
        {"a kill at the top", StatColumn::Killed, 9999, 9999, "55" "01" "2" "9999" ";6~9;"},
        {"a loss at the top", StatColumn::Lost, 9999, 9999, "55" "01" "3" "9999" ";6~9;"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const NewLogLines logged;
        World w = twoCapitalsWorld();
        const int32_t green = w.unit(Typ::Infantry, Own::Green, 10, 10);
        const int32_t red = w.unit(Typ::Infantry, Own::Red, 10, 11);
        gbytGameType = GameType::Network;
        w.start();
        gbytWhosTurn = 1;
        gintMyUnitStats = {};
        gintOpponentUnitStats = {};
        *statCounter(gintMyUnitStats[Typ::Infantry], r.column) = r.before;

        Machine slave;
        slave.master = false;
        slave.playerNumber = 2;
        slave.myStats = {};
        slave.opponentStats = gintMyUnitStats;
        Link link(slave);
        if (r.column == StatColumn::Purchased)
            UpdatePurchaseStatsP(Typ::Infantry);
        else if (r.column == StatColumn::Killed)
            UpdateStatKillsP(green, red);
        else
            UpdateStatKillsP(red, green);

        EXPECT_EQ(link.texts, std::vector<std::string>{r.sent});
        EXPECT_EQ(*statCounter(gintMyUnitStats[Typ::Infantry], r.column), r.after);
        EXPECT_EQ(link.other().opponentStats, gintMyUnitStats) << "the slave holds the master's statistics";
        EXPECT_TRUE(logged().empty());
    }
    gbytGameType = GameType::OnePlayer;
}

} // namespace
