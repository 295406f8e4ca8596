/*
 * Builds the text report of the save checks. mapCheckReport starts with passed true and appends
 * one block for each failed rule, each block opened with line breaks, through fail or
 * checkCapitalOil, both of which clear passed. Rules that need a capital run only for the capitals
 * that exist, and landOilNear reads the shared search results right after SearchTerrainRadiusP
 * fills them.
 */
#include "mapmaker/map_checks.h"

#include "ai/quick_paths.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>
#include <vector>

namespace {

const char* const kBreak = "\r\n";

// The Land Oil squares within 3 squares of the capital, in search order.
std::vector<int32_t> landOilNear(int32_t capital)
{
    // The search fills glngSearchResults from index 1 up to glngSearchResultCount; at() throws
    // std::out_of_range if the count runs past the array.
    SearchTerrainRadiusP(3, capital);
    std::vector<int32_t> found;
    for (int32_t i = 1; i <= glngSearchResultCount; ++i) {
        const int32_t square = glngSearchResults.at(static_cast<size_t>(i));
        if (piece(square).Typ == Typ::LandOil)
            found.push_back(square);
    }
    return found;
}

// Rules 6 and 7 for one capital; side is "green" or "red".
void checkCapitalOil(int32_t capital, const char* side, std::string& blocks, bool& passed)
{
    // An empty list fails rule 6 and skips the path test; otherwise a path to any one of the
    // fields passes rule 7.
    const std::vector<int32_t> oil = landOilNear(capital);
    if (oil.empty()) {
        blocks += std::string(kBreak) + kBreak + "There must be a LAND oil field with in 3 spaces of the " + side +
                  " capital.  One wasn't found, add one to your map.";
        passed = false;
        return;
    }
    const bool reached =
        std::any_of(oil.begin(), oil.end(), [capital](int32_t square) { return AiFindPathLandQuicklyF(capital, square); });
    if (!reached) {
        blocks += std::string(kBreak) + kBreak + "A LAND path was not found from the " + side +
                  " capital to the starting land oil field.  Create a land path to this.";
        passed = false;
    }
}

} // namespace

std::string mapCheckReport(bool& passed)
{
    passed = true;
    std::string blocks;
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    const int32_t cities = gbytTotNumOfCities;
    auto fail = [&](const std::string& block) {
        blocks += block;
        passed = false;
    };

    if (glngGreenCapital == 0 || glngRedCapital == 0) {
        // When both capitals are missing, one combined message is given instead of two.
        const char* which = glngGreenCapital == 0 && glngRedCapital == 0 ? "No Capitals Have Been Created."
                            : glngGreenCapital == 0                      ? "No Green Capital Was Created."
                                                                         : "No Red Capital Was Created.";
        fail(std::string(kBreak) + which);
    }

    int32_t oil = 0;
    int32_t waterOilFields = 0;
    for (int32_t square = 1; square <= squares; ++square) {
        const PieceInfo& p = piece(square);
        if (p.Typ == Typ::WaterOil || p.Typ == Typ::LandOil)
            oil += p.Val;
        if (p.Typ == Typ::WaterOil)
            ++waterOilFields;
    }
    // Oil is the sum of the oil squares' Val, not their count: with 20 cities the map needs at
    // least 60.
    if (oil < 3 * cities)
        fail(std::string(kBreak) + kBreak + "This map does not meet the minimum oil requirement." + kBreak +
             "Current Oil Available = " + std::to_string(oil) + kBreak +
             "Minimum Oil Required  = " + std::to_string(3 * cities));
    // The water-field minimum is 20 percent of the cities, truncated, but never below 3: 10 cities
    // need 3, and 40 cities need 8.
    const int32_t waterOilMinimum = std::max<int32_t>(3, static_cast<int32_t>(cities * 0.2));
    if (waterOilFields < waterOilMinimum)
        fail(std::string(kBreak) + kBreak + "Current # of Water Oil Fields = " + std::to_string(waterOilFields) +
             kBreak + "Minimum # of Water Oil Fields Required  = " + std::to_string(waterOilMinimum));

    if (glngGreenCapital != 0 && glngRedCapital != 0) {
        if (!AiFindPathWaterQuicklyF(glngGreenCapital, glngRedCapital))
            fail(std::string(kBreak) + kBreak +
                 "A water path does not exist between both capitals. Modify your map such that a boat can travel "
                 "from one capital to the other.");
        const int32_t distance = CheckDistanceF(glngGreenCapital, glngRedCapital);
        // The distance minimum is half the map width, truncated: a 75-column map needs 37.
        const int32_t distanceMinimum = static_cast<int32_t>(gintMapColumns * 0.5);
        if (distance < distanceMinimum)
            fail(std::string(kBreak) + kBreak + "You placed the capitals to close to each other." + kBreak +
                 "Current Distance = " + std::to_string(distance) + kBreak +
                 "Minimum Distance = " + std::to_string(distanceMinimum));
    }
    if (glngGreenCapital != 0)
        checkCapitalOil(glngGreenCapital, "green", blocks, passed);
    if (glngRedCapital != 0)
        checkCapitalOil(glngRedCapital, "red", blocks, passed);

    int32_t cityCount = 0;
    // Cities are counted by type over the piece records from index squares onward, separately from
    // gbytTotNumOfCities, which the oil rules use.
    for (int32_t i = squares; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Typ == Typ::City || piece(i).Typ == Typ::NeutralCity)
            ++cityCount;
    // Example: a 100-column map needs at least 20 cities.
    const int32_t cityMinimum = gintMapColumns / 5;
    if (cityCount < cityMinimum)
        fail(std::string(kBreak) + kBreak + "Current # of Cities = " + std::to_string(cityCount) + kBreak +
             "Minimum Required  = " + std::to_string(cityMinimum));

    if (passed)
        return "No errors were found.";
    // The header is followed by a rule of 32 dashes and then the blocks, each of which already
    // starts with its own line breaks.
    return std::string("The following errors were found:") + kBreak + std::string(32, '-') + kBreak + blocks;
}
