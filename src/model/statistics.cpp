#include "model/statistics.h"

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/turn_state.h"

namespace {

// The count crosses in four digits: a wider one would be refused over there
// and the two machines' statistics would part, so in a network game a count
// stops at 9,999. Elsewhere an overflowing counter keeps its old value
// (logged). The report goes out with the value the counter holds.
void countAndReport(const char* procedureName, uint8_t type, uint8_t column, bool report)
{
    constexpr int16_t kMostSent = 9'999;
    int16_t& value = *statCounter(gintMyUnitStats.at(type), column);
    if (gbytGameType == GameType::Network && value >= kMostSent)
        value = kMostSent;
    else
        guardP(procedureName, [&value] { value = checkedNarrow<int16_t>(value + 1); });
    if (report) {
        std::string text = statisticMessage(type, column, value);
        DataOutP(text);
    }
}

} // namespace

int16_t* statCounter(UnitStats& row, uint8_t column)
{
    switch (column) {
    case StatColumn::Purchased: return &row.Purchased;
    case StatColumn::Killed: return &row.Killed;
    case StatColumn::Lost: return &row.Lost;
    default: return nullptr;
    }
}

void UpdatePurchaseStatsP(uint8_t type)
{
    guardP("UpdatePurchaseStatsP", [type] {
        // Outside a network game nothing is connected and nothing goes out.
        countAndReport("UpdatePurchaseStatsP", type, StatColumn::Purchased, true);
    });
}

void UpdateStatKillsP(int32_t winner, int32_t dead)
{
    guardP("UpdateStatKillsP", [winner, dead] {
        const char* name = "UpdateStatKillsP";
        const PieceInfo& d = piece(dead);
        if (d.Typ >= kStatTypes)
            return;
        const bool network = gbytGameType == GameType::Network;
        if (!network && gbytGameType != GameType::OnePlayer)
            return;
        // The computer keeps no counters: one player counts the human's side.
        const uint8_t mySide = network && !gbolIsMaster ? 2 : 1;
        const uint8_t type = d.Typ;
        if (gbolIsKillUnitPick) {
            countAndReport(name, type, StatColumn::Lost, network);
            return;
        }
        if (piece(winner).Own == mySide)
            countAndReport(name, type, StatColumn::Killed, network);
        if (d.Own == mySide)
            countAndReport(name, type, StatColumn::Lost, network);
    });
}
