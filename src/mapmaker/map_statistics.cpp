/*
 * Builds the text of two reports, map statistics and a units summary, by scanning the piece array,
 * and shows each one in a report window through guardP. The map statistics count live cities and
 * oil by owner, with their total, average and highest values, then count each terrain type over
 * squares 1 to columns times rows with its share of the map. The units summary counts live units
 * of each type from the first city index, split into Green and every other owner. Columns are
 * padded with blanks to fixed widths, and rows are joined by CR LF.
 */
#include "mapmaker/map_statistics.h"

#include "display/report_window.h"
#include "model/names.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "storage/file_starts.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const kBreak = "\r\n";
const std::string kHyphens(45, '-');

// The field and blanks to width; a longer field is written whole.
std::string padded(const std::string& field, size_t width)
{
    // For example, padded("Red", 11) is "Red" followed by eight blanks.
    return field.size() >= width ? field : field + std::string(width - field.size(), ' ');
}

std::string padded(int32_t number, size_t width) { return padded(std::to_string(number), width); }

struct Group {
    const char* label;
    uint8_t type;
    uint8_t owner;
    // The scan always runs up to glngTotNumOfPieces; only its start varies.
    int32_t first; // the index range scanned
};

std::string groupRow(const Group& g)
{
    int32_t count = 0;
    int32_t value = 0;
    int32_t highest = 0;
    // Only live pieces matching both type and owner are counted.
    for (int32_t i = g.first; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (!p.Alv || p.Typ != g.type || p.Own != g.owner)
            continue;
        ++count;
        value += p.Val;
        highest = std::max<int32_t>(highest, p.Val);
    }
    // The average is an integer and truncates: a value of 25 over 2 cities gives 12. A count of 0
    // gives 0 instead of dividing by zero.
    const int32_t average = count == 0 ? 0 : value / count;
    return padded(g.label, 11) + padded(count, 8) + padded(value, 8) + padded(average, 9) + std::to_string(highest);
}

} // namespace

std::string percentText(int32_t spaces, int32_t columns, int32_t rows)
{
    // Rounds the share to hundredths, then drops trailing zeros and a bare point. With spaces 50
    // on a 10 by 20 map, 50 × 100 / 10 / 20 = 25, and "25.00" becomes "25". With 1 space on a 3 by
    // 1 map, the result is "33.33".
    const double percent = static_cast<double>(spaces) * 100.0 / columns / rows;
    const double hundredths = std::nearbyint(percent * 100.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
    std::string shown = text;
    // The loop always stops at the '.' that "%.2f" writes, so it never empties the string.
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}

std::string mapStatisticsText()
{
    std::string text = "Original Map Created By: " + gstrMapAuthor;
    text += std::string(kBreak) + kBreak + "City       Count   Value   Avg      Highest  " + kBreak + kHyphens;
    const Group groups[] = {
        {"Red", Typ::City, Own::Green, glngFirstCityIndex},
        {"Black", Typ::City, Own::Red, glngFirstCityIndex},
        {"White", Typ::NeutralCity, Own::Neutral, glngFirstCityIndex},
        {"Land Oil", Typ::LandOil, Own::Neutral, 1},
        {"Water Oil", Typ::WaterOil, Own::Neutral, 1},
    };
    for (const Group& g : groups)
        text += kBreak + groupRow(g);
    text += std::string(kBreak) + kBreak + "Landscape Type      Spaces         Percent" + kBreak + kHyphens;
    // gintMapColumns is widened to int32_t before the multiply.
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    // Makes one row per terrain type from Clear to Border, with a full pass over the squares for
    // each type.
    for (uint8_t type = Typ::Clear; type <= Typ::Border; ++type) {
        int32_t spaces = 0;
        for (int32_t square = 1; square <= squares; ++square)
            if (piece(square).Typ == type)
                ++spaces;
        text += kBreak + padded(GetTerrainNameF(type), 20) + padded(spaces, 15) +
                percentText(spaces, gintMapColumns, gintMapRows) + "%";
    }
    return text;
}

std::string unitsSummaryText()
{
    std::string text = std::string("Unit                  # Of        # Of    ") + kBreak +
                       "Type                  Red         Black   " + kBreak + kHyphens;
    for (uint8_t type = Typ::Infantry; type <= Typ::IcbmSub; ++type) {
        int32_t mine = 0;
        int32_t others = 0;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& p = piece(i);
            if (!p.Alv || p.Typ != type)
                continue;
            // Green-owned units go in the first column, and units of every other owner go in the
            // second.
            ++(p.Own == Own::Green ? mine : others);
        }
        const std::string name = GetUnitNameF(0, type);
        // The name is cut before its first '-'. A name without one is kept whole, since find
        // returns npos.
        text += kBreak + padded(name.substr(0, name.find('-')), 22) + padded(mine, 13) + std::to_string(others);
    }
    return text;
}

void MapMakerReportsMapStatisticsP()
{
    guardP("MapMakerReportsMapStatisticsP", [] { showReportWindow("  Map Statistics", mapStatisticsText()); });
}

void MapMakerReportsUnitsP()
{
    guardP("MapMakerReportsUnitsP", [] { showReportWindow("  Units Report", unitsSummaryText()); });
}
