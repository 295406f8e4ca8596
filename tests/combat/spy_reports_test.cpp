/*
 * Tests the spy code: money stolen as a percent of the enemy capital's income, spy reports shown
 * in a modal report window, and the theft messages sent between networked machines. Each fixture
 * gives Red's capital an income of 150 and both players 1000. The report text and caption are
 * captured by a scripted modal handler while a check runs. The robbed side's message carries the
 * amount and the percent, and a roll on that side decides whether the percent is named; malformed
 * messages are dropped and logged.
 */
#include "combat/spy.h"

#include "display/frm_report.h"
#include "display/map_display.h"
#include "model/money.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "network/data_in.h"
#include "platform/random.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/turn_state.h"
#include "../network/two_machines.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Green's capital 901 at (3, 3), Red's 902 at (25, 25) with income 150.
class Spies : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.start();
        // Tests compare exact amounts and info-bar text, so the income, both accounts and the bar
        // are reset each time.
        piece(902).Val = 150;
        glngPlayer1BankAccount = 1000;
        glngPlayer2BankAccount = 1000;
        infoBarText.clear();
    }

    // The report the next check shows, read from the report window.
    std::string reportOf(std::function<void()> check, std::string* caption = nullptr)
    {
        std::string text;
        // The handler must be in place before the check runs, because the report window is modal.
        // Returning 0 closes it.
        prompts.expectModal("frmReport", [&](QDialog& form) {
            text = form.findChild<QPlainTextEdit*>("txtReport")->toPlainText().toStdString();
            if (caption)
                *caption = form.windowTitle().toStdString();
            return 0;
        });
        check();
        return text;
    }

    World world = twoCapitalsWorld();
    ScriptedPrompts prompts;
};

TEST_F(Spies, TwelvePercentOfAHundredAndFiftyIsEighteenDollars)
{
    const int32_t spy = world.unit(Typ::Spy, Own::Green, 23, 23);
    // The seeded roll plus 4 gives the percent: 8 makes 12%, and 12% of 150 is $18, giving
    // accounts of 1018 and 982.
    seedForNextRoll(16, 12 - 4);
    SpyReportsStealMoneyP(1, spy, 902);
    EXPECT_EQ(glngPlayer1BankAccount, 1018);
    EXPECT_EQ(glngPlayer2BankAccount, 982);
    EXPECT_EQ(infoBarText, "Your Spy stole $18 (12%) from your enemy.\r\n");
}

TEST_F(Spies, ABombedCityYieldsNothingButIsStillAnnounced)
{
    const int32_t spy = world.unit(Typ::Spy, Own::Green, 23, 23);
    // With no income, 5% yields $0, yet the theft is still announced.
    piece(902).Val = 0;
    seedForNextRoll(16, 5 - 4);
    SpyReportsStealMoneyP(1, spy, 902);
    EXPECT_EQ(glngPlayer1BankAccount, 1000);
    EXPECT_EQ(infoBarText, "Your Spy stole $0 (5%) from your enemy.\r\n");
}

TEST_F(Spies, ARichCityIsRobbedWithoutOverflow)
{
    // 20 percent of 30000 passes 16 bits before the division.
    const int32_t spy = world.unit(Typ::Spy, Own::Green, 23, 23);
    // 20% of 30000 is 6000, but 30000 × 20 = 600000 passes 65535 before dividing. The accounts
    // become 7000 and -5000, so a negative balance is allowed.
    piece(902).Val = 30000;
    seedForNextRoll(16, 20 - 4);
    const NewLogLines logged;
    SpyReportsStealMoneyP(1, spy, 902);
    EXPECT_EQ(glngPlayer1BankAccount, 7000);
    EXPECT_EQ(glngPlayer2BankAccount, -5000);
    EXPECT_TRUE(logged().empty());
}

TEST_F(Spies, OneReportFromTheLowerIndexAndATheftForEverySpy)
{
    const int32_t first = world.unit(Typ::Spy, Own::Green, 23, 23);
    world.unit(Typ::Spy, Own::Green, 27, 27);
    // The roll out of 26 lands on the Spy type, so the report is about the enemy's spies.
    seedForNextRoll(26, Typ::Spy);
    std::string caption;
    const std::string report = reportOf([] { SpyReportsCheckForP(1); }, &caption);
    EXPECT_EQ(caption, "  Spy Report");
    EXPECT_EQ(report, "\nThe following report is from Spy-" + std::to_string(first) +
                          "\n--------------------------------------------\n\n"
                          "I have information about our enemy's Spy units.\n\n"
                          "I have discovered that our enemy has 0 Spy units.");
    EXPECT_TRUE(prompts.allAnswered());
    // Two lines in the info bar mean two thefts, one for each spy.
    EXPECT_EQ(std::count(infoBarText.begin(), infoBarText.end(), '\n'), 2) << infoBarText;
    // Later draws are not seeded, so only a gain is checked, not its size.
    EXPECT_GT(glngPlayer1BankAccount, 1000);
}

TEST_F(Spies, TheReportNamesTheHighestIndexedPieceOfItsKind)
{
    world.unit(Typ::Spy, Own::Green, 23, 23);
    // Two Red Heavy Tanks; the report gives the position of the one created later, at row 21
    // column 26.
    world.unit(Typ::HeavyTank, Own::Red, 20, 24);
    world.unit(Typ::HeavyTank, Own::Red, 21, 26);
    seedForNextRoll(26, Typ::HeavyTank);
    // 903 is the spy, the first unit made after the two capitals.
    const std::string report = reportOf([] { SpyReportsDisplayP(1, 903); });
    EXPECT_TRUE(report.ends_with("I have discovered that our enemy has 2 Heavy Tank units.\n\n"
                                 "One of thoes units is located at row 21 column 26."))
        << report;
}

TEST_F(Spies, AnOilRigReportCountsTheOilConsumersAndTheOilLimit)
{
    world.unit(Typ::Spy, Own::Green, 23, 23);
    const int32_t rig = world.unit(Typ::OilRig, Own::Red, 1, 1);
    piece(rig).Val = 12;
    world.unit(Typ::Artillery, Own::Red, 20, 20);
    world.unit(Typ::Destroyer, Own::Red, 29, 29);
    // Only the Red Artillery and the Red Destroyer count, which makes 2 oil consumers.
    world.unit(Typ::Infantry, Own::Red, 20, 21); // burns no oil
    world.unit(Typ::Artillery, Own::Green, 20, 22); // the player's own
    seedForNextRoll(26, Typ::OilRig);
    const std::string report = reportOf([] { SpyReportsDisplayP(1, 903); });
    EXPECT_TRUE(report.ends_with("I have discovered that our enemy has 1 Oil Rig units.\n\n"
                                 "One of thoes units is located at row 1 column 1.\n\n"
                                 "Our enemy has 2 oil consuming units and his oil limit is 17."))
        << report;
}

TEST_F(Spies, SpiesThatCannotLookAroundDoNothing)
{
    struct Case {
        const char* name;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"next to a neutral city only", [this] {
             world.city(Own::Neutral, 10, 10);
             world.unit(Typ::Spy, Own::Green, 11, 11);
         }},
        {"inside a transport", [this] {
             const int32_t transport = world.unit(Typ::Transport, Own::Green, 24, 29);
             const int32_t spy = world.unit(Typ::Spy, Own::Green, 24, 29);
             // These cargo strings put the spy aboard the transport.
             piece(transport).Cry = "A" + std::string("00") + std::to_string(spy);
             piece(spy).Cry = "B";
         }},
        {"in its own city next to the enemy", [this] {
             world.city(Own::Green, 24, 27);
             world.unit(Typ::Spy, Own::Green, 24, 27);
         }},
        {"too far away", [this] { world.unit(Typ::Spy, Own::Green, 22, 22); }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world and a rerun of SetUp, so accounts and the info bar start
        // over.
        World fresh = twoCapitalsWorld();
        world = fresh;
        SetUp();
        c.place();
        SpyReportsCheckForP(1);
        EXPECT_EQ(glngPlayer1BankAccount, 1000) << c.name;
        EXPECT_EQ(infoBarText, "") << c.name;
    }
    // No report window is opened in any case.
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(Spies, TheTheftTravelsAndIsAnnouncedOnTheRobbedSide)
{
    const int32_t spy = world.unit(Typ::Spy, Own::Green, 23, 23);
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    seedForNextRoll(16, 12 - 4);
    SpyReportsStealMoneyP(1, spy, 902);
    // Three texts: code 32 with player 1's new account, code 33 with player 2's, and code 65 with
    // the amount padded to three digits and the percent to two.
    EXPECT_EQ(link.texts, (std::vector<std::string>{"32" "1018" ";6~9;", "33" "982" ";6~9;",
                                                    "65" "018" "12" ";6~9;"}));
    EXPECT_EQ(link.other().player1Account, 1018);
    EXPECT_EQ(link.other().player2Account, 982);
    // The seeded draws decide the robbed side's roll too: above 15, no percent.
    EXPECT_EQ(link.otherInfoBar, "$18 was just stolen from  your bank account.\r\n");
}

TEST_F(Spies, TheRobbedSideNamesThePercentOnlySometimes)
{
    // The theft comes from the side to move.
    gbytWhosTurn = gbolIsMaster ? Own::Red : Own::Green;
    // A roll of 15 names the percent and 16 does not. The double space in the second text is part
    // of the expected wording.
    seedForNextRoll(100, 15);
    DataInP("65" "018" "12");
    EXPECT_EQ(infoBarText, "$18 (12%) was just stolen from your bank account.\r\n");
    infoBarText.clear();
    seedForNextRoll(100, 16);
    DataInP("65" "018" "12");
    EXPECT_EQ(infoBarText, "$18 was just stolen from  your bank account.\r\n");
}

TEST_F(Spies, AboutFifteenOfAHundredTheftReportsNameThePercent)
{
    gbytWhosTurn = gbolIsMaster ? Own::Red : Own::Green;
    // A fixed seed over 100 reports; the accepted band of 8 to 24 surrounds the expected count of
    // about 15.
    seedRandom(28);
    int named = 0;
    for (int report = 0; report < 100; ++report) {
        infoBarText.clear();
        DataInP("65" "018" "12");
        named += infoBarText == "$18 (12%) was just stolen from your bank account.\r\n" ? 1 : 0;
    }
    EXPECT_GE(named, 8);
    EXPECT_LE(named, 24);
}

TEST_F(Spies, TheAmountFieldIsClampedNeverWidened)
{
    // 6000 is clamped to 999, not widened to four digits; 18 pads to 018 and 5 to 05.
    EXPECT_EQ(theftMessage(6000, 20), "65" "999" "20" ";6~9;");
    EXPECT_EQ(theftMessage(18, 5), "65" "018" "05" ";6~9;");
}

TEST_F(Spies, ABadTheftMessageIsDroppedWhole)
{
    // A percent of 30, a missing percent, a non-digit amount and a three-digit percent: each is
    // dropped with no info-bar text and exactly one log line.
    for (const char* text : {"65" "018" "30", "65" "018", "65" "01a" "12", "65" "018" "120"}) {
        const NewLogLines logged;
        DataInP(text);
        EXPECT_EQ(infoBarText, "") << text;
        EXPECT_EQ(logged().size(), 1u) << text;
    }
}

} // namespace
