// The map checks: each failing rule appends its block, a passing map reads
// "No errors were found.", Tools > Check For Errors shows the report.

#include "display/frm_report.h"
#include "mapmaker/map_maker_fixture.h"
#include "support/map_window.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

const std::string kHeader = "The following errors were found:\r\n--------------------------------\r\n";

// Wraps mapCheckReport so each test can compare the report text and also check the pass flag that
// the call returns through its out parameter.
class MapChecks : public MapMakerTest {
public:
    std::string report()
    {
        bool passed = false;
        std::string text = mapCheckReport(passed);
        lastPassed = passed;
        return text;
    }
    // Holds the flag from the latest report() call only, and stays false until report() has run
    // once.
    bool lastPassed = false;
};

// A blank 30 by 30 map fails three rules at once. The expected text uses bare newlines where
// kHeader uses \r\n, because it is read back from the form's text box.
TEST_F(MapChecks, FreshMapReportsCapitalsWaterOilAndCities)
{
    start(30, 30);
    std::string shown;
    std::string caption;
    // Captures the form's caption and text, then returns 0 so the modal report closes and the menu
    // action can finish.
    boxes.expectModal("frmReport", [&](QDialog& form) {
        caption = form.windowTitle().toStdString();
        shown = static_cast<frmReport&>(form).txtReport->toPlainText().toStdString();
        return 0;
    });
    window->mnuToolsCheckForErrors->trigger();
    EXPECT_EQ(caption, "  Map Error Summary");
    EXPECT_EQ(shown, "The following errors were found:\n--------------------------------\n\n"
                     "No Capitals Have Been Created.\n\n"
                     "Current # of Water Oil Fields = 0\nMinimum # of Water Oil Fields Required  = 3\n\n"
                     "Current # of Cities = 0\nMinimum Required  = 6");
    // The checks disable the menus while they run, so this confirms they are enabled again once
    // the report has closed.
    EXPECT_TRUE(window->mnuTools->menuAction()->isEnabled()) << "the menus are back after the checks";
    EXPECT_FALSE(MapMakerReportsCheckForErrorsF(false));
}

TEST_F(MapChecks, PassingMapHasNoErrors)
{
    // A 30-column map with the red capital on row 20 passes every rule; the same map with row 14
    // fails only the capital distance rule.
    buildMap(30, 20);
    EXPECT_EQ(report(), "No errors were found.");
    EXPECT_TRUE(lastPassed);
    EXPECT_TRUE(MapMakerReportsCheckForErrorsF(false));
}

TEST_F(MapChecks, CapitalsTooCloseFailRuleFiveOnly)
{
    // At 30 and at 31 columns the capitals measure 11 apart against a minimum of 15. The blank
    // line pairs after the header come before that single block.
    for (int16_t columns : {30, 31}) {
        SCOPED_TRACE(columns);
        buildMap(columns, 14);
        EXPECT_EQ(report(), kHeader + "\r\n\r\nYou placed the capitals to close to each other.\r\n"
                                      "Current Distance = 11\r\nMinimum Distance = 15");
        EXPECT_FALSE(lastPassed);
    }
}

TEST_F(MapChecks, MinimumsFollowCitiesAndColumns)
{
    // Each row sets a city count directly on a fresh square map. Water oil minimums rise from 3 to
    // 5 as cities go from 14 to 25. The city minimum is 6 at 30 or 31 columns and 10 at 50.
    const struct {
        int16_t columns;
        uint8_t cities;
        const char* waterOil;
        const char* cityMinimum;
    } rows[] = {
        {30, 14, "Minimum # of Water Oil Fields Required  = 3", "Minimum Required  = 6"},
        {30, 20, "Minimum # of Water Oil Fields Required  = 4", "Minimum Required  = 6"},
        {31, 25, "Minimum # of Water Oil Fields Required  = 5", "Minimum Required  = 6"},
        {50, 0, "Minimum # of Water Oil Fields Required  = 3", "Minimum Required  = 10"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.cities));
        start(r.columns, r.columns);
        gbytTotNumOfCities = r.cities;
        const std::string text = report();
        EXPECT_NE(text.find(r.waterOil), std::string::npos) << text;
        EXPECT_NE(text.find(r.cityMinimum), std::string::npos) << text;
        EXPECT_NE(text.find("Minimum Oil Required  = " + std::to_string(3 * r.cities)), r.cities == 0)
            << "0 oil is enough for no cities";
    }
}

TEST_F(MapChecks, LandOilCountsThreeSquaresAwayDiagonally)
{
    // The green land oil is cleared and one oil square is put diagonally 3 + away from the origin.
    // At 3 the rule is met; at 4 the missing-oil block appears.
    for (int16_t away : {3, 4}) {
        SCOPED_TRACE(away);
        buildMap(30, 20);
        paint(Typ::Clear, 5, 5, 5, 5); // Green's land oil gone
        paint(Typ::Clear, 9, 9, 12, 12);
        paint(Typ::LandOil, 3 + away, 3 + away, 3 + away, 3 + away);
        const std::string text = report();
        const bool missing =
            text.find("There must be a LAND oil field with in 3 spaces of the green capital.") != std::string::npos;
        EXPECT_EQ(missing, away == 4) << text;
    }
}

TEST_F(MapChecks, UnreachableLandOilFailsTheLandPath)
{
    buildMap(30, 20);
    // The water rectangle surrounds the new oil square at (5,5), so the oil is near the capital
    // but no land path reaches it.
    paint(Typ::Water, 4, 3, 8, 8);
    paint(Typ::LandOil, 5, 5, 5, 5); // an oil island two squares from the capital
    EXPECT_EQ(report(), kHeader + "\r\n\r\nA LAND path was not found from the green capital to the starting land "
                                  "oil field.  Create a land path to this.");
}

// The water test lets events run while it flashes the info bar: a press or
// a menu in that moment waits, so the report tells of the map it checked.
TEST_F(MapChecks, PressesAndMenusWaitWhileTheWaterTestRuns)
{
    buildMap(30, 20);
    bool ranDuringTheChecks = false;
    // The zero timer fires while the water test is processing events. It records that the checks
    // were busy, sees both menus disabled, and tries a fill, a press and a capital delete in that
    // moment.
    QTimer::singleShot(0, window.get(), [&] {
        ranDuringTheChecks = gbolIsMapCheckBusy;
        EXPECT_FALSE(window->mnuTools->menuAction()->isEnabled());
        EXPECT_FALSE(window->mnuMapMakerFile->menuAction()->isEnabled());
        window->mnuToolsFillToWater->trigger();
        window->imgMapMaker_MouseDown(4, 1, 0, 0, 0);
        press(4, 4);
        window->imgMapMaker_MouseDown(10, 1, 0, 0, 0);
        pressPiece(glngRedCapital);
    });
    // The checks still pass, and the red capital and square (4,4) are unchanged. So none of the
    // actions tried during the checks touched the map being checked.
    EXPECT_TRUE(MapMakerReportsCheckForErrorsF(false));
    EXPECT_TRUE(ranDuringTheChecks);
    EXPECT_NE(glngRedCapital, 0) << "the delete waited";
    EXPECT_EQ(piece(at(4, 4)).Typ, Typ::Clear) << "the fill and the press waited";
    EXPECT_TRUE(window->mnuTools->menuAction()->isEnabled());
    EXPECT_TRUE(window->mnuMapMakerFile->menuAction()->isEnabled());
}

// The water test puts its notice on the info bar; once the checks are over
// the bar tells how they ended, whoever ran them, and before the report
// opens.
TEST_F(MapChecks, TheInfoBarShowsTheEndOfTheChecks)
{
    const struct {
        const char* name;
        int16_t redRow;
        bool fromTheMenu;
        const char* shown;
    } rows[] = {
        {"a map that passes", 20, false, "No errors were found."},
        {"capitals too close", 14, false, "This map has errors and cannot be saved."},
        {"Check For Errors", 14, true, "This map has errors and cannot be saved."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        buildMap(30, row.redRow);
        if (row.fromTheMenu) {
            QString underTheReport;
            // Reads the info bar while the report form is open, which shows the end message was
            // set before the form appeared.
            boxes.expectModal("frmReport", [&](QDialog&) {
                underTheReport = infoBarShown(*window);
                return 0;
            });
            window->mnuToolsCheckForErrors->trigger();
            EXPECT_EQ(underTheReport.toStdString(), row.shown);
        } else {
            MapMakerReportsCheckForErrorsF(false);
        }
        EXPECT_EQ(infoBarShown(*window).toStdString(), row.shown);
    }
}

TEST_F(MapChecks, OnlyRedsCapitalSkipsThePairRules)
{
    buildMap(30, 20);
    // Mode 10 with a press on the green capital removes it, leaving only Red's capital for the
    // checks.
    window->imgMapMaker_MouseDown(10, 1, 0, 0, 0);
    pressPiece(glngGreenCapital);
    const std::string text = report();
    // rfind with position 0 tests that the text starts with the header and the missing-green
    // block. The water path and distance blocks need both capitals, so they must be absent.
    EXPECT_EQ(text.rfind(kHeader + "\r\nNo Green Capital Was Created.", 0), 0u) << text;
    EXPECT_EQ(text.find("water path"), std::string::npos);
    EXPECT_EQ(text.find("Distance"), std::string::npos);
}

} // namespace
