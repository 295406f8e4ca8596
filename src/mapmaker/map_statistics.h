#pragma once
// Two read-only reports on the map being made: Map Statistics (creator,
// cities and oil per side, the share of each landscape type) and Units
// Summary (units of each type per side). Player 1's side is labelled "Red",
// player 2's "Black" and the neutral one "White".

#include <cstdint>
#include <string>

std::string mapStatisticsText();
std::string unitsSummaryText();
// A share of the map in percent, rounded to two decimals (halves to the even
// neighbour), without trailing zeros: "64", "33.33", "0.12".
std::string percentText(int32_t spaces, int32_t columns, int32_t rows);

// Each report shown in the report window, waited for.
void MapMakerReportsMapStatisticsP();
void MapMakerReportsUnitsP();
