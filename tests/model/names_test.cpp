/*
 * Tests the text lookups. GetUnitNameF gives the type name, "-" and the piece number.
 * GatherUnitTypeForSpyReportsF gives a type's name for spy reports. Lookups for missions, orders
 * and terrain give fixed names, and GetPlayerNumberF follows gbolIsMaster. GetTerrainCommentF
 * returns the description of a terrain type, and the oil field texts carry the piece's Val. The
 * fixture's place() sets the type of any piece index and returns that index, so one piece is
 * reused from row to row.
 */
#include "model/names.h"
#include "model/pieces.h"
#include "model/terrain_texts.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

class NamesAndTexts : public ::testing::Test {
protected:
    World world{40, 40};

    // Only Typ is written, so every other field keeps what the World or an earlier row left there.
    int32_t place(int32_t index, uint8_t type)
    {
        piece(index).Typ = type;
        return index;
    }
};

TEST_F(NamesAndTexts, UnitNameAndSpyReportNameByType)
{
    struct Row {
        uint8_t typ;
        const char* unitName;
        const char* spyName;
    };
    // Cities, neutral cities and unknown types have no unit name, so only "-" and the number
    // remain. The spy name still tells the two kinds of city apart.
    const Row rows[] = {
        {1, "Infantry-1000", "Infantry"},
        {5, "Lite Tank-1000", "Lite Tank"},
        {10, "Transport Chopper-1000", "Chopper"},
        {11, "Appache'-1000", "Appache'"},
        {19, "Aircraft Carrier-1000", "Carrier"},
        {21, "ICBM Sub-1000", "ICBM Sub"},
        {22, "Mine-1000", "Mine"},
        {23, "-1000", "City"},
        {24, "Air Base-1000", "Airbase"},
        {26, "Patriot-1000", "Patriot"},
        {27, "-1000", "Neutral City"},
        {28, "-1000", ""},
        {0, "-1000", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int{r.typ});
        EXPECT_EQ(GetUnitNameF(place(1000, r.typ)), r.unitName);
        EXPECT_EQ(GatherUnitTypeForSpyReportsF(r.typ), r.spyName);
    }
}

TEST_F(NamesAndTexts, UnitNameTakesThePieceArgumentEvenWithAType)
{
    // Without a type, the piece's own Typ is used.
    EXPECT_EQ(GetUnitNameF(place(1234, Typ::Appache)), "Appache'-1234");
    EXPECT_EQ(GetUnitNameF(0, Typ::Transport), "Transport-0");
    EXPECT_EQ(GetUnitNameF(place(500, Typ::City)), "-500");
    // A type that is passed in replaces the piece's type in the name, but the number always comes
    // from the piece.
    EXPECT_EQ(GetUnitNameF(place(501, Typ::Infantry), Typ::Battleship), "Battleship-501");
}

TEST_F(NamesAndTexts, MissionOrdersAndTerrainNames)
{
    const int32_t p = place(1000, Typ::Infantry);
    const std::pair<uint8_t, const char*> missions[] = {
        {0, "Unknown"}, {1, "None"},     {2, "Patrol"},   {3, "Expsn"},      {4, "Hunt"},
        {5, "Repair"},  {6, "Waiting"},  {7, "Darkness"}, {8, "Hull-Up"},    {9, "Build-Rigs"},
        {10, "Build-Patriots"}, {11, "Remove-Darkness"}, {12, "Unknown"}, {255, "Unknown"}};
    for (const auto& [mis, name] : missions) {
        piece(p).Mis = mis;
        EXPECT_EQ(GetMissionNameF(p), name) << int{mis};
    }
    const std::pair<uint8_t, const char*> orders[] = {
        {0, ""}, {1, "None"}, {2, "Sentry"}, {3, "Destn"}, {4, "Repair"}, {5, "Bombed"}, {6, ""}};
    for (const auto& [ord, name] : orders) {
        piece(p).Ord = ord;
        EXPECT_EQ(GetOrdersNameF(p), name) << int{ord};
    }
    const std::pair<uint8_t, const char*> terrains[] = {
        {27, ""},         {28, "Clear"},     {29, "Forest"},   {30, "Mountain"}, {31, "Wasteland"},
        {32, "Water"},    {33, "Water Oil"}, {34, "Land Oil"}, {35, "Border"},   {36, ""}, {0, ""}};
    // Only types 28 to 35 have names; the types on either side of them give "".
    for (const auto& [terrain, name] : terrains)
        EXPECT_EQ(GetTerrainNameF(terrain), name) << int{terrain};
}

TEST_F(NamesAndTexts, PlayerNumberFollowsTheMasterFlag)
{
    gbolIsMaster = true;
    EXPECT_EQ(GetPlayerNumberF(), 1);
    gbolIsMaster = false;
    EXPECT_EQ(GetPlayerNumberF(), 2);
    // Restores the master flag so that later tests start as player 1.
    gbolIsMaster = true;
}

TEST_F(NamesAndTexts, TerrainTextsByteForByte)
{
    struct Row {
        uint8_t terrain;
        std::string text;
    };
    // Some texts end in CRLF and some do not, and the test holds each one exactly.
    const Row rows[] = {
        {28, "This is a clear terrain space.  Engineers can build airbases and patriot systems on clear "
             "land.  They can also dig up the earth making it a water space; costing you your engineer.\r\n"
             "Movement Cost = 1 (for all units)\r\n"
             "Defensive Advantage = NONE\r\n"},
        {29, "This is a forest terrain space.  Your engineers cannot build anything here.\r\n"
             "Movement Cost = 1 (for air units)\r\n"
             "Movement Cost = 1 (for land units)\r\n"
             "Movement Cost = NO (for sea units)\r\n"
             "Defensive Advantage = +1 For Infantry Only"},
        {30, "This is a mountain terrain space.  Your engineers cannot build anything here.\r\n"
             "Movement Cost = 1 (for air units)\r\n"
             "Movement Cost = 2 (for human units)\r\n"
             "Movement Cost = NO (for sea units)\r\n"
             "Defensive Advantage = +2 For Infantry Only"},
        {31, "This is a nuked terrain space.\r\nMovement Cost = 1 (for all units)\r\nDefensive Advantage = NONE"},
        {32, "This is a water space.  Engineers can fill water spaces with dirt till they become clear "
             "terrain spaces; costing you your engineer.\r\n"
             "Movement Cost = 1 (for air and sea units)\r\n"
             "Movement Cost = NO (for all land units)\r\n"
             "Defensive Advantage = NONE\r\n"},
        {33, "This is a water oil field. Build an Oil Rig on it with an engineer for more oil.\r\n"
             "Oil Value = -7\r\n"
             "Movement Cost = 1 (for land && air units)\r\n"
             "Movement Cost = NO (for sea units)\r\n"
             "Defensive Advantage = NONE"},
        {34, "This is a land oil field. Build an Oil Rig on it with an engineer for more oil.\r\n"
             "Oil Value = -7\r\n"
             "Movement Cost = 1 (for air and land units)\r\n"
             "Movement Cost = NO (for sea units)\r\n"
             "Defensive Advantage = NONE"},
        {35, "This is a border terrain space.  Border spaces wrap around the entire edge of the world. No "
             "pieces can move here.\r\nMovement Cost = NO\r\n"},
        {1, ""},
        {27, ""},
        {36, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int{r.terrain});
        const int32_t square = place(45, r.terrain);
        // Each row sets Val to -7, so the oil field texts show "Oil Value = -7".
        piece(square).Val = -7;
        EXPECT_EQ(GetTerrainCommentF(square), r.text);
    }
}

TEST_F(NamesAndTexts, OilValueComesFromThePieceArgument)
{
    // A neighbouring piece holds 99, so a read from the wrong piece would show up in the text.
    piece(46).Val = 99;
    const int32_t square = place(45, Typ::LandOil);
    piece(square).Val = 35;
    EXPECT_EQ(GetTerrainCommentF(square).substr(0, GetTerrainCommentF(square).find("Movement")),
              "This is a land oil field. Build an Oil Rig on it with an engineer for more oil.\r\n"
              "Oil Value = 35\r\n");
    // A given type still reads the Val of the piece passed.
    EXPECT_NE(GetTerrainCommentF(square, Typ::WaterOil).find("Oil Value = 35\r\n"), std::string::npos);
}

} // namespace
