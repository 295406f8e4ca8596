/*
 * Tests the quick reachability checks AiFindPathWaterQuicklyF and AiFindPathLandQuicklyF on small
 * World maps, with a FakeClock setting how much time each search appears to spend. Each test lays
 * out land with World::land(firstRow, firstColumn, lastRow, lastColumn), places a unit, calls
 * World::start, then asks whether a target square can be reached. The map-maker case also captures
 * the info bar through InfoBarRecorder and reads the visited-square count afterwards.
 */
#include "ai/path_state.h"
#include "ai/quick_paths.h"
#include "fake_clock.h"

#include "display/map_display.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Registers itself as the map display for its whole lifetime so every info-bar background change
// is captured, and unregisters in the destructor so nothing writes to it after the test ends.
struct InfoBarRecorder : MapDisplay {
    InfoBarRecorder() { setMapDisplay(this); }
    ~InfoBarRecorder() override { setMapDisplay(nullptr); }
    // Each call appends one {r, g, b} triple, so the order of flashes, red then white, can be
    // compared as a whole.
    void setInfoBarBackground(uint8_t r, uint8_t g, uint8_t b) override { colours.push_back({r, g, b}); }
    std::vector<std::vector<uint8_t>> colours;
};

} // namespace

TEST(QuickPaths, WaterTestIsTrueNextToTheTargetEvenWithoutWaterAroundIt)
{
    FakeClock clock;
    World w(20, 20);
    // Columns 10 to 20 are land; the destroyer at column 9 is on water directly beside (10, 10),
    // while (10, 15) is five columns inland.
    w.land(1, 10, 20, 20);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 10, 9);
    w.start();
    EXPECT_TRUE(AiFindPathWaterQuicklyF(ship, w.square(10, 10)));
    EXPECT_FALSE(AiFindPathWaterQuicklyF(ship, w.square(10, 15)));
}

TEST(QuickPaths, LandTestNextToATargetWithoutLandAroundItIsFalse)
{
    FakeClock clock;
    World w(20, 20);
    // Land covers columns 1 to 5, so the tank at column 5 is on the coast and (10, 7) is water two
    // columns offshore.
    w.land(1, 1, 20, 5);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 5);
    w.start();
    EXPECT_FALSE(AiFindPathLandQuicklyF(tank, w.square(10, 7)));
    piece(w.square(10, 8)).Typ = Typ::Clear; // land beside the target
    EXPECT_TRUE(AiFindPathLandQuicklyF(tank, w.square(10, 6)));
}

TEST(QuickPaths, LandTestNeverEntersCitiesOfTheOtherSide)
{
    FakeClock clock;
    World w(20, 20);
    // A single land row, row 10, with the Green city at column 10 across it, so any land route
    // from column 3 to column 17 passes through that city.
    w.land(10, 1, 10, 20);
    w.city(Own::Green, 10, 10);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 3);
    w.start();
    EXPECT_FALSE(AiFindPathLandQuicklyF(tank, w.square(10, 17)));
}

TEST(QuickPaths, LongWalkGivesUpAtItsLimit)
{
    FakeClock clock;
    clock.stepPerRead = 1000; // 15 steps pass the 15 s ceiling of a 60-square trip
    World w(80, 80);
    w.land(1, 1, 80, 80);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 5);
    w.start();
    EXPECT_FALSE(AiFindPathLandQuicklyF(tank, w.square(10, 65)));
    // With the clock frozen, the same 60-square walk over open land succeeds, showing that the
    // earlier false came only from the time limit.
    clock.stepPerRead = 0;
    EXPECT_TRUE(AiFindPathLandQuicklyF(tank, w.square(10, 65)));
}

// Checking a map in the map maker takes long: each water test says so in the
// info bar, flashing it red, and allows itself a minute.
TEST(QuickPaths, MapMakerCheckFlashesTheInfoBarAndAllowsAMinute)
{
    FakeClock clock;
    InfoBarRecorder bar;
    World w(80, 80);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 10, 5);
    w.start();
    // Switching the game type after start is enough to change the time allowance and trigger the
    // info-bar message.
    gbytGameType = GameType::MapMaker;
    clock.stepPerRead = 1000;
    EXPECT_TRUE(AiFindPathWaterQuicklyF(ship, w.square(10, 65))) << "59 steps fit in 60 s";
    EXPECT_EQ(infoBarText, "Checking paths.  This may take up to 1 minute.");
    EXPECT_EQ(bar.colours, (std::vector<std::vector<uint8_t>>{{255, 0, 0}, {255, 255, 255}}));
    EXPECT_EQ(glngPathSquareCount, 1) << "the visited list is shrunk";
    // Back in a play mode, each clock read still costs 1000, so the same 59-step trip runs past
    // the 15 s limit.
    gbytGameType = GameType::OnePlayer;
    EXPECT_FALSE(AiFindPathWaterQuicklyF(ship, w.square(10, 65))) << "15 s in play";
}
