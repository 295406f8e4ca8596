/*
 * Builds and shows two report texts about the local side's pieces. unitsReportText counts living
 * pieces per type code 1 to 26. It sets each count beside the purchase, loss and kill totals of
 * gintMyUnitStats, one padded row per type. sleepingUnitsReportText lists each living unit on
 * sentry with its name, row/column and strength. Both show functions set the report window text
 * and open the window modeless.
 */
#include "reports/units_reports.h"

#include "model/geometry.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "model/statistics.h"
#include "platform/guard.h"
#include "reports/report_window.h"
#include "setup/game_state.h"

#include <array>

namespace {

const char* const kCrLf = "\r\n";

// The report's own labels, by type code 1 to 26.
constexpr std::array<const char*, 27> kUnitLabels{
    "",          "Infantry",  "Engineer", "Spy",       "Artillery", "Lite Tank", "Heavy Tank",
    "Fighter",   "Bomber",    "Heavy Bomber", "Chopper", "Appache", "Missile",   "Nuke",
    "Destroyer", "Submarine", "Transport", "Invasion Craft", "Cruiser", "Carrier", "Battleship",
    "ICBM Sub",  "Mine",      "City",     "Airbase",   "Oil Rig",   "Patriot"};

// The first type of each group after the first: land, air, sea and the
// mine, then the city and the structures.
bool startsGroup(uint8_t type) { return type == Typ::Fighter || type == Typ::Destroyer || type == Typ::City; }

} // namespace

std::string unitsReportText()
{
    // This side follows gbolIsMaster: the master counts side 1.
    const uint8_t side = gbolIsMaster ? 1 : 2;
    // Indexed by type code; entry 0 stays unused.
    std::array<int16_t, 27> held{};
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        guardP("ReportsUnitsListP", [&] {
            const PieceInfo& p = piece(i);
            // Codes outside 1 to 26 are ignored, so the counts cover only the rows the table
            // prints.
            if (p.Own == side && p.Alv && p.Typ >= 1 && p.Typ <= 26)
                held[p.Typ] = checkedNarrow<int16_t>(held[p.Typ] + 1);
        });
    std::string text = "Unit          You       You    You     You";
    text += kCrLf + std::string("Type       Purchased    Have   Lost   Killed");
    text += kCrLf + std::string(45, '-');
    for (uint8_t type = 1; type <= 26; ++type) {
        // A blank line goes before Fighter, Destroyer and City, splitting the rows into groups.
        if (startsGroup(type))
            text += kCrLf;
        const UnitStats& stats = gintMyUnitStats[type];
        // Widths of 15, 10, 7 and 8 characters line up with the header; the Killed column comes
        // last and is unpadded.
        text += kCrLf + padRight(kUnitLabels[type], 15) + padRight(std::to_string(stats.Purchased), 10) +
                padRight(std::to_string(held[type]), 7) + padRight(std::to_string(stats.Lost), 8) +
                std::to_string(stats.Killed);
    }
    return text;
}

void ReportsUnitsListP()
{
    guardP("ReportsUnitsListP", [] {
        setReportWindow("  Units Report", unitsReportText());
        showReportWindow(ReportMode::Modeless);
    });
}

std::string sleepingUnitsReportText()
{
    // Unlike the units report, the side here comes from GetPlayerNumberF.
    const uint8_t side = GetPlayerNumberF();
    std::string text = "Unit                    Row/Col   Strength";
    text += kCrLf + std::string(42, '-');
    std::string note = "You have no sleeping units";
    // The scan starts past the cities, so no city is ever listed.
    const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
    for (int32_t i = firstUnit; i <= glngTotNumOfPieces; ++i)
        // Never logged: a unit whose line cannot be built is left out.
        skipOnError([&] {
            const PieceInfo& p = piece(i);
            if (p.Ord != Ord::Sentry || !p.Alv || p.Own != side)
                return;
            // The first listed unit clears the note, so the note shows only when nothing
            // qualified. With an empty note the text still ends in a CR LF.
            note.clear();
            const std::string line = padRight(GetUnitNameF(i), 24) +
                                     padRight(std::to_string(GetRowF(i)) + "/" + std::to_string(GetColF(i)), 10) +
                                     std::to_string(p.Str) + "/" + std::to_string(GetMaxStrengthF(i));
            text += kCrLf + line;
        });
    return text + kCrLf + note;
}

void ReportsSleepingUnitsP()
{
    skipOnError([] {
        setReportWindow("  Sleeping Units Report", sleepingUnitsReportText());
        showReportWindow(ReportMode::Modeless);
    });
}
