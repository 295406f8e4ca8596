/*
 * Tests the three initialize steps that start a game: a new world, a saved game and a player-made
 * map. Each test first calls dirtyStartingValues, runs one step and then calls
 * expectCommonStartingValues, which checks the values every step resets. The new-world step also
 * clears day, pieces, money and turn and grows Gpiece. The two file steps keep the game they read
 * and derive the Water Oil list, the income bars, the cities' cargo marks and the attacking subs.
 * DeskRecorder captures the side panel's bars, and WorldFromFile builds the world the file readers
 * would leave.
 */
#include "ai/ai_state.h"
#include "combat/invisibility.h"
#include "display/sound_switches.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "reports/hall_of_fame_state.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/hit_numbers.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Leaves every value the initialize steps set different from what they set,
// as an earlier game or a file would.
void dirtyStartingValues()
{
    // Every value differs from what expectCommonStartingValues checks, so a step that skipped any
    // reset would fail there.
    StartSquareList.assign(5, 7);
    StartSquareCount = 4;
    gintBuyPrice = 1;
    gbytBuyType = 9;
    gstrBuyName = "Heavy Bomber";
    gbytBuyCategory = 4;
    gbytBuyStrength = 7;
    gbytBuyLandType = 3;
    gbytBuyAirType = 9;
    gbytBuySeaType = 20;
    gbolScoresDisplayOnly = false;
    gbytDetourTryCount = 5;
    gbytAiPosture = 3;
    gintAiSearchRadius = 9;
    gsngCpuCostFactor = 9;
    gintSpottedStructureCount = 4;
    gbytAiNextPlaneType = 7;
    glngPieceSlotCounter = 77;
    gCPI = 1234;
    gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = false;
    gbolIsAutoSaveOn = false;
    gbolWakeUpOn = false;
    gbytBlinkState = 1;
    gsngAutoMoveDelay = 1;
    gsngEnemyMoveDelay = 1;
    // Zeroing the table lets the last check in expectCommonStartingValues show that the step
    // refilled it.
    gbytHitNumbers.fill(0);
}

void expectCommonStartingValues()
{
    EXPECT_EQ(StartSquareList.size(), 2u);
    EXPECT_EQ(StartSquareCount, 1);
    EXPECT_EQ(CityNameList.size(), 191u);
    EXPECT_EQ(UsedCityNameList.size(), 191u);
    EXPECT_EQ(gintBuyPrice, 450);
    EXPECT_EQ(gbytBuyType, Typ::Infantry);
    EXPECT_EQ(gstrBuyName, "Infantry");
    EXPECT_EQ(gbytBuyCategory, Cat::Land);
    EXPECT_EQ(gbytBuyStrength, 2);
    EXPECT_EQ(gbytBuyLandType, 1);
    EXPECT_EQ(gbytBuyAirType, 7);
    EXPECT_EQ(gbytBuySeaType, 14);
    EXPECT_TRUE(gbolScoresDisplayOnly);
    EXPECT_EQ(gbytDetourTryCount, 0);
    EXPECT_EQ(gbytAiPosture, 1);
    EXPECT_EQ(gintSpottedStructureCount, 0);
    EXPECT_EQ(gbytAiNextPlaneType, 8);
    // The capitals follow the squares. On a 40 x 40 map there are 1600 squares, so Green's capital
    // is 1601, Red's 1602, and the first city is also 1601.
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    EXPECT_EQ(glngGreenCapital, squares + 1);
    EXPECT_EQ(glngRedCapital, squares + 2);
    EXPECT_EQ(glngFirstCityIndex, squares + 1);
    EXPECT_EQ(glngTurnWalkIndex, glngFirstCityIndex + gbytTotNumOfCities - 1);
    EXPECT_EQ(glngPieceSlotCounter, 0);
    EXPECT_EQ(gCPI, 0);
    EXPECT_TRUE(gbolSoundOn && gbolSpeechOn && gbolMovementSoundOn);
    EXPECT_TRUE(gbolIsAutoSaveOn);
    EXPECT_TRUE(gbolWakeUpOn);
    EXPECT_EQ(gbytBlinkState, 0);
    EXPECT_FLOAT_EQ(gsngAutoMoveDelay, 0.2f);
    EXPECT_FLOAT_EQ(gsngEnemyMoveDelay, 0.0f);
    EXPECT_EQ(gbytHitNumbers[(Typ::Infantry - 1) * 21 + Typ::Infantry], 6) << "the hit-number table is filled";
}

TEST(Initialize, NewWorld)
{
    gintMapColumns = 40;
    gintMapRows = 40;
    gbytStartMode = 0;
    gbytSkillLevel = 5;
    Gpiece.assign(3, PieceInfo{});
    Gpiece[1].Typ = Typ::Forest;
    gintDayNumber = 12;
    glngNextPieceIndex = 1700;
    glngTotNumOfPieces = 1700;
    glngPlayer1BankAccount = glngPlayer2BankAccount = 9;
    gbytWhosTurn = 1;
    gbolIsFirstTurn = false;
    gbolIsGameStarted = true;
    dirtyStartingValues();

    NewGame1PlayerInitializeP();

    // 1600 squares + 160 + 200 gives an upper bound of 1960, and the size is one more because
    // index 0 is a slot.
    EXPECT_EQ(glngGpieceUpperBound, 1600 + 160 + 200);
    EXPECT_EQ(Gpiece.size(), size_t(1961));
    EXPECT_EQ(Gpiece[1].Typ, Typ::Forest) << "records already there are kept";
    expectCommonStartingValues();
    EXPECT_EQ(gintDayNumber, 0);
    EXPECT_EQ(glngNextPieceIndex, 0);
    EXPECT_EQ(glngTotNumOfPieces, 0);
    EXPECT_EQ(glngPlayer1BankAccount, 500);
    EXPECT_EQ(glngPlayer2BankAccount, 500);
    EXPECT_EQ(gbytWhosTurn, 3) << "the game loop begins with the day change";
    EXPECT_TRUE(gbolIsFirstTurn);
    EXPECT_FALSE(gbolIsGameStarted);
    EXPECT_EQ(CityNameList.at(103), "Hed-Nacu") << "the city-name table is filled";
}

TEST(Initialize, ComputerStrengthFollowsTheSkill)
{
    struct Row {
        uint8_t skill;
        int16_t radius;
        float costFactor;
    };
    // Each skill maps to a search radius and a cost factor. Skill 0, outside 1..10, gives radius 1
    // and factor 0.
    const Row rows[] = {{1, 2, 2.5f}, {4, 2, 1.15f}, {5, 3, 1.0f}, {9, 4, 0.75f}, {10, 4, 0.7f}, {0, 1, 0.0f}};
    gintMapColumns = gintMapRows = 30;
    for (const Row& r : rows) {
        gbytSkillLevel = r.skill;
        NewGame1PlayerInitializeP();
        EXPECT_EQ(gintAiSearchRadius, r.radius) << "skill " << int{r.skill};
        EXPECT_FLOAT_EQ(gsngCpuCostFactor, r.costFactor) << "skill " << int{r.skill};
    }
}

// Records what the initialize steps show on the side panel.
struct DeskRecorder : DeskDisplay {
    // Registers on construction and unregisters in the destructor; a recorder made later replaces
    // the earlier one as the display.
    DeskRecorder() { setDeskDisplay(this); }
    ~DeskRecorder() override { setDeskDisplay(nullptr); }
    void setIncomeBarMax(int player, float max) override { maxima[player] = max; }
    void setIncomeBarValue(int player, float value) override { values[player] = value; }
    std::map<int, float> maxima, values;
};

// A world as the file readers leave it: squares with three Water Oil fields,
// three cities (one of them dead) carrying cargo marks, and the game's day,
// turn, money and names.
struct WorldFromFile {
    WorldFromFile()
    {
        // On this 30-column map the squares (12,4), (3,20) and (12,3) are numbered 334, 80 and
        // 333. The expected list is in square order, not in the order they are set here.
        for (auto [row, column] : {std::pair{12, 4}, {3, 20}, {12, 3}})
            BuildingMapUpdateTerrainArrayP(world.square(static_cast<int16_t>(row), static_cast<int16_t>(column)),
                                           Typ::WaterOil);
        const int32_t green = world.city(Own::Green, 5, 5);
        world.city(Own::Red, 26, 26);
        const int32_t neutral = world.city(Own::Neutral, 15, 15);
        piece(neutral).Val = 170;
        // Dead, so its value of 170 stays out of the bar maximum: the two capitals' 500 each give
        // 1000, not 1170.
        piece(neutral).Alv = false;
        piece(green).Cry = "A00950";
        gintDayNumber = 41;
        gbytWhosTurn = 2;
        glngPlayer1BankAccount = 1234;
        glngPlayer2BankAccount = 4321;
        gintPlayer1Income = 450;
        gintPlayer2Income = 380;
        glngTotNumOfPieces = 960;
        glngNextPieceIndex = 960;
        gstrPlayer1Name = "Ada";
        gstrPlayer2Name = "Computer";
        gbytMyPlayerNumber = 2;
        gbolIsMaster = true;
        gbolIsFirstTurn = true;
        gbolIsGameStarted = false;
        // Entries past slot 0 are expected to be dropped by each step.
        glngAttackingSubs = {0, 950, 951};
        dirtyStartingValues();
    }
    World world{30, 30};
};

TEST(Initialize, WorldsFromFilesKeepTheirGameAndDeriveTheRest)
{
    struct Row {
        const char* name;
        void (*step)();
        uint8_t playerNumber;
    };
    // The saved game keeps player number 2; the map step sets it to 1.
    const Row rows[] = {{"saved game", ResumeGame1PlayerInitializeP, 2},
                        {"player-made map", NewGame1PlayerFromMapInitializeP, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldFromFile file;
        DeskRecorder desk;
        r.step();

        expectCommonStartingValues();
        EXPECT_EQ(gintDayNumber, 41);
        EXPECT_EQ(gbytWhosTurn, 2);
        EXPECT_EQ(glngPlayer1BankAccount, 1234);
        EXPECT_EQ(glngPlayer2BankAccount, 4321);
        EXPECT_EQ(glngTotNumOfPieces, 960);
        EXPECT_EQ(glngNextPieceIndex, 960);
        EXPECT_EQ(gbytMyPlayerNumber, r.playerNumber);
        EXPECT_FALSE(gbolIsFirstTurn) << "no centring on the capital at the first turn";
        EXPECT_TRUE(gbolIsGameStarted);

        EXPECT_EQ(glngWaterOilSquares, (std::vector<int32_t>{80, 333, 334}));
        // The dead city's value does not count.
        EXPECT_FLOAT_EQ(desk.maxima[1], 1000);
        EXPECT_FLOAT_EQ(desk.maxima[2], 1000);
        if (std::string(r.name) == "saved game") {
            // A saved game's bars are as play draws them: each side's
            // income after its capital's efficiency.
            DeskRecorder played;
            // The second recorder captures what play itself draws, so the saved game's bars are
            // compared with CosmeticAdjustIncomeBarsP's own result rather than with fixed numbers.
            CosmeticAdjustIncomeBarsP();
            EXPECT_EQ(desk.values, played.values);
        } else {
            EXPECT_FLOAT_EQ(desk.values[1], 450);
            EXPECT_FLOAT_EQ(desk.values[2], 380);
        }
        EXPECT_EQ(gstrSetupName, "Ada");
        for (int32_t city = glngFirstCityIndex; city < glngFirstCityIndex + gbytTotNumOfCities; ++city)
            EXPECT_EQ(piece(city).Cry, "A") << city;
        EXPECT_EQ(glngAttackingSubs, std::vector<int32_t>{0});
    }
}

TEST(Initialize, WorldWithoutWaterOilGivesAnEmptyList)
{
    World world(30, 30);
    // A stale list from before must be cleared when the world holds no Water Oil.
    glngWaterOilSquares = {5, 6};
    ResumeGame1PlayerInitializeP();
    EXPECT_TRUE(glngWaterOilSquares.empty());
}

} // namespace
