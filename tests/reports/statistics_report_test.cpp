// The statistics report: its text row by row, the scores it leaves behind,
// the oil status the gauge draws from, and the window it fills.

#include "report_fixture.h"

#include "model/money.h"
#include "model/piece_life.h"
#include "reports/report_window.h"
#include "reports/statistics_report.h"
#include "support/scripted_prompts.h"

namespace {

class StatisticsReport : public ReportTest {};

// The 20 rows for the fixture world against the computer: a numeric skill level, no opponent score
// line, and this side's 3 hits listed first.
const std::vector<std::string> kAgainstComputer = {
    "Map Size: 30 x 30",
    "Economic Balancing is OFF",
    "Land Density: Medium",
    "City Density: High",
    "",
    "Skill Level: 7",
    "Turn Number: 10",
    "Curnt Score: 499802",
    "",
    "Your Economic Efficiency = 100%",
    "Enemy's Economic Efficiency = 100%",
    "",
    "Oil Status: You have 1 oil consuming units.",
    "Oil  Limit: Your oil capacity is 5 units.",
    "City Count: You have 1 of 2 cities.",
    "Income Amt: Your current income is $500.",
    "City  $Amt: Your cities  are worth $500.",
    "",
    "# Of Times You Hit Your Opponent = 3",
    "# Of Times Your Opponent Hit You = 2",
};

TEST_F(StatisticsReport, AgainstTheComputerTheTextHasNoOpponentScore)
{
    // Preset so the test can show that a game against the computer leaves the opponent score
    // untouched.
    glngOpponentScore = 1234;
    // False fills the report window without showing it.
    ReportsStatisticsP(false);
    EXPECT_EQ(windowTitle(), "  Statistics Report");
    EXPECT_EQ(windowText(), joined(kAgainstComputer));
    EXPECT_EQ(glngYourScore, 499802);
    EXPECT_EQ(glngOpponentScore, 1234) << "not written against the computer";
    EXPECT_FALSE(frmReportForm().isVisible()) << "filled, not shown";
}

TEST_F(StatisticsReport, OnTheSlaveBothScoresAndPlayerTwosHitsComeFirst)
{
    beSlave();
    piece(glngGreenCapital).Str = 10; // Green's efficiency 73 %
    gintOpponentUnitStats[Typ::Battleship].Lost = 1;
    ReportsStatisticsP(false);
    // Green's score is built from the same inputs the report uses: a 30 x 30 map, day 10, 73 %
    // efficiency, player 1's income and its loss of one Battleship.
    const int32_t greenScore = sideScore({30, 30, 10, 73, GetIncomeF(1), &gintOpponentUnitStats});
    EXPECT_EQ(glngYourScore, 499802);
    EXPECT_EQ(glngOpponentScore, greenScore);
    EXPECT_EQ(windowText(), joined({
                                "Map Size: 30 x 30",
                                "Economic Balancing is OFF",
                                "Land Density: Medium",
                                "City Density: High",
                                "",
                                "Skill Level: N/A",
                                "Turn Number: 10",
                                "Curnt Score: 499802",
                                "Oppnt Score: " + std::to_string(greenScore),
                                "",
                                "Your Economic Efficiency = 100%",
                                "Enemy's Economic Efficiency = 73%",
                                "",
                                "Oil Status: You have 1 oil consuming units.",
                                "Oil  Limit: Your oil capacity is 5 units.",
                                "City Count: You have 1 of 2 cities.",
                                "Income Amt: Your current income is $500.",
                                "City  $Amt: Your cities  are worth $500.",
                                "",
                                "# Of Times You Hit Your Opponent = 2",
                                "# Of Times Your Opponent Hit You = 3",
                            }));
}

TEST_F(StatisticsReport, GameFromAMapNamesItsAuthorAndOddDensitiesLeaveTheirRowsOut)
{
    gbolPlayAMapChosen = true;
    gstrMapAuthor = "Mia";
    // Out-of-range land density 7 and city density 0 each leave their row out, so rows 2 and 3 are
    // erased and the two map lines are added at the top.
    gbytLandDensity = 7;
    gbytCityDensity = 0;
    ReportsStatisticsP(false);
    std::vector<std::string> expected = kAgainstComputer;
    expected.erase(expected.begin() + 2, expected.begin() + 4);
    expected.insert(expected.begin(), {"This Game Was Started From A Player Made Map", "Original Map Created By: Mia"});
    EXPECT_EQ(windowText(), joined(expected));
}

TEST_F(StatisticsReport, EveryDensityHasItsWords)
{
    const char* const land[] = {"Xtra Low", "Low", "Medium", "High", "Random", "Man Made"};
    for (uint8_t d = 0; d <= 5; ++d) {
        gbytLandDensity = d;
        gbytCityDensity = d;
        ReportsStatisticsP(false);
        const std::string text = windowText();
        // The CR LF on both sides keeps "Low" from matching inside "Xtra Low".
        EXPECT_NE(text.find(std::string("\r\nLand Density: ") + land[d] + "\r\n"), std::string::npos) << int(d);
        // City density 0 has no row at all, while land density 0 shows "Xtra Low".
        EXPECT_EQ(text.find("City Density: ") != std::string::npos, d >= 1) << int(d);
        if (d >= 1) {
            EXPECT_NE(text.find(std::string("\r\nCity Density: ") + land[d] + "\r\n"), std::string::npos) << int(d);
        }
    }
}

TEST_F(StatisticsReport, OilCountsTheLiveOilUsersAndEachRigsValue)
{
    ReportsStatisticsP(false);
    EXPECT_EQ(gintOilUsed, 1) << "the capital alone";
    EXPECT_EQ(gintOilAvailable, 5);

    const int32_t rig = w.unit(Typ::OilRig, Own::Green, 5, 5);
    piece(rig).Val = 7;
    const int32_t rig2 = w.unit(Typ::OilRig, Own::Green, 6, 5);
    piece(rig2).Val = 4;
    w.unit(Typ::Infantry, Own::Green, 5, 6);      // no oil
    w.unit(Typ::TacticalMissile, Own::Green, 5, 7); // no oil
    w.unit(Typ::Artillery, Own::Green, 5, 8);
    w.unit(Typ::Battleship, Own::Green, 1, 1);
    w.unit(Typ::Destroyer, Own::Red, 1, 2);       // the other side's
    const int32_t dead = w.unit(Typ::HeavyTank, Own::Green, 5, 9);
    AssignDeadValuesP(dead);
    ReportsStatisticsP(false);
    // Used: the capital, the Artillery and the Battleship. The Infantry, the missile, Red's
    // Destroyer and the dead Heavy Tank are left out.
    EXPECT_EQ(gintOilUsed, 3);
    // Available: the base 5 plus the rigs' values of 7 and 4, which gives 16.
    EXPECT_EQ(gintOilAvailable, 16);
}

TEST_F(StatisticsReport, LostGameAgainstTheComputerScoresItsEconomyAlone)
{
    gbolLocalSideLost = true;
    gintMyUnitStats[Typ::Battleship].Lost = 3;
    gintDayNumber = 80;
    ReportsStatisticsP(false);
    // 500 is the economy term alone (100 % of $500); day 80 and the three lost Battleships have no
    // effect.
    EXPECT_EQ(glngYourScore, 500);
}

TEST_F(StatisticsReport, ALostNetworkGameKeepsTheWholeFormula)
{
    beSlave();
    gbolLocalSideLost = true;
    ReportsStatisticsP(false);
    // Same as the unlost score: in a network game, losing the game does not cut the formula down.
    EXPECT_EQ(glngYourScore, 499802);
}

TEST_F(StatisticsReport, ReplacesAnotherReportInTheWindowAndKeepsItOpen)
{
    frmReport& form = frmReportForm();
    form.setWindowTitle(QStringLiteral("  Units Report"));
    form.show();
    ReportsStatisticsP(false);
    EXPECT_EQ(windowTitle(), "  Statistics Report");
    // The window that was already shown stays open while its caption and text are replaced.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(StatisticsReport, ShownModelessOrModal)
{
    ReportsStatisticsP(true, ReportMode::Modeless);
    EXPECT_TRUE(frmReportForm().isVisible());
    // Closed so that the modal call below starts with the window hidden.
    frmReportForm().close();

    ScriptedPrompts prompts;
    std::string shownText;
    // The scripted prompt captures the text when the modal dialog opens and answers 0, so the call
    // returns without a user.
    prompts.expectModal("frmReport", [&](QDialog&) {
        shownText = windowText();
        return 0;
    });
    ReportsStatisticsP(true, ReportMode::Modal);
    EXPECT_EQ(shownText, joined(kAgainstComputer));
}

} // namespace
