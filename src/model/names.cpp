/*
 * Turns the game's numeric codes into the words the player reads. Each function gets a code from a
 * piece record or its argument and looks it up in a fixed table with lookUp, which gives that
 * table's own answer for a code outside it. The lookups run under guardF, with an empty string as
 * the fallback, or 1 for the player number.
 */
#include "model/names.h"

#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/game_state.h"

#include <algorithm>
#include <array>

namespace {

// Unit names as the lists and reports print them; the cities have none.
constexpr std::array<const char*, 27> kUnitNames{
    "", "Infantry", "Engineer", "Spy", "Artillery", "Lite Tank", "Heavy Tank", "Fighter", "Bomber",
    "Heavy Bomber", "Transport Chopper", "Appache'", "Tactical Missile", "Nuclear Missile", "Destroyer",
    "Submarine", "Transport", "Invasion Craft", "Cruiser", "Aircraft Carrier", "Battleship", "ICBM Sub",
    "Mine", "", "Air Base", "Oil Rig", "Patriot"};

// The spy report's shorter words for a few types.
constexpr std::array<const char*, 28> kSpyReportNames{
    "", "Infantry", "Engineer", "Spy", "Artillery", "Lite Tank", "Heavy Tank", "Fighter", "Bomber",
    "Heavy Bomber", "Chopper", "Appache'", "Tactical Missile", "Nuclear Missile", "Destroyer",
    "Submarine", "Transport", "Invasion Craft", "Cruiser", "Carrier", "Battleship", "ICBM Sub", "Mine",
    "City", "Airbase", "Oil Rig", "Patriot", "Neutral City"};

// Entry 0, "Unknown", is also the answer lookUp gives for a mission code outside the table.
constexpr std::array<const char*, 12> kMissionNames{
    "Unknown", "None", "Patrol", "Expsn", "Hunt", "Repair", "Waiting", "Darkness", "Hull-Up",
    "Build-Rigs", "Build-Patriots", "Remove-Darkness"};

constexpr std::array<const char*, 6> kOrdersNames{"", "None", "Sentry", "Destn", "Repair", "Bombed"};

// Indexed from Typ::Clear, so a terrain code is looked up as its distance from Typ::Clear.
constexpr std::array<const char*, 8> kTerrainNames{
    "Clear", "Forest", "Mountain", "Wasteland", "Water", "Water Oil", "Land Oil", "Border"};

// The entry for code, or the table's "any other" answer.
template <size_t N>
std::string lookUp(const std::array<const char*, N>& table, int32_t code, const char* otherwise)
{
    // Codes below 0 and codes at or past the table's size both give otherwise.
    return code >= 0 && static_cast<size_t>(code) < N ? table[static_cast<size_t>(code)] : otherwise;
}

} // namespace

std::string GetUnitNameF(int32_t piece, OptionalType type)
{
    return guardF("GetUnitNameF", std::string(), [&] {
        // A type given as an argument overrides the piece's own Typ: piece 1234 with type 1 gives
        // "Infantry-1234".
        const int32_t t = type ? *type : int32_t{::piece(piece).Typ};
        return lookUp(kUnitNames, t, "") + "-" + std::to_string(piece);
    });
}

std::string GetMissionNameF(int32_t piece)
{
    return guardF("GetMissionNameF", std::string(),
                  [&] { return lookUp(kMissionNames, ::piece(piece).Mis, "Unknown"); });
}

std::string GetOrdersNameF(int32_t piece)
{
    return guardF("GetOrdersNameF", std::string(), [&] { return lookUp(kOrdersNames, ::piece(piece).Ord, ""); });
}

std::string GetTerrainNameF(uint8_t terrain)
{
    // A terrain code below Typ::Clear becomes negative here and so gives "".
    return guardF("GetTerrainNameF", std::string(),
                  [&] { return lookUp(kTerrainNames, int32_t{terrain} - Typ::Clear, ""); });
}

std::string GatherUnitTypeForSpyReportsF(uint8_t type)
{
    return guardF("GatherUnitTypeForSpyReportsF", std::string(),
                  [&] { return lookUp(kSpyReportNames, type, ""); });
}

uint8_t GetPlayerNumberF()
{
    return guardF("GetPlayerNumberF", uint8_t{1}, [] { return gbolIsMaster ? uint8_t{1} : uint8_t{2}; });
}

std::string strengthText(int16_t strength, uint8_t maximum)
{
    // Strength -3 with maximum 10 shows as "0/10".
    return std::to_string(std::max<int16_t>(strength, 0)) + "/" + std::to_string(maximum);
}
