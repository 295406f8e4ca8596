/*
 * Runs the day change between player 2's turn and player 1's as a fixed list of steps, each named
 * "BeginNextDayP" and guarded on its own. The order carries data: accounts are raised to the
 * floor, then live cities' values are summed into a wide DayIncome. The sum is clamped into the
 * 16-bit income fields and credited to the bank accounts scaled by each capital's efficiency.
 * Every live piece is then aged, the day counter advances, the turn walk is reset, and side 1 gets
 * the turn.
 */
#include "turns/day_change.h"

#include "ai/memory.h"
#include "combat/invisibility.h"
#include "display/map_display.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "storage/checksum_strength.h"
#include "storage/game_register_state.h"
#include "storage/movie_record.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Accounts below this are raised to it before income is summed, so a deep debt never falls further
// than this.
constexpr int32_t kAccountFloor = -100000;
// An account at or above this earns nothing that day.
constexpr int32_t kAccountIncomeCeiling = 100000;

// The day's gross income of both sides. On a large map a side's cities can
// earn more than the 16-bit income fields hold, so the sums are kept wide and
// credited whole; only the fields shown on the desk are clamped.
struct DayIncome {
    int64_t player1 = 0;
    int64_t player2 = 0;
};

// Saturates rather than wraps, e.g. a side's income of 40000 shows as 32767 in its field.
int16_t clampedToField(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                     std::numeric_limits<int16_t>::max()));
}

int32_t clampedToAccount(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

DayIncome sumCityIncome()
{
    DayIncome income;
    // Only the city block of the piece array, from glngFirstCityIndex over gbytTotNumOfCities
    // records, is summed.
    const int32_t first = glngFirstCityIndex;
    const int32_t last = glngFirstCityIndex + gbytTotNumOfCities - 1;
    // The ceiling is judged against the accounts as they stood before the sum.
    const bool player1Earns = glngPlayer1BankAccount < kAccountIncomeCeiling;
    const bool player2Earns = glngPlayer2BankAccount < kAccountIncomeCeiling;
    for (int32_t i = first; i <= last; ++i) {
        guardP("BeginNextDayP", [&] {
            const PieceInfo& city = piece(i);
            // Dead cities and non-city records in the city block earn nothing.
            if (!city.Alv || city.Typ != Typ::City)
                return;
            // Cities of any other owner add to neither side.
            if (city.Own == Own::Green && player1Earns)
                income.player1 += city.Val;
            else if (city.Own == Own::Red && player2Earns)
                income.player2 += city.Val;
        });
    }
    return income;
}

int32_t credited(int32_t account, uint8_t efficiency, int64_t income)
{
    // The scaled income is floored before it is added, e.g. efficiency 75 on income 333 gives
    // floor(249.75) = 249 on top of the account; the total is saturated to 32 bits.
    return clampedToAccount(static_cast<int64_t>(std::floor(efficiency / 100.0 * static_cast<double>(income))) +
                            account);
}

std::string amount(int32_t value) { return std::to_string(value); }

// The master machine plays player 1, so its own funds are player 1's account.
int32_t ownAccount() { return gbolIsMaster ? glngPlayer1BankAccount : glngPlayer2BankAccount; }
int32_t opponentAccount() { return gbolIsMaster ? glngPlayer2BankAccount : glngPlayer1BankAccount; }

// A new day for one live city, structure or unit.
void agePiece(int32_t index)
{
    PieceInfo& p = piece(index);
    if (!p.Alv)
        return;
    if (p.Typ == Typ::City) {
        // Growth looks at the age before this day's birthday: a new city grows
        // at its first day change, then every third.
        if (p.Age % 3 == 0)
            ++p.Str;
        // A capital grows to at most 20, any other city to 10; e.g. a city at 10 on a growth day
        // goes to 11 and back to 10.
        const int16_t cap = (index == glngGreenCapital || index == glngRedCapital) ? 20 : 10;
        p.Str = std::min(p.Str, cap);
    }
    // Speed is reset from gbytMaxSpeed only after this call for the same index, so the two lines
    // must stay in this order.
    GatherPieceDataP(index);
    p.Spd = gbytMaxSpeed;
    // Age saturates at the 16-bit maximum instead of wrapping negative.
    if (p.Age < std::numeric_limits<int16_t>::max())
        ++p.Age;
    // The bombing ends on the tenth day change after the day of the raid.
    if (p.Typ == Typ::City && p.Age == 10 && p.Ord == Ord::Bombed) {
        // Pat is copied back into Val and then cleared, and the Bombed order is lifted.
        p.Val = checkedNarrow<int16_t>(p.Pat);
        p.Pat = 0;
        p.Ord = Ord::None;
    }
}

} // namespace

void BeginNextDayP()
{
    // Shared by reference between the summing step and the crediting step. If the sum fails it
    // stays zero, and the credit leaves each account unchanged.
    DayIncome income;
    runGuardedSteps({
        {"BeginNextDayP", [] { CosmeticAdjustOilStatusP(); }},
        {"BeginNextDayP",
         [] {
             // Zeroed first, so a failing sum step leaves zero on the desk rather than yesterday's
             // income.
             gintPlayer1Income = 0;
             gintPlayer2Income = 0;
         }},
        {"BeginNextDayP", [] { gintSightingChance = static_cast<int16_t>(std::floor(Rnd() * 61 + 20)); }},
        {"BeginNextDayP", [] { deskDisplay().setLabel("lblPlayer2Funds", "Opp's Funds = $" + amount(opponentAccount())); }},
        {"BeginNextDayP",
         [] {
             if (gbytGameType == GameType::OnePlayer)
                 AiNukeSubPayloadGenerateArrayP();
         }},
        {"BeginNextDayP",
         [] {
             // Applied before the sum, whose income ceiling is judged on these raised accounts.
             glngPlayer1BankAccount = std::max(glngPlayer1BankAccount, kAccountFloor);
             glngPlayer2BankAccount = std::max(glngPlayer2BankAccount, kAccountFloor);
         }},
        {"BeginNextDayP",
         [&income] {
             income = sumCityIncome();
             gintPlayer1Income = clampedToField(income.player1);
             gintPlayer2Income = clampedToField(income.player2);
         }},
        {"BeginNextDayP",
         [] {
             // Efficiencies must be read before the credit step below uses them.
             gbytPlayer1EcoEff = GetEcoEffF(glngGreenCapital);
             gbytPlayer2EcoEff = GetEcoEffF(glngRedCapital);
         }},
        {"BeginNextDayP",
         [&income] {
             glngPlayer1BankAccount = credited(glngPlayer1BankAccount, gbytPlayer1EcoEff, income.player1);
             glngPlayer2BankAccount = credited(glngPlayer2BankAccount, gbytPlayer2EcoEff, income.player2);
         }},
        {"BeginNextDayP",
         [] {
             deskDisplay().setLabel("lblBankAccount", "Funds = $" + amount(ownAccount()));
             deskDisplay().setLabel("lblPlayer2Funds", "Opp's Funds = $" + amount(opponentAccount()));
         }},
        {"BeginNextDayP",
         [] {
             // Walks cities, structures and units alike; each piece is guarded on its own, so one
             // failure skips only that piece.
             for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
                 guardP("BeginNextDayP", [i] { agePiece(i); });
         }},
        {"BeginNextDayP",
         [] {
             if (gbolMovieRecording && gintDayNumber == 1)
                 MovieRecordCitiesP();
         }},
        {"BeginNextDayP",
         [] {
             glngCheckSumStrength = DatabaseCalculateCheckSumStrengthF();
             DatabaseUpdateCheckSumStrengthP();
         }},
        {"BeginNextDayP",
         [] {
             gbolIsUnitActivated = false;
             gCPI = 0;
         }},
        {"BeginNextDayP",
         [] {
             // The counter stops at the 16-bit maximum.
             if (gintDayNumber < std::numeric_limits<int16_t>::max())
                 ++gintDayNumber;
             deskDisplay().setLabel("lblDay", "Day Number = " + std::to_string(gintDayNumber));
         }},
        {"BeginNextDayP", [] { CosmeticAdjustIncomeBarsP(); }},
        {"BeginNextDayP",
         [] {
             // Set to the last city's index, one before the first unit.
             glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
             gintTurnWalkPass = 0;
         }},
        {"BeginNextDayP",
         [] {
             // Keeps the first 3000 characters and drops the rest.
             if (infoBarText.size() > 3000) {
                 infoBarText.resize(3000);
                 mapDisplay().infoBarChanged();
             }
         }},
        {"BeginNextDayP", [] { gbytWhosTurn = 1; }},
    });
}
