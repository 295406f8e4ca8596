/*
 * Builds one-player worlds from fixed seeds through the initialize and build steps, then checks
 * them square by square. It checks the Border ring, the capitals in two corners with their island
 * blocks, the city-site and oil-well counts per density, the island cities in open water, the
 * names, the first view and that a seed decides the world. Helpers turn square numbers, counted
 * from 1 row by row, into rows and columns, fill land masses and look at neighbours. Later tests
 * call single generator steps directly after generate has set the globals those steps read, and a
 * recorder takes the progress window's place to capture each phase's label, Max and values.
 */
#include "ai/ai_state.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The setup screen's choices; balancing and World Visible are off unless given.
struct Choices {
    int16_t size;
    uint8_t land;
    uint8_t cities;
    bool balanced = false;
    bool visible = false;
};

// A new one-player world as the start builds it: the setup screen's
// choices, a window with no images yet, the initialize step, the generator.
void generate(const Choices& c, uint32_t seed)
{
    gbytGameType = GameType::OnePlayer;
    gbytStartMode = 0;
    // The one-player start runs this side as master and as player 1.
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbytTileSize = 32;
    gintMapColumns = c.size;
    gintMapRows = c.size;
    gbytLandDensity = c.land;
    gbytCityDensity = c.cities;
    gbolIsEconomicBalancingOn = c.balanced;
    gbolIsAllTerrainVisible = c.visible;
    // As in the fixture, only the template image is left, so the builders find no image from an
    // earlier world.
    imgPiece.assign(1, SpriteImage{});
    clearImagePictures();
    // Seeding before any draw makes each world repeatable, which the same-seed test relies on.
    seedRandom(seed);
    // The initialize step comes first; the build reads the state it sets up.
    NewGame1PlayerInitializeP();
    NewGame1PlayerBuildMapP();
}

// The log's size before and after a generation shows whether anything was written to it.
std::uintmax_t errorLogSize() { return std::filesystem::file_size(errorLogPath()); }

// Row-major from 1: on a 30-column map, row 2 column 1 is square 31.
int32_t squareAt(int32_t row, int32_t column) { return (row - 1) * gintMapColumns + column; }

// The square at corner coordinates (a, b) of a corner.
int32_t cornerSquare(uint8_t corner, int32_t a, int32_t b)
{
    // Coordinates are counted inward from the corner, so for BottomRight on 30 by 30, (5, 5) is
    // row 26, column 26, square 776.
    const bool bottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    return squareAt(bottom ? gintMapRows + 1 - a : a, right ? gintMapColumns + 1 - b : b);
}

bool isLand(int32_t square)
{
    const uint8_t t = piece(square).Typ;
    // The four land terrains; water, WaterOil and Border are not land.
    return t == Typ::Clear || t == Typ::Forest || t == Typ::Mountain || t == Typ::LandOil;
}

// The land squares joined to a square, diagonals included.
std::set<int32_t> landMass(int32_t start)
{
    // The set doubles as the visited list: insert's second is true only for a new square, so each
    // square is pushed and expanded once.
    std::set<int32_t> mass{start};
    std::vector<int32_t> open{start};
    while (!open.empty()) {
        const int32_t s = open.back();
        open.pop_back();
        // Back from a square number: 31 on 30 columns gives row 2, column 1.
        const int32_t row = (s - 1) / gintMapColumns + 1;
        const int32_t column = s - (row - 1) * gintMapColumns;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int32_t r = row + dr, c = column + dc;
                // Neighbours off the map are skipped, so edge squares expand only inward.
                if (r < 1 || r > gintMapRows || c < 1 || c > gintMapColumns)
                    continue;
                const int32_t n = squareAt(r, c);
                if (isLand(n) && mass.insert(n).second)
                    open.push_back(n);
            }
    }
    return mass;
}

// Every edge square must be Border and explored in both layers, and no inner square may be Border;
// the caller stops the test on the first failure.
void expectBorderRing()
{
    for (int32_t row = 1; row <= gintMapRows; ++row)
        for (int32_t column = 1; column <= gintMapColumns; ++column) {
            const bool edge = row == 1 || column == 1 || row == gintMapRows || column == gintMapColumns;
            const PieceInfo& p = piece(squareAt(row, column));
            ASSERT_EQ(p.Typ == Typ::Border, edge) << "row " << row << " column " << column;
            if (edge) {
                ASSERT_TRUE(p.Mis == View::Explored && p.Ord == View::Explored);
            }
        }
}

void expectCapital(int32_t capital, uint8_t owner, uint8_t corner)
{
    SCOPED_TRACE(owner == Own::Green ? "Green's capital" : "Red's capital");
    const PieceInfo& city = piece(capital);
    EXPECT_EQ(city.Typ, Typ::City);
    EXPECT_EQ(city.Own, owner);
    EXPECT_EQ(city.Str, 20);
    // A capital is a City of strength 20 standing five squares in from both edges of its corner,
    // on a Clear square that records it as the occupant.
    EXPECT_EQ(city.Loc, cornerSquare(corner, 5, 5));
    const PieceInfo& square = piece(city.Loc);
    EXPECT_EQ(square.Typ, Typ::Clear);
    EXPECT_EQ(square.OcT, OcT::City);
    EXPECT_EQ(square.OcI, capital);
    EXPECT_EQ(piece(cornerSquare(corner, 2, 2)).Typ, Typ::LandOil);
    // Its island is the 4 x 4 block, and at most the two squares the
    // clearing cannot reach.
    std::set<int32_t> allowed{cornerSquare(corner, 3, 6), cornerSquare(corner, 6, 3)};
    for (int32_t a = 2; a <= 5; ++a)
        for (int32_t b = 2; b <= 5; ++b) {
            EXPECT_TRUE(isLand(cornerSquare(corner, a, b))) << a << "," << b;
            allowed.insert(cornerSquare(corner, a, b));
        }
    // Any land joined to the capital outside the allowed squares fails, so the capital's island
    // touches no other land.
    for (int32_t s : landMass(city.Loc))
        EXPECT_TRUE(allowed.count(s)) << "land joined to the capital at square " << s;
}

// Nothing but water and Border on the eight squares around.
bool standsAlone(int32_t square)
{
    const int32_t row = (square - 1) / gintMapColumns + 1;
    const int32_t column = square - (row - 1) * gintMapColumns;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int32_t r = row + dr, c = column + dc;
            // The centre and any neighbour off the map are skipped, so a square on the edge is
            // judged on the neighbours it has.
            if ((dr == 0 && dc == 0) || r < 1 || r > gintMapRows || c < 1 || c > gintMapColumns)
                continue;
            const uint8_t t = piece(squareAt(r, c)).Typ;
            if (t != Typ::Water && t != Typ::Border)
                return false;
        }
    return true;
}

int32_t countTerrain(uint8_t type)
{
    int32_t n = 0;
    for (int32_t s = 1; s <= int32_t{gintMapColumns} * gintMapRows; ++s)
        n += piece(s).Typ == type;
    return n;
}

int32_t sitesFor(int16_t size, uint8_t density)
{
    // Only densities 1 to 3 are used to index this table here. Example: 30 columns at density 1
    // gives floor(9) + floor(3) = 12 sites; 300 at density 3 gives 150 + 30 = 180.
    const double factor[] = {0, 0.3, 0.4, 0.5};
    return static_cast<int32_t>(std::floor(size * factor[density])) + static_cast<int32_t>(std::floor(size / 10.0));
}

TEST(WorldGenerator, EverySizeAndDensityMakesAWholeWorld)
{
    // Nine sizes times five land densities make 45 worlds, each with its own seed.
    const int16_t sizes[] = {30, 31, 50, 99, 100, 150, 200, 250, 300};
    uint32_t seed = 1;
    int run = 0;
    for (int16_t size : sizes) {
        for (uint8_t land = 0; land <= 4; ++land) {
            // Every city density meets every size, and the world options
            // take turns.
            const uint8_t cities = static_cast<uint8_t>(1 + (land + size) % 4);
            const Choices choices{size, land, cities, run % 2 == 0, run % 3 == 0};
            ++run;
            SCOPED_TRACE(::testing::Message() << size << " x " << size << ", land " << int{land} << ", cities "
                                              << int{cities} << (choices.balanced ? ", balanced" : "")
                                              << (choices.visible ? ", visible" : ""));
            const auto logBefore = errorLogSize();
            generate(choices, seed++);
            EXPECT_EQ(errorLogSize(), logBefore) << "the generation logged an error";

            const int32_t squares = int32_t{size} * size;
            ASSERT_NO_FATAL_FAILURE(expectBorderRing());
            EXPECT_EQ(countTerrain(Typ::Wasteland), 0);

            EXPECT_NE(GreenCapitalCorner, RedCapitalCorner);
            // The capitals take the two piece numbers right after the squares, Green first.
            EXPECT_EQ(glngGreenCapital, squares + 1);
            EXPECT_EQ(glngRedCapital, squares + 2);
            expectCapital(glngGreenCapital, Own::Green, GreenCapitalCorner);
            expectCapital(glngRedCapital, Own::Red, RedCapitalCorner);

            const int32_t sites = gintNumOfCitySites;
            // At city density 4 the count matches one of the other three densities, so any of the
            // three is accepted.
            if (cities == 4) {
                EXPECT_TRUE(sites == sitesFor(size, 1) || sites == sitesFor(size, 2) || sites == sitesFor(size, 3));
            } else {
                EXPECT_EQ(sites, sitesFor(size, cities));
            }
            // Island cities are 20 percent of the sites and oil wells 35 percent, both truncated,
            // and the rest of the sites are inland. Example: 12 sites give 2 island, 10 inland and
            // 4 wells, since 12 × 0.35 is 4.2.
            EXPECT_EQ(gintNumOfIslandCities, static_cast<int32_t>(sites * 0.2));
            EXPECT_EQ(gintNumOfInlandCities, sites - gintNumOfIslandCities);
            EXPECT_EQ(gintNumOfOilWells, static_cast<int32_t>(sites * 0.35));
            // One band fewer than the count is drawn for oil and inland
            // cities, and a band whose tries run out is skipped (sparse land
            // often leaves an inland band without a site). Every island city
            // finds open water: they are the last cities made, each with
            // nothing but water and Border around it.
            EXPECT_LE(countTerrain(Typ::WaterOil), gintNumOfOilWells - 1);
            EXPECT_GE(countTerrain(Typ::WaterOil), 1);
            // The cities made, less the two capitals and the island cities, are the inland cities
            // actually placed.
            const int32_t inlandMade = gbytTotNumOfCities - 2 - gintNumOfIslandCities;
            EXPECT_GE(inlandMade, 0);
            EXPECT_LE(inlandMade, gintNumOfInlandCities - 1);
            // The island cities are the last pieces, so the last gintNumOfIslandCities numbers are
            // checked.
            for (int32_t city = glngTotNumOfPieces - gintNumOfIslandCities + 1; city <= glngTotNumOfPieces; ++city)
                EXPECT_TRUE(standsAlone(piece(city).Loc)) << "island city " << city;
            // Pieces are numbered squares first and cities after, with nothing else between.
            EXPECT_EQ(glngTotNumOfPieces, squares + gbytTotNumOfCities);
            // Every city, the capitals included, stands on a Clear square that names it as its
            // occupant.
            for (int32_t city = glngFirstCityIndex; city <= glngTotNumOfPieces; ++city) {
                const PieceInfo& square = piece(piece(city).Loc);
                EXPECT_TRUE(square.Typ == Typ::Clear && square.OcI == city) << "city " << city;
            }

            // Names are indexed from 1, so slot 0 is left out of the distinct-name check.
            ASSERT_EQ(gstrCityNames.size(), size_t{gbytTotNumOfCities} + 1);
            std::set<std::string> names(gstrCityNames.begin() + 1, gstrCityNames.end());
            EXPECT_EQ(names.size(), size_t{gbytTotNumOfCities}) << "a name was given twice";
            EXPECT_FALSE(names.count("")) << "a city has no name";

            std::vector<int32_t> waterOil;
            for (int32_t s = 1; s <= squares; ++s)
                if (piece(s).Typ == Typ::WaterOil)
                    waterOil.push_back(s);
            // The list holds every WaterOil square in ascending order, no more and no less.
            EXPECT_EQ(glngWaterOilSquares, waterOil);
            EXPECT_TRUE(gbolIsGameStarted);
            // The generator's working lists are left empty once the world is built.
            EXPECT_TRUE(StartSquareList.empty() && CityNameList.empty() && UsedCityNameList.empty());
        }
    }
}

TEST(WorldGenerator, LargestMapWithHighCitiesCountsAsDesigned)
{
    generate({300, 3, 3}, 77);
    // 300 × 0.6 plus 30 gives 180 sites; 20 percent is 36 island cities, leaving 144 inland.
    EXPECT_EQ(gintNumOfCitySites, 180);
    EXPECT_EQ(gintNumOfIslandCities, 36);
    EXPECT_EQ(gintNumOfInlandCities, 144);
    EXPECT_EQ(gintNumOfOilWells, 62) << "180 x 0.35 falls just short of 63 in double precision";
}

TEST(WorldGenerator, CitySitesPerDensity)
{
    struct Row {
        int16_t columns;
        uint8_t density;
        uint8_t sites;
    };
    const Row rows[] = {{30, 1, 12}, {30, 2, 15}, {30, 3, 18}, {300, 1, 120}, {300, 2, 150},
                        {300, 3, 180}, {30, 0, 0},  {30, 5, 0},  {100, 2, 50}};
    for (const Row& r : rows) {
        // The site count depends only on the columns and the density, so no world is built for
        // this test.
        gintMapColumns = r.columns;
        EXPECT_EQ(StartingAnyGameGetNumOfCitiesF(r.density), r.sites)
            << r.columns << " columns, density " << int{r.density};
    }
}

// Without balancing every value lies in its drawn range, and without World
// Visible only Green's capital shows, with the squares around it lit.
TEST(WorldGenerator, ValuesAndFirstViewOfADarkWorld)
{
    generate({60, 2, 3}, 5);
    const int32_t squares = 60 * 60;
    for (int32_t s = 1; s <= squares; ++s) {
        const PieceInfo& p = piece(s);
        if (p.Typ == Typ::WaterOil) {
            // Sea oil values are drawn from 5 to 11; land oil is always 5.
            EXPECT_TRUE(p.Val >= 5 && p.Val <= 11) << s;
        }
        if (p.Typ == Typ::LandOil) {
            EXPECT_EQ(p.Val, 5);
        }
    }
    // One inland band fewer than the count is drawn, so with no band skipped for this seed, the
    // island cities start at this index.
    const int32_t firstIsland = glngFirstCityIndex + 2 + gintNumOfInlandCities - 1;
    for (int32_t city = glngFirstCityIndex + 2; city <= glngTotNumOfPieces; ++city) {
        const PieceInfo& p = piece(city);
        EXPECT_EQ(p.Typ, Typ::NeutralCity);
        EXPECT_EQ(p.Own, Own::Neutral);
        if (city < firstIsland) {
            // Inland cities are valued 100 to 200 and island cities 201 to 300.
            EXPECT_TRUE(p.Val >= 100 && p.Val <= 200) << city;
        } else {
            EXPECT_TRUE(p.Val >= 201 && p.Val <= 300) << city;
        }
        // The capital looks around as the world opens: a neutral city
        // within two squares of it is in sight.
        EXPECT_EQ(spriteImage(GetICIF(city)).visible, CheckDistanceF(city, glngGreenCapital) <= 2) << city;
    }
    // Without World Visible, Red's capital stays hidden.
    EXPECT_FALSE(spriteImage(GetICIF(glngRedCapital)).visible);
    EXPECT_TRUE(spriteImage(GetICIF(glngGreenCapital)).visible);

    const int32_t capital = piece(glngGreenCapital).Loc;
    const int32_t row = (capital - 1) / 60 + 1, column = capital - (row - 1) * 60;
    for (int32_t s = 1; s <= squares; ++s) {
        const PieceInfo& p = piece(s);
        const int32_t r = (s - 1) / 60 + 1, c = s - (r - 1) * 60;
        // Only the 5 by 5 block around Green's capital, at most two squares off in each direction,
        // is explored, plus the Border ring.
        const bool near = std::abs(r - row) <= 2 && std::abs(c - column) <= 2;
        EXPECT_EQ(p.Mis, near || p.Typ == Typ::Border ? View::Explored : View::Unexplored) << s;
    }
}

TEST(WorldGenerator, WorldVisibleShowsEverySquareAndCity)
{
    // With World Visible, every square is explored in both layers and every city shows, Red's
    // capital included.
    generate({40, 2, 2, false, true}, 6);
    for (int32_t s = 1; s <= 40 * 40; ++s)
        ASSERT_TRUE(piece(s).Mis == View::Explored && piece(s).Ord == View::Explored) << s;
    for (int32_t city = glngFirstCityIndex; city <= glngTotNumOfPieces; ++city)
        EXPECT_TRUE(spriteImage(GetICIF(city)).visible) << city;
}

TEST(WorldGenerator, SameSeedSameWorld)
{
    generate({80, 4, 4, true}, 99);
    // The whole square and piece table is kept and compared, along with the names.
    const std::vector<PieceInfo> first = Gpiece;
    const std::vector<std::string> firstNames = gstrCityNames;
    generate({80, 4, 4, true}, 99);
    EXPECT_TRUE(Gpiece == first);
    EXPECT_EQ(gstrCityNames, firstNames);
}

// Records what the generator shows on the progress window.
struct ProgressRecorder : ProgressWindow {
    struct Phase {
        std::string label;
        int32_t max = 0;
        std::vector<int32_t> values;
    };
    std::vector<Phase> phases;
    int32_t max = 0;
    bool unloaded = false;
    ProgressRecorder() { setProgressWindow(this); }
    ~ProgressRecorder() override { setProgressWindow(nullptr); }
    // Each text starts a new phase, carrying the Max in force, so a phase that never sets its own
    // Max keeps the one before; values sent before any text are dropped.
    void setProgressText(const std::string& text) override { phases.push_back({text, max, {}}); }
    void setProgressMax(int32_t m) override
    {
        max = m;
        if (!phases.empty())
            phases.back().max = m;
    }
    void setProgressValue(int32_t v) override
    {
        if (!phases.empty())
            phases.back().values.push_back(v);
    }
    void unloadProgress() override { unloaded = true; }
};

TEST(WorldGenerator, ProgressBarThroughThePhases)
{
    struct Row {
        const char* name;
        Choices choices;
        int32_t landMax; // the bar's Max while the land masses are mapped
    };
    // Xtra Low on 30 x 30: 22 steps, fewer than the rows, so the bar keeps
    // the digging's Max and does not move. Low: 180 steps, k = 6, Max 31.
    const Row rows[] = {{"Xtra Low", {30, 0, 1}, 30}, {"Low", {30, 1, 1}, 31}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ProgressRecorder progress;
        generate(r.choices, 3);
        // The generator shows exactly four phases in this order.
        ASSERT_EQ(progress.phases.size(), 4u);
        EXPECT_EQ(progress.phases[0].label, "Digging The Oceans");
        EXPECT_EQ(progress.phases[1].label, "Mapping The Land Masses");
        EXPECT_EQ(progress.phases[2].label, "Placing Cities And Oil Fields");
        EXPECT_EQ(progress.phases[3].label, "Painting The World");
        EXPECT_EQ(progress.phases[1].max, r.landMax);
        for (const auto& phase : progress.phases) {
            ASSERT_FALSE(phase.values.empty()) << phase.label;
            // Each phase starts at 0 and never goes past its Max.
            EXPECT_EQ(phase.values.front(), 0) << phase.label << " starts at 0";
            for (int32_t v : phase.values)
                EXPECT_LE(v, phase.max) << phase.label;
        }
        // Digging and painting both end at the 30 rows of the map.
        EXPECT_EQ(progress.phases[0].values.back(), 30);
        EXPECT_EQ(progress.phases[3].values.back(), 30);
        if (r.landMax == 30) {
            // At Xtra Low the land bar shows only its starting 0.
            EXPECT_EQ(progress.phases[1].values, std::vector<int32_t>{0});
        }
        // The land steps end on their target or one past it.
        EXPECT_TRUE(LandSteps == LandTarget || LandSteps == LandTarget + 1);
        EXPECT_TRUE(progress.unloaded);
    }
}

TEST(WorldGenerator, StartSquareRegister)
{
    generate({30, 0, 1}, 4);
    // A register with one slot filled and a count of 1, as the rows below expect.
    StartSquareList.assign(2, 0);
    StartSquareCount = 1;
    struct Row {
        int32_t square;
        bool used;
    };
    // Square 1 is Border; 45 is new, then taken; 46 is new.
    const Row rows[] = {{1, true}, {45, false}, {45, true}, {46, false}, {45, true}};
    for (const Row& r : rows) {
        BuildingMapUsedSpaceP(r.square);
        EXPECT_EQ(IsStartSquareUsed, r.used) << r.square;
    }
    // The two new squares, 45 and 46, raise the count from 1 to 3; repeats add nothing.
    EXPECT_EQ(StartSquareCount, 3);
}

TEST(WorldGenerator, WalkStepStaysOnTheMap)
{
    // A map of one square has nowhere to go: the walk stays put.
    gintMapColumns = 1;
    TotalSquares = 1;
    WalkSquare = 1;
    BuildingMapNextSquareP();
    EXPECT_EQ(StepOffset, 0);

    gintMapColumns = 30;
    TotalSquares = 900;
    // The four corner squares of a 30 by 30 map; the step is drawn at random, so each corner is
    // tried 200 times.
    for (int32_t start : {1, 30, 871, 900}) {
        for (int i = 0; i < 200; ++i) {
            WalkSquare = start;
            BuildingMapNextSquareP();
            const int32_t target = start + StepOffset;
            // Each step must move and must land on a square from 1 to 900.
            ASSERT_TRUE(target >= 1 && target <= 900 && StepOffset != 0) << start;
        }
    }
}

TEST(WorldGenerator, ClearLandIgnoresANonCapitalSquare)
{
    generate({30, 3, 1}, 8);
    // The table is compared whole, so any change to any square or piece fails.
    const std::vector<PieceInfo> before = Gpiece;
    // The first neutral city stands somewhere other than a capital square.
    BuildingMapClearLandP(glngFirstCityIndex + 2);
    EXPECT_TRUE(Gpiece == before);
}

// A map without a single open-water site: the island cities give up
// instead of searching for ever.
TEST(WorldGenerator, IslandCitiesEndWhenNoSiteExists)
{
    generate({30, 0, 1}, 9);
    // Turning every Water square into Forest leaves no open-water site anywhere.
    for (int32_t s = 1; s <= 900; ++s)
        if (piece(s).Typ == Typ::Water)
            BuildingMapUpdateTerrainArrayP(s, Typ::Forest);
    const int32_t before = glngTotNumOfPieces;
    // Three island cities are asked for; the placement must return without adding a piece.
    gintNumOfIslandCities = 3;
    world_generator::ProgressBar bar;
    world_generator::placeIslandCities(bar);
    // The piece count is unchanged, so no island city was made.
    EXPECT_EQ(glngTotNumOfPieces, before);
}

} // namespace
