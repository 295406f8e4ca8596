// The world the master of a network game generates: the one-player world
// with its own differences, and the land walks reported to the slave.

#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "network/new_game_setup.h"
#include "platform/random.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// The master's world of size x size at a land density, its 51s kept.
std::vector<std::string> generateOnTheMaster(int16_t size, uint8_t land, uint32_t seed)
{
    // Sets every global the master's generation reads before the two calls: a network game with
    // this side as master and player 1, not started, a square map of the given side, city density
    // 3, economic balancing on and terrain hidden.
    gbytGameType = GameType::Network;
    gbytStartMode = 0;
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbolIsGameStarted = false;
    gintMapColumns = size;
    gintMapRows = size;
    gbytLandDensity = land;
    gbytCityDensity = 3;
    gbolIsEconomicBalancingOn = true;
    gbolIsAllTerrainVisible = false;
    // One blank sprite and cleared pictures give the build something to draw into, and the seed
    // makes a given seed build the same world on each run.
    imgPiece.assign(1, SpriteImage{});
    clearImagePictures();
    seedRandom(seed);
    // Collects the texts sent while it lives, so it must exist before the build for every report
    // to land in it.
    SentMessages sent;
    NewGame2PlayerNetInitializeP();
    NewGame2PlayerNetMasterBuildMapPart1P();
    // Put back to one player so later tests do not run as a network game.
    gbytGameType = GameType::OnePlayer;
    return sent.texts;
}

TEST(NetworkWorldGenerator, TheLandWalksAreReportedToTheSlaveOneStepAtATime)
{
    const std::vector<std::string> sent = generateOnTheMaster(60, 2, 7);
    ASSERT_FALSE(sent.empty());
    int32_t expected = 1;
    for (const std::string& text : sent) {
        ASSERT_TRUE(text.starts_with("51")) << text;
        // Every text carries the same caption from character 12; the five digits at 2 to 6 are the
        // maximum and the five at 7 to 11 the step.
        ASSERT_EQ(text.substr(12), "Master is mapping the land masses;6~9;");
        const int32_t max = std::stoi(text.substr(2, 5));
        const int32_t value = std::stoi(text.substr(7, 5));
        // Steps must count 1, 2, 3 and so on with no gap or repeat, never passing the maximum.
        EXPECT_EQ(value, expected++);
        EXPECT_LE(value, max);
    }
    EXPECT_TRUE(generateOnTheMaster(30, 0, 7).empty()) << "Xtra Low on 30 x 30 moves no bar";
}

TEST(NetworkWorldGenerator, TheWorldStaysOnTheMasterWithItsWorkTablesForTheTransfer)
{
    generateOnTheMaster(40, 2, 11);
    // 40 x 40 gives 1600 squares; every piece past them is a city, so the city count is the total
    // pieces less 1600.
    const int32_t squares = 40 * 40;
    EXPECT_EQ(piece(glngGreenCapital).Typ, Typ::City);
    EXPECT_EQ(piece(glngRedCapital).Typ, Typ::City);
    EXPECT_EQ(gbytTotNumOfCities, glngTotNumOfPieces - squares);
    // The name list holds one entry more than there are cities.
    EXPECT_EQ(gstrCityNames.size(), size_t{gbytTotNumOfCities} + 1);
    for (int32_t k = glngFirstCityIndex; k <= glngTotNumOfPieces; ++k) {
        const PieceInfo& city = piece(k);
        EXPECT_EQ(piece(city.Loc).Typ, Typ::Clear) << "every city square ends Clear";
        EXPECT_EQ(piece(city.Loc).OcI, k);
        EXPECT_FALSE(spriteImage(GetICIF(k)).visible) << "nothing is shown before the transfer";
    }
    EXPECT_FALSE(gbolIsGameStarted);
    EXPECT_FALSE(CityNameList.empty()) << "the work tables are freed after the transfer";
}

} // namespace
