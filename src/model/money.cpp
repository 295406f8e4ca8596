/*
 * Keeps the two bank accounts and the General's Desk economy display in step. AdjustMoneyP changes
 * an account, relabels the desk and, in a network game, sends the new balance with DataOutP.
 * Income is the sum of Val over live cities the player owns, scaled by the capital's efficiency,
 * which GetEcoEffF derives from its strength. The cosmetic procedures redraw the oil gauge and the
 * income bars. Every drawing call goes through deskDisplay(), which uses an installed DeskDisplay
 * before the main window's.
 */
#include "model/money.h"

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "reports/statistics_report.h"
#include "setup/game_state.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

DeskDisplay* gInstalledDesk = nullptr;

// A side's income as the efficiency of its capital lets it through.
double afterCapitalEfficiency(int32_t capital, double income)
{
    // The efficiency is a percent, so 100 leaves income unchanged; at 50 an income of 75 becomes
    // floor(37.5) = 37.
    return std::floor(GetEcoEffF(capital) / 100.0 * income);
}

} // namespace

DeskDisplay& deskDisplay() { return gInstalledDesk ? *gInstalledDesk : frmMapDeskDisplay(); }
void setDeskDisplay(DeskDisplay* d) { gInstalledDesk = d; }

void AdjustMoneyP(uint8_t player, int16_t amount, bool ownSide)
{
    const char* name = "AdjustMoneyP";
    const bool network = gbytGameType == GameType::Network;
    // The reference is bound before the player check: any player other than 1 refers to player 2's
    // account.
    int32_t& account = player == 1 ? glngPlayer1BankAccount : glngPlayer2BankAccount;
    if (!network && player != 1 && player != 2)
        return;
    // The subtraction is done in 64 bits before narrowing, so a negative amount adds money.
    runGuardedSteps({
        {name, [&] { account = checkedNarrow<int32_t>(int64_t{account} - amount); }},
        {name,
         [&] {
             const std::string balance = std::to_string(account);
             // The own account shows on lblBankAccount, the opponent's on the
             // hidden lblPlayer2Funds.
             const bool mine = network ? (player == 1) == gbolIsMaster : player == 1;
             if (mine)
                 deskDisplay().setLabel("lblBankAccount", "Funds = $" + balance);
             else
                 deskDisplay().setLabel("lblPlayer2Funds",
                                        (network ? "Opponent's Funds = $" : "Opp's Funds = $") + balance);
         }},
        {name,
         [&] {
             if (!network)
                 return;
             std::string text = ownSide ? ownFundsMessage(account) : yourFundsMessage(account);
             DataOutP(text);
         }},
    });
}

uint8_t GetEcoEffF(int32_t city)
{
    return guardF("GetEcoEffF", uint8_t{0}, [city] {
        // Strength 20 gives floor(52.64 + 47.4) = 100 and strength 0 gives 47; a result outside 0
        // to 255 throws Overflow, and the guard's fallback is 0.
        const double efficiency = std::floor(piece(city).Str * 2.632 + 47.4);
        if (efficiency < 0 || efficiency > 255)
            throw Overflow();
        return static_cast<uint8_t>(efficiency);
    });
}

int16_t GetIncomeF(uint8_t player)
{
    // Each addition runs under the guard on its own: one that would pass
    // 32767 is logged and skipped, and the income is the partial sum of the
    // cities that fit, never a wholesale 0.
    const char* name = "GetIncomeF";
    int16_t sum = 0;
    for (int32_t i = glngFirstCityIndex; i <= glngFirstCityIndex + gbytTotNumOfCities - 1; ++i) {
        guardP(name, [&] {
            const PieceInfo& p = piece(i);
            if (p.Typ == Typ::City && p.Alv && p.Own == player)
                sum = checkedNarrow<int16_t>(sum + p.Val);
        });
    }
    // A player other than 1 or 2 has no capital, so its raw city sum is returned unscaled.
    if (player != 1 && player != 2)
        return sum;
    return guardF(name, int16_t{0}, [&] {
        return checkedNarrow<int16_t>(static_cast<int64_t>(
            afterCapitalEfficiency(player == 1 ? glngGreenCapital : glngRedCapital, sum)));
    });
}

void CosmeticAdjustOilStatusP()
{
    const char* name = "CosmeticAdjustOilStatusP";
    int32_t freeWidth = 0;
    runGuardedSteps({
        {name, [] { ReportsStatisticsP(false); }},
        {name,
         [&] {
             // The free share of the oil scales a 1860-twip gauge: 30 used of 120 gives floor(90 /
             // 120 * 1860) = 1395. Once use reaches supply, the width is 1.
             const int32_t width =
                 gintOilUsed < gintOilAvailable
                     ? static_cast<int32_t>(std::floor(double(gintOilAvailable - gintOilUsed) / gintOilAvailable * 1860))
                     : 1;
             freeWidth = deskDisplay().setOilStatusWidth(1, width);
         }},
        {name,
         [&] {
             // The second bar starts where the first one reports it ends (offset 120) and fills
             // the rest of the 1860 twips.
             deskDisplay().setOilStatusLeft(2, 120 + freeWidth);
             deskDisplay().setOilStatusWidth(2, 1860 - freeWidth);
         }},
        {name,
         [] {
             deskDisplay().setLabel("lblOil", "Oil Status = " + std::to_string(gintOilUsed) + "/" +
                                                  std::to_string(gintOilAvailable));
         }},
    });
}

void CosmeticAdjustIncomeBarsP()
{
    guardP("CosmeticAdjustIncomeBarsP", [] {
        std::array<int64_t, 4> sums{};
        int64_t total = 0;
        for (int32_t i = glngFirstCityIndex; i <= glngFirstCityIndex + gbytTotNumOfCities - 1; ++i) {
            const PieceInfo& p = piece(i);
            if (!p.Alv)
                continue;
            total += p.Val;
            // sums is indexed by owner through at(), so an owner above 3 throws. total counts
            // every live city, whatever its owner.
            sums.at(p.Own) += p.Val;
        }
        sums[1] = static_cast<int64_t>(afterCapitalEfficiency(glngGreenCapital, double(sums[1])));
        sums[2] = static_cast<int64_t>(afterCapitalEfficiency(glngRedCapital, double(sums[2])));
        DeskDisplay& desk = deskDisplay();
        // Both bars share the unscaled total as their maximum, while their values are scaled by
        // the capitals' efficiency.
        desk.setIncomeBarMax(1, float(total));
        desk.setIncomeBarMax(2, float(total));
        desk.setIncomeBarValue(1, float(sums[1]));
        desk.setIncomeBarValue(2, float(sums[2]));
    });
}

float CpuCostMultiplierF(uint8_t skill)
{
    // Index 0 is unused, and a skill outside 1 to 10 also gives 0.
    static constexpr float factors[] = {0.0f, 2.5f, 2.0f, 1.5f, 1.15f, 1.0f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f};
    return skill >= 1 && skill <= 10 ? factors[skill] : 0.0f;
}
