#include "model/statistics.h"

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/turn_state.h"

namespace {

int16_t& counter(UnitStats& row, uint8_t column)
{
    return column == StatColumn::Purchased ? row.Purchased : column == StatColumn::Killed ? row.Killed : row.Lost;
}

// An overflowing counter keeps its old value (logged); the report still goes
// out with the value the counter holds.
void countAndReport(const char* procedureName, uint8_t type, uint8_t column, bool report)
{
    int16_t& value = counter(gintMyUnitStats.at(type), column);
    guardP(procedureName, [&value] {
        if (value == INT16_MAX)
            throw Overflow();
        ++value;
    });
    if (report) {
        std::string text = statisticMessage(type, column, value);
        DataOutP(text);
    }
}

} // namespace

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
        const uint8_t type = d.Typ;
        if (gbytGameType == GameType::OnePlayer) {
            if (gbolIsKillUnitPick) {
                countAndReport(name, type, StatColumn::Lost, false);
                return;
            }
            if (piece(winner).Own == 1)
                countAndReport(name, type, StatColumn::Killed, false);
            if (d.Own == 1)
                countAndReport(name, type, StatColumn::Lost, false);
        } else if (gbytGameType == GameType::Network) {
            const uint8_t mySide = gbolIsMaster ? 1 : 2;
            if (gbolIsKillUnitPick) {
                countAndReport(name, type, StatColumn::Lost, true);
                return;
            }
            if (piece(winner).Own == mySide)
                countAndReport(name, type, StatColumn::Killed, true);
            if (d.Own == mySide)
                countAndReport(name, type, StatColumn::Lost, true);
        }
    });
}
