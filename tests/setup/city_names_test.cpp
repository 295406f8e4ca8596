/*
 * Tests the city-name table and the picker that hands names to a new world. SetUp mirrors the
 * generator: both lists have 191 slots so list numbers 1..190 index directly,
 * StartingAnyGameGetCityNamesP fills CityNameList, and no number is used yet. Each
 * BuildingMapGetCityNameP call records an unused number in UsedCityNameList at the next
 * UsedCityNameCount and appends that name to gstrCityNames. The tests cover the stored list, no
 * repeats across 190 picks, the lowest-free shortcut once more than fifty are used, the last free
 * name and the logged error when none is left.
 */
#include "platform/program_folder.h"
#include "setup/city_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

// The world generator's set-up: both lists sized 1..190, the names stored,
// no name given out yet.
class CityNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        CityNameList.assign(191, "");
        UsedCityNameList.assign(191, 0);
        StartingAnyGameGetCityNamesP();
        UsedCityNameCount = 0;
        // Stale names from an earlier world. The first pick resets the array, so they must not
        // reach the new world's names.
        gstrCityNames = {"", "FromAnEarlierWorld", "AndAnother"};
    }

    // Marks list numbers 1..count as given out, the way earlier picks would.
    void useLowest(int16_t count)
    {
        for (int16_t n = 1; n <= count; ++n) {
            ++UsedCityNameCount;
            UsedCityNameList[static_cast<size_t>(UsedCityNameCount)] = n;
        }
        // Keeps gstrCityNames one longer than the count, with slot 0 unused, as real picks leave
        // it.
        gstrCityNames.resize(static_cast<size_t>(UsedCityNameCount) + 1);
    }
};

TEST_F(CityNames, ListAsStored)
{
    const std::pair<int, const char*> entries[] = {
        {1, "Akron"},      {14, "BuenosAires"}, {35, "Galssgow"},       {52, "Milan"},
        {72, "NewYork"},   {103, "Hed-Nacu"},   {128, "Lovre"},         {176, "ReggioCalabria"},
        {189, "Edirne"},   {190, "Skopje"}};
    for (const auto& [n, name] : entries)
        EXPECT_EQ(CityNameList.at(static_cast<size_t>(n)), name) << n;
    std::set<std::string> distinct(CityNameList.begin() + 1, CityNameList.end());
    EXPECT_EQ(distinct.size(), 190u);
    for (const std::string& name : distinct)
        EXPECT_LE(name.size(), 14u) << name;
}

TEST_F(CityNames, FirstPickStartsTheWorldsArrayAfresh)
{
    BuildingMapGetCityNameP();
    ASSERT_EQ(gstrCityNames.size(), 2u);
    EXPECT_EQ(UsedCityNameCount, 1);
    EXPECT_EQ(gstrCityNames[1], CityNameList.at(static_cast<size_t>(UsedCityNameList[1])));
}

TEST_F(CityNames, NoRepeatsOver190Picks)
{
    for (int k = 1; k <= 190; ++k)
        BuildingMapGetCityNameP();
    EXPECT_EQ(UsedCityNameCount, 190);
    ASSERT_EQ(gstrCityNames.size(), 191u);
    std::set<std::string> distinct(gstrCityNames.begin() + 1, gstrCityNames.end());
    EXPECT_EQ(distinct.size(), 190u);
    EXPECT_EQ(distinct.count("FromAnEarlierWorld"), 0u);
    for (int k = 1; k <= 190; ++k)
        EXPECT_EQ(gstrCityNames[static_cast<size_t>(k)],
                  CityNameList[static_cast<size_t>(UsedCityNameList[static_cast<size_t>(k)])]);
}

TEST_F(CityNames, PastFiftyUsedTheLowestFreeNameComesAtOnce)
{
    // 51 names used, but not number 3: the draw is skipped and 3 is taken.
    useLowest(52);
    UsedCityNameList[3] = 60;
    UsedCityNameCount = 51;
    gstrCityNames.resize(52);
    BuildingMapGetCityNameP();
    EXPECT_EQ(UsedCityNameCount, 52);
    EXPECT_EQ(UsedCityNameList[52], 3);
    EXPECT_EQ(gstrCityNames.back(), "Athens");

    // Then in list order past the used ones.
    BuildingMapGetCityNameP();
    EXPECT_EQ(UsedCityNameList[53], 52);
    EXPECT_EQ(gstrCityNames.back(), "Milan");
}

TEST_F(CityNames, WithOneNameLeftItIsTheOneTaken)
{
    useLowest(190);
    // useLowest(190) puts each number at its own slot; slot 103 now holds 190 and the count stops
    // at 189, so 103 is the only free number.
    UsedCityNameList[103] = 190;  // 190 twice, 103 free
    UsedCityNameCount = 189;
    gstrCityNames.resize(190);
    BuildingMapGetCityNameP();
    EXPECT_EQ(gstrCityNames.back(), "Hed-Nacu");
    EXPECT_EQ(gstrCityNames.size(), 191u);
}

TEST_F(CityNames, AllNamesInUseReportsAndAddsNothing)
{
    useLowest(190);
    // Truncates the error log, so the search below finds only what this call writes.
    std::ofstream(errorLogPath(), std::ios::binary | std::ios::trunc);
    BuildingMapGetCityNameP();
    EXPECT_EQ(UsedCityNameCount, 190);
    EXPECT_EQ(gstrCityNames.size(), 191u);
    std::stringstream log;
    log << std::ifstream(errorLogPath(), std::ios::binary).rdbuf();
    EXPECT_NE(log.str().find("~BuildingMapGetCityNameP~Every city name is in use~"), std::string::npos)
        << log.str();
}

} // namespace
