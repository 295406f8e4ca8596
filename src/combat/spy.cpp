/*
 * At the start of a side's turn, this file looks for that side's spies that stand on top of their
 * squares within two squares of an enemy city. The lowest-indexed such spy produces a report, and
 * each of them then takes part of a nearby city's income. The report rolls a piece type, counts
 * the enemy's living pieces of that type and names the square of one of them; for oil rigs it also
 * gives the enemy's oil consumers and oil limit. A theft calls AdjustMoneyP for both sides with
 * opposite signs and is sent to the other machine in a network game. receiveTheft then shows the
 * notice on the robbed side.
 */
#include "combat/spy.h"

#include "display/report_window.h"
#include "display/map_display.h"
#include "display/sounds.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/names.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/random.h"
#include "setup/game_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The thief's side and the robbed side play the same sound.
constexpr int16_t kPurchaseSound = 4;
// The report's kind is rolled from 1 to this count and compared directly with piece types.
constexpr uint8_t kReportTypes = 26;
// The report's oil limit starts here before the rigs' oil is added.
constexpr int32_t kBaseOilLimit = 5;

// A spy of the player's that stands on top of its square: one inside a
// container or a city cannot look around.
bool isWorkingSpy(int32_t index, uint8_t player)
{
    const PieceInfo& p = piece(index);
    // The square's record must name this spy as its top occupant, so a spy carried or garrisoned
    // on the same square fails here.
    return p.Typ == Typ::Spy && p.Own == player && p.Alv && piece(p.Loc).OcI == index;
}

// The first enemy city (neutral ones never count) within two squares of
// the spy, in search order; 0 when none.
int32_t enemyCityNear(int32_t spy, uint8_t player)
{
    // Cities come in searchRadiusList's order, so with two enemy cities in range only the one
    // listed first is robbed, and each spy robs at most one city a turn.
    for (int32_t candidate : searchRadiusList(2, spy)) {
        const PieceInfo& p = piece(candidate);
        if (p.Typ == Typ::City && p.Own != player)
            return candidate;
    }
    return 0;
}

bool consumesOil(uint8_t type)
{
    // Both ranges are inclusive and rely on the numeric order of the Typ values.
    return (type >= Typ::Artillery && type <= Typ::Appache) || (type >= Typ::Destroyer && type <= Typ::IcbmSub) ||
           type == Typ::City;
}

// 1 to k, from the one generator.
int32_t rollUpTo(int32_t k) { return static_cast<int32_t>(std::floor(Rnd() * k + 1)); }

} // namespace

void SpyReportsCheckForP(uint8_t player)
{
    guardP("SpyReportsCheckForP", [player] {
        // Only the lowest-indexed spy next to an enemy city reports...
        for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
            if (isWorkingSpy(i, player) && enemyCityNear(i, player) != 0) {
                SpyReportsDisplayP(player, i);
                break;
            }
        // ...but every one of them steals.
        for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
            if (isWorkingSpy(i, player))
                if (const int32_t city = enemyCityNear(i, player); city != 0)
                    SpyReportsStealMoneyP(player, i, city);
    });
}

void SpyReportsDisplayP(uint8_t player, int32_t spy)
{
    guardP("SpyReportsDisplayP", [player, spy] {
        // A roll with Rnd() at 0.5 gives floor(0.5 * 26 + 1) = 14.
        const auto kind = static_cast<uint8_t>(rollUpTo(kReportTypes));
        const std::string name = GatherUnitTypeForSpyReportsF(kind);

        int32_t count = 0;
        int32_t lastLoc = 0;
        int32_t oilLimit = kBaseOilLimit;
        // The loop starts at the first city so that city kinds are counted too; every living piece
        // not owned by player counts as the enemy's.
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& p = piece(i);
            if (!p.Alv || p.Own == player || p.Typ != kind)
                continue;
            ++count;
            // This is overwritten on each match, so the square reported is that of the
            // highest-indexed match.
            lastLoc = p.Loc;
            if (kind == Typ::OilRig)
                oilLimit += p.Val;
        }
        int32_t oilConsumers = 0;
        if (kind == Typ::OilRig)
            for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i) {
                const PieceInfo& p = piece(i);
                if (p.Alv && p.Own != player && consumesOil(p.Typ))
                    ++oilConsumers;
            }

        const std::string crlf = "\r\n";
        std::string text = crlf + "The following report is from " + GetUnitNameF(spy) + crlf +
                           std::string(44, '-') + crlf + crlf + "I have information about our enemy's " + name +
                           " units." + crlf + crlf + "I have discovered that our enemy has " +
                           std::to_string(count) + " " + name + " units.";
        // A square is given only when a piece was found, so the row and column never come from the
        // initial 0.
        if (count > 0) {
            const RowCol at = rowColOfSquare(lastLoc);
            text += crlf + crlf + "One of thoes units is located at row " + std::to_string(at.row) + " column " +
                    std::to_string(at.col) + ".";
        }
        if (kind == Typ::OilRig)
            text += crlf + crlf + "Our enemy has " + std::to_string(oilConsumers) + " oil consuming units" +
                    " and his oil limit is " + std::to_string(oilLimit) + ".";
        showReportWindow("  Spy Report", text);
    });
}

void SpyReportsStealMoneyP(uint8_t player, int32_t /*spy*/, int32_t city)
{
    guardP("SpyReportsStealMoneyP", [player, city] {
        // Sides 1 and 2 are the only parties; any player other than 1 robs side 1.
        const uint8_t victim = player == 1 ? 2 : 1;
        // rollUpTo(16) gives 1 to 16, so the percentage runs from 5 to 20.
        const auto percent = static_cast<int16_t>(rollUpTo(16) + 4);
        // Worked out wide: a rich city's income times the percentage passes
        // 16 bits, the share itself never does.
        const auto amount = static_cast<int16_t>(int32_t{percent} * piece(city).Val / 100);
        AdjustMoneyP(player, static_cast<int16_t>(-amount), true);
        AdjustMoneyP(victim, amount, false);
        // While the other machine's theft is replayed, nothing is sent, so the theft is not echoed
        // back.
        if (gbytGameType == GameType::Network && !gbolIsRemoteAction) {
            std::string text = theftMessage(amount, percent);
            DataOutP(text);
        }
        SoundPlayP(kPurchaseSound);
        addInfoBarLine("Your Spy stole $" + std::to_string(amount) + " (" + std::to_string(percent) + "%)" +
                       " from your enemy.");
    });
}

void receiveTheft(const datain::Fields& f)
{
    f.requireLength(5);
    // Fields are read by position and width: a three-character amount from 0 to 999, then a
    // two-character percentage bounded to the 5 to 20 the thief's side produces.
    const auto amount = f.number(1, 3, 0, 999, "amount");
    const auto percent = f.number(4, 2, 5, 20, "percent");
    SoundPlayP(kPurchaseSound);
    const std::string dollars = "$" + std::to_string(amount);
    // Fifteen of the hundred outcomes also reveal the percentage; this roll advances this
    // machine's random generator.
    if (rollUpTo(100) <= 15)
        addInfoBarLine(dollars + " (" + std::to_string(percent) + "%)" + " was just stolen from your bank account.");
    else
        addInfoBarLine(dollars + " was just stolen from  your bank account.");
}
