#pragma once
// What the tests of the computer's purchases share: the computer's state as
// a new game leaves it, its prices at a skill level, the funds label
// recorded, and seeds chosen for the draws a test needs.

#include "ai/ai_state.h"
#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/random.h"
#include "setup/setup_outputs.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The sea comes up to the Red capital (25, 25) from the south.
inline void coastBelowTheRedCapital(World& w)
{
    for (int16_t row = 26; row <= 28; ++row)
        for (int16_t col = 2; col <= 28; ++col)
            piece(w.square(row, col)).Typ = Typ::Water;
}

class FundsLabel final : public DeskDisplay {
public:
    FundsLabel() { setDeskDisplay(this); }
    ~FundsLabel() override { setDeskDisplay(nullptr); }
    void setLabel(const std::string& control, const std::string& text) override { labels[control] = text; }
    std::map<std::string, std::string> labels;
};

class AiPurchase : public ::testing::Test {
protected:
    void SetUp() override
    {
        skill(5);
        glngPlayer2BankAccount = 0;
        gintDayNumber = 1;
        gbolAllPiecesVisible = false;
        gbytAiPosture = 1;
        gbytAiNextPlaneType = Typ::Bomber;
        glngAiBuildingTransport = 0;
        gbolAiWolfPackBuying = false;
        gintAiTransportsBought = 0;
        glngGuiltyNukeSub = 0;
        gWolfPacks.assign(1, WolfPack{});
        gintWolfPackCount = 0;
        glngSpottedStructures.assign(1, 0);
        gintSpottedStructureCount = 0;
        glngAttackingSubs.assign(1, 0);
        gintAttackingSubCount = 0;
        glngCityPairs.clear();
        infoBarText.clear();
    }

    // Nothing the computer buys runs into an error on the way.
    void TearDown() override { EXPECT_EQ(logged_(), std::vector<std::string>{}); }

    static void skill(uint8_t level)
    {
        gbytSkillLevel = level;
        gsngCpuCostFactor = CpuCostMultiplierF(level);
    }

    // Seeds the generator so that the draws the test makes come out as it
    // wants: draws() makes them with the game's own formula and says whether
    // they suit.
    static void seedWhere(const std::function<bool()>& draws)
    {
        for (uint32_t seed = 1; seed < 1000000; ++seed) {
            seedRandom(seed);
            if (draws()) {
                seedRandom(seed);
                return;
            }
        }
        FAIL() << "no seed gives those draws";
    }

    // The piece dies as the removal leaves it: a dead slot without an image.
    static void kill(int32_t index)
    {
        AssignDeadValuesP(index);
        spriteImage(GetICIF(index)).loaded = false;
    }

    // The live computer units of the type, in index order.
    static std::vector<int32_t> computerUnits(uint8_t type)
    {
        std::vector<int32_t> found;
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
            if (piece(i).Alv && piece(i).Own == Own::Red && piece(i).Typ == type)
                found.push_back(i);
        return found;
    }

    static int liveComputerUnits()
    {
        int n = 0;
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
            if (piece(i).Alv && piece(i).Own == Own::Red)
                ++n;
        return n;
    }

private:
    NewLogLines logged_;
};
