/*
 * Refreshes the local side's oil and score globals and rebuilds the statistics report text.
 * countOilAndCities walks the pieces from the first city to the last, counting the side's living
 * oil users, cities and oil-rig capacity. scoreOf feeds map size, day, capital efficiency, income
 * and a unit-stats table to sideScore. ReportsStatisticsP stores these results in globals, then
 * joins the report lines with CR LF and hands them to the report window. Each computation runs in
 * its own skipOnError, so a failing step keeps its earlier value and the rest go on.
 */
#include "reports/statistics_report.h"

#include "combat/attack_resolve.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "platform/guard.h"
#include "reports/report_window.h"
#include "reports/scores.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <array>
#include <cmath>
#include <string>

namespace {

const char* const kCrLf = "\r\n";

// Counts for one side. Capacity starts at 5 before rigs add their Val, so a side with rigs of Val
// 3 and 4 has capacity 5 + 3 + 4 = 12.
struct OilAndCities {
    int16_t users = 0;
    int16_t cities = 0;
    int16_t capacity = 5;
};

// The type ranges are inclusive and rest on the order of the Typ codes; cities count as oil users
// too.
bool usesOil(uint8_t type)
{
    return (type >= Typ::Artillery && type <= Typ::Appache) || (type >= Typ::Destroyer && type <= Typ::IcbmSub) ||
           type == Typ::City;
}

OilAndCities countOilAndCities(uint8_t side)
{
    OilAndCities count;
    // Pieces before glngFirstCityIndex are not looked at. A piece whose step fails is left out,
    // and the counts made so far stand.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        skipOnError([&] {
            const PieceInfo& p = piece(i);
            if (p.Own != side || !p.Alv)
                return;
            if (usesOil(p.Typ))
                count.users = checkedNarrow<int16_t>(count.users + 1);
            if (p.Typ == Typ::City)
                count.cities = checkedNarrow<int16_t>(count.cities + 1);
            if (p.Typ == Typ::OilRig)
                count.capacity = checkedNarrow<int16_t>(count.capacity + p.Val);
        });
    return count;
}

// Side 1 uses the Green capital; every other value uses the Red one.
int32_t capitalOf(uint8_t side) { return side == 1 ? glngGreenCapital : glngRedCapital; }

// The stats table is passed by address and is read by sideScore during this call.
int32_t scoreOf(uint8_t side, const std::array<UnitStats, kStatTypes>& stats)
{
    ScoreInputs in;
    in.columns = gintMapColumns;
    in.rows = gintMapRows;
    in.day = gintDayNumber;
    in.efficiency = GetEcoEffF(capitalOf(side));
    in.income = GetIncomeF(side);
    in.stats = &stats;
    return sideScore(in);
}

// Codes 0 to 5 have labels. A higher code gives null, and the caller then writes no Land Density
// line.
const char* landDensityText(uint8_t density)
{
    static const char* const kTexts[] = {"Xtra Low", "Low", "Medium", "High", "Random", "Man Made"};
    return density <= 5 ? kTexts[density] : nullptr;
}

// Code 0 is refused like the codes above 5, so its empty label is never used.
const char* cityDensityText(uint8_t density)
{
    static const char* const kTexts[] = {"", "Low", "Medium", "High", "Random", "Man Made"};
    return density >= 1 && density <= 5 ? kTexts[density] : nullptr;
}

} // namespace

void ReportsStatisticsP(bool show, int mode)
{
    // Errors are skipped silently here, statement by statement, never
    // logged: this runs after every purchase and death, and a value that
    // cannot be computed keeps what the previous call left.
    const uint8_t p = gbytMyPlayerNumber;
    // q is the other player: 2 when p is 1, and 1 for any other p.
    const uint8_t q = p == 1 ? 2 : 1;
    const bool againstComputer = gbytGameType == GameType::OnePlayer;

    OilAndCities count;
    skipOnError([&] { count = countOilAndCities(p); });
    gintOilUsed = count.users;
    gintOilAvailable = count.capacity;

    skipOnError([&] { glngYourScore = scoreOf(p, gintMyUnitStats); });
    // A local loss against the computer replaces the full score with the economy-only score, built
    // from efficiency and income.
    if (againstComputer && gbolLocalSideLost)
        skipOnError([&] { glngYourScore = economyScore(GetEcoEffF(capitalOf(p)), GetIncomeF(p)); });
    // Against the computer no opponent score is computed, and glngOpponentScore keeps what it
    // held.
    if (!againstComputer)
        skipOnError([&] { glngOpponentScore = scoreOf(q, gintOpponentUnitStats); });

    uint8_t ownEfficiency = 0;
    uint8_t otherEfficiency = 0;
    skipOnError([&] {
        // These two follow gbolIsMaster rather than the player number: the master's own capital is
        // the Green one.
        ownEfficiency = GetEcoEffF(gbolIsMaster ? glngGreenCapital : glngRedCapital);
        otherEfficiency = GetEcoEffF(gbolIsMaster ? glngRedCapital : glngGreenCapital);
    });
    int16_t income = 0;
    skipOnError([&] { income = GetIncomeF(p); });

    std::string text;
    const auto n = [](auto value) { return std::to_string(value); };
    if (gbolPlayAMapChosen)
        text += std::string("This Game Was Started From A Player Made Map") + kCrLf;
    if (!gstrMapAuthor.empty())
        text += "Original Map Created By: " + gstrMapAuthor + kCrLf;
    text += "Map Size: " + n(gintMapColumns) + " x " + n(gintMapRows);
    text += std::string(kCrLf) + (gbolIsEconomicBalancingOn ? "Economic Balancing is ON" : "Economic Balancing is OFF");
    if (const char* land = landDensityText(gbytLandDensity))
        text += std::string(kCrLf) + "Land Density: " + land;
    if (const char* cities = cityDensityText(gbytCityDensity))
        text += std::string(kCrLf) + "City Density: " + cities;
    text += std::string(kCrLf) + kCrLf + "Skill Level: " + (againstComputer ? n(gbytSkillLevel) : std::string("N/A"));
    text += kCrLf + std::string("Turn Number: ") + n(gintDayNumber);
    text += kCrLf + std::string("Curnt Score: ") + n(glngYourScore);
    if (!againstComputer)
        text += kCrLf + std::string("Oppnt Score: ") + n(glngOpponentScore);
    text += std::string(kCrLf) + kCrLf + "Your Economic Efficiency = " + n(ownEfficiency) + "%";
    text += kCrLf + std::string("Enemy's Economic Efficiency = ") + n(otherEfficiency) + "%";
    text += std::string(kCrLf) + kCrLf + "Oil Status: You have " + n(count.users) + " oil consuming units.";
    text += kCrLf + std::string("Oil  Limit: Your oil capacity is ") + n(count.capacity) + " units.";
    text += kCrLf + std::string("City Count: You have ") + n(count.cities) + " of " + n(gbytTotNumOfCities) +
            " cities.";
    text += kCrLf + std::string("Income Amt: Your current income is $") + n(income) + ".";
    // The worth is income grossed up to full efficiency: $300 at 75 % gives 300 / 0.75 = 400,
    // floored.
    skipOnError([&] {
        // A capital at 0 % leaves this row out: its division fails.
        text += kCrLf + std::string("City  $Amt: Your cities  are worth $") +
                n(checkedFloor<int32_t>(income / (ownEfficiency / 100.0))) + ".";
    });
    // Hits follow the player number: player 1 reads glngPlayer1HitsScored as its own.
    const int32_t ownHits = p == 1 ? glngPlayer1HitsScored : glngPlayer2HitsScored;
    const int32_t otherHits = p == 1 ? glngPlayer2HitsScored : glngPlayer1HitsScored;
    text += std::string(kCrLf) + kCrLf + "# Of Times You Hit Your Opponent = " + n(ownHits);
    text += kCrLf + std::string("# Of Times Your Opponent Hit You = ") + n(otherHits);

    // The text is stored even when show is false, so the report window holds current text for its
    // next showing.
    skipOnError([&] {
        setReportWindow("  Statistics Report", text);
        if (show)
            showReportWindow(mode);
    });
}
