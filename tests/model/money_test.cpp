/*
 * Tests the economy. AdjustMoneyP takes an amount from one player's account, so a negative amount
 * adds to it. It rewrites one label on the General's Desk, and in a network game it sends the new
 * balance. GetEcoEffF turns a capital's strength from 0 to 20 into a percentage from 47 to 100.
 * GetIncomeF scales the sum of a player's city values by that percentage. The income bars, oil
 * gauge and computer price factor draw on the same pieces. Every desk update goes through the
 * DeskDisplay that is registered at the time.
 */
#include "model/money.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The General's Desk as the economy writes it.
class RecordingDesk : public DeskDisplay {
public:
    // The desk registers itself for its whole life and unregisters when destroyed, so one must
    // exist around each call that draws.
    RecordingDesk() { setDeskDisplay(this); }
    ~RecordingDesk() override { setDeskDisplay(nullptr); }
    void setLabel(const std::string& control, const std::string& text) override { labels[control] = text; }
    // The width given is returned unchanged.
    int32_t setOilStatusWidth(int index, int32_t twips) override
    {
        widths[index] = twips;
        return twips;
    }
    void setOilStatusLeft(int index, int32_t twips) override { lefts[index] = twips; }
    void setIncomeBarMax(int player, float max) override { barMax[player] = max; }
    void setIncomeBarValue(int player, float value) override { barValue[player] = value; }
    std::map<std::string, std::string> labels;
    std::map<int, int32_t> widths, lefts;
    std::map<int, float> barMax, barValue;
};

TEST(Money, AdjustMoney)
{
    const struct {
        const char* name;
        uint8_t gameType;
        bool master;
        uint8_t player;
        int16_t amount;
        bool ownSide;
        int32_t player1After, player2After;
        const char* control;
        const char* label;
        // Network rows each send one message holding the new balance; one-player rows send
        // nothing.
        std::vector<std::string> sent;
    } rows[] = {
        {"one player gains", GameType::OnePlayer, true, 1, -300, true, 1300, 1000, "lblBankAccount",
         "Funds = $1300", {}},
        {"one player, the computer pays", GameType::OnePlayer, true, 2, 450, true, 1000, 550, "lblPlayer2Funds",
         "Opp's Funds = $550", {}},
        {"slave pays its own", GameType::Network, false, 2, 450, true, 1000, 550, "lblBankAccount",
         "Funds = $550", {"32550;6~9;"}},
        {"master pays its own", GameType::Network, true, 1, 450, true, 550, 1000, "lblBankAccount",
         "Funds = $550", {"32550;6~9;"}},
        {"master takes from the slave", GameType::Network, true, 2, 300, false, 1000, 700, "lblPlayer2Funds",
         "Opponent's Funds = $700", {"33700;6~9;"}},
        {"slave takes from the master", GameType::Network, false, 1, 300, false, 700, 1000, "lblPlayer2Funds",
         "Opponent's Funds = $700", {"33700;6~9;"}},
        {"a balance may go negative", GameType::Network, true, 1, 1150, true, -150, 1000, "lblBankAccount",
         "Funds = $-150", {"32-150;6~9;"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        gbytGameType = r.gameType;
        gbolIsMaster = r.master;
        glngPlayer1BankAccount = 1000;
        glngPlayer2BankAccount = 1000;
        // A fresh desk and message record for each row mean that each holds only that row's label
        // and messages.
        RecordingDesk desk;
        SentMessages sent;
        AdjustMoneyP(r.player, r.amount, r.ownSide);
        EXPECT_EQ(glngPlayer1BankAccount, r.player1After);
        EXPECT_EQ(glngPlayer2BankAccount, r.player2After);
        // Exactly one label changes per call. Which one depends on whether the account is the
        // caller's own side, and the wording depends on the game type.
        EXPECT_EQ(desk.labels, (std::map<std::string, std::string>{{r.control, r.label}}));
        EXPECT_EQ(sent.texts, r.sent);
    }
    // Restores the master flag so that later tests start as player 1.
    gbolIsMaster = true;
}

TEST(Money, OverflowingAccountIsLoggedAndKept)
{
    const NewLogLines logged;
    gbytGameType = GameType::OnePlayer;
    // Taking 10 from INT32_MIN + 5 would go below the int32 range.
    glngPlayer1BankAccount = INT32_MIN + 5;
    RecordingDesk desk;
    AdjustMoneyP(1, 10, true);
    EXPECT_EQ(glngPlayer1BankAccount, INT32_MIN + 5);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_NE(logged()[0].find("~AdjustMoneyP~Overflow~"), std::string::npos);
    AdjustMoneyP(3, 10, true);
    // The overflowing call still wrote one label, and player 3 adds no other.
    EXPECT_EQ(desk.labels.size(), 1u) << "another player value changes nothing outside a network game";
}

TEST(Money, EfficiencyAndIncome)
{
    World w = twoCapitalsWorld();
    const int32_t green = glngGreenCapital;
    const int32_t red = glngRedCapital;
    const int32_t other = w.city(Own::Green, 10, 10);
    w.city(Own::Neutral, 12, 12);
    const uint8_t expected[21] = {47, 50, 52, 55, 57, 60, 63, 65, 68, 71, 73, 76, 78, 81, 84, 86, 89, 92, 94, 97, 100};
    // Strength 0 gives 47 and strength 20 gives 100, rising by about 2.65 per point.
    for (int16_t str = 0; str <= 20; ++str) {
        piece(green).Str = str;
        EXPECT_EQ(GetEcoEffF(green), expected[str]) << "strength " << str;
    }
    piece(green).Val = 850;
    piece(other).Val = 150;
    piece(green).Str = 10;
    // The cities are worth 850 + 150 = 1000, and 73 percent of that is 730.
    EXPECT_EQ(GetIncomeF(1), 730) << "a capital at strength 10 gives 73 percent of 1000";
    piece(green).Str = 20;
    EXPECT_EQ(GetIncomeF(1), 1000);
    EXPECT_EQ(GetIncomeF(2), 500);
    EXPECT_EQ(GetIncomeF(3), 0) << "neutral cities earn nothing";
    piece(red).Alv = false;
    // A dead capital takes that player's income to 0.
    EXPECT_EQ(GetIncomeF(2), 0);

    piece(red).Alv = true;
    piece(red).Str = 10;
    RecordingDesk desk;
    CosmeticAdjustIncomeBarsP();
    EXPECT_FLOAT_EQ(desk.barMax[1], 1650.0f) << "every live city, neutral ones too";
    EXPECT_FLOAT_EQ(desk.barMax[2], 1650.0f);
    EXPECT_FLOAT_EQ(desk.barValue[1], 1000.0f);
    // Red's capital at strength 10 gives 73 percent of 500, which is 365.
    EXPECT_FLOAT_EQ(desk.barValue[2], 365.0f);
}

TEST(Money, OilGauge)
{
    const struct {
        const char* name;
        int artillery;
        int16_t rigOil;
        const char* text;
        int32_t freeWidth;
    } rows[] = {
        {"3 of 8: five eighths", 2, 3, "Oil Status = 3/8", 1162},
        {"all used", 4, 0, "Oil Status = 5/5", 1},
        {"more than available", 6, 0, "Oil Status = 7/5", 1},
    };
    // The gauge is 1860 twips wide. The free part sits at widths[1] and the used part starts 120 +
    // free twips from the left.
    for (const auto& r : rows) {
        // Free width for 3 of 8: 1860 * 5 / 8 = 1162.5, cut to 1162.
        SCOPED_TRACE(r.name);
        World w = twoCapitalsWorld();
        for (int i = 0; i < r.artillery; ++i)
            w.unit(Typ::Artillery, Own::Green, 4, 4);
        w.unit(Typ::Artillery, Own::Red, 24, 24);
        if (r.rigOil > 0)
            piece(w.unit(Typ::OilRig, Own::Green, 5, 5)).Val = r.rigOil;
        RecordingDesk desk;
        CosmeticAdjustOilStatusP();
        EXPECT_EQ(desk.labels["lblOil"], r.text);
        // When all the oil is used or exceeded, the free part is held at 1 twip, not 0 or below.
        EXPECT_EQ(desk.widths[1], r.freeWidth);
        EXPECT_EQ(desk.lefts[2], 120 + r.freeWidth);
        EXPECT_EQ(desk.widths[2], 1860 - r.freeWidth);
    }
    World empty(30, 30);
    RecordingDesk desk;
    // A map with no units gives the whole width to the free part.
    CosmeticAdjustOilStatusP();
    EXPECT_EQ(desk.widths[1], 1860) << "no oil used";
    EXPECT_EQ(desk.widths[2], 0);
}

TEST(Money, ComputerPriceFactor)
{
    const std::pair<uint8_t, float> rows[] = {{0, 0.0f},  {1, 2.5f},  {2, 2.0f}, {3, 1.5f},  {4, 1.15f}, {5, 1.0f},
                                              {6, 0.9f},  {7, 0.85f}, {8, 0.8f}, {9, 0.75f}, {10, 0.7f}, {11, 0.0f}};
    for (const auto& [skill, factor] : rows)
        EXPECT_EQ(CpuCostMultiplierF(skill), factor) << "skill " << int(skill);
}

} // namespace
