// The Units and Sleeping Units reports: fixed headers, number columns, the
// local side only, and the window they fill and show.

#include "report_fixture.h"

#include "model/containers.h"
#include "model/names.h"
#include "model/piece_life.h"
#include "reports/report_window.h"
#include "reports/units_reports.h"

namespace {

// An empty subclass, so these tests run on ReportTest's set-up under the suite name UnitsReports.
class UnitsReports : public ReportTest {};

// Splits only on "\r\n", and always pushes the text after the last break. Text that ends with a
// break therefore gives a last empty string, which the test at the end relies on, and empty text
// gives one empty line. A lone "\n" stays inside a line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// Returns the first line that begins with the label and a space; rfind from position 0 is a prefix
// test. If no line matches, it returns an empty string, so a missing row shows up as a failed
// comparison rather than a crash.
std::string rowOf(const std::vector<std::string>& lines, const std::string& label)
{
    for (const std::string& line : lines)
        if (line.rfind(label + " ", 0) == 0)
            return line;
    return {};
}

TEST_F(UnitsReports, HeaderAndTheRowOfThreeBoughtTwoHeldOneLost)
{
    // Traced into the row: Purchased 3; Have 2, since the third Green infantry is made dead and
    // the Red one is not counted; Lost 1; Killed 0. The killed count is the middle field here but
    // is shown in the last column.
    gintMyUnitStats[Typ::Infantry] = {3, 0, 1}; // bought, killed, lost
    w.unit(Typ::Infantry, Own::Green, 5, 5);
    w.unit(Typ::Infantry, Own::Green, 5, 6);
    AssignDeadValuesP(w.unit(Typ::Infantry, Own::Green, 5, 7));
    w.unit(Typ::Infantry, Own::Red, 20, 20);
    const std::vector<std::string> lines = linesOf(unitsReportText());
    EXPECT_EQ(lines[0], "Unit          You       You    You     You");
    // The two header lines differ in length and carry no trailing spaces, so a padded header would
    // fail these size checks.
    EXPECT_EQ(lines[0].size(), 42u);
    EXPECT_EQ(lines[1], "Type       Purchased    Have   Lost   Killed");
    EXPECT_EQ(lines[1].size(), 44u);
    EXPECT_EQ(lines[2], std::string(45, '-'));
    EXPECT_EQ(lines[3], "Infantry       3         2      1       0");
    const std::string row = lines[3];
    // Each digit's position pins its column: 15, 25, 32 and 40.
    EXPECT_EQ(row.find('3'), 15u);
    EXPECT_EQ(row.find('2'), 25u);
    EXPECT_EQ(row.find('1'), 32u);
    EXPECT_EQ(row.find('0'), 40u);
}

TEST_F(UnitsReports, TwentySixRowsInFourGroupsWithOneEmptyLineBetween)
{
    const std::vector<std::string> lines = linesOf(unitsReportText());
    // 3 header lines, 26 unit rows and 3 blank separators. No line follows the last row, because
    // the text has no final break.
    ASSERT_EQ(lines.size(), 3u + 26u + 3u);
    const std::vector<size_t> empty = {9, 17, 27};
    for (size_t i = 3; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].empty(), std::find(empty.begin(), empty.end(), i) != empty.end()) << i;
    EXPECT_EQ(rowOf(lines, "Heavy Tank").substr(0, 15), "Heavy Tank     ");
    EXPECT_EQ(lines[10].substr(0, 15), "Fighter        ");
    EXPECT_EQ(lines[18].substr(0, 15), "Destroyer      ");
    EXPECT_EQ(lines[28].substr(0, 15), "City           ");
    EXPECT_EQ(lines.back(), "Patriot        0         0      0       0");
    EXPECT_EQ(rowOf(lines, "Invasion Craft"), "Invasion Craft 0         0      0       0");
    EXPECT_EQ(rowOf(lines, "City"), "City           0         1      0       0") << "the capital is held";
}

TEST_F(UnitsReports, TheSlaveShowsSideTwo)
{
    // After beSlave the local side is Red. The row still reads purchased 4, lost 1 and killed 2
    // from gintMyUnitStats, but Have counts only the one Red destroyer.
    gintMyUnitStats[Typ::Destroyer] = {4, 2, 1};
    w.unit(Typ::Destroyer, Own::Red, 1, 1);
    w.unit(Typ::Destroyer, Own::Green, 1, 2);
    beSlave();
    const std::vector<std::string> lines = linesOf(unitsReportText());
    EXPECT_EQ(rowOf(lines, "Destroyer"), "Destroyer      4         1      1       2");
    EXPECT_EQ(rowOf(lines, "City"), "City           0         1      0       0");
}

TEST_F(UnitsReports, UnitsReportWindowIsModelessAndReplacedOnTheSecondCall)
{
    // The second call reuses the same frmReport and replaces its text, which is why the Spy added
    // in between appears.
    ReportsUnitsListP();
    frmReport* first = &frmReportForm();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(windowTitle(), "  Units Report");
    w.unit(Typ::Spy, Own::Green, 5, 5);
    ReportsUnitsListP();
    EXPECT_EQ(&frmReportForm(), first) << "one window";
    EXPECT_EQ(windowText(), unitsReportText());
    EXPECT_EQ(rowOf(linesOf(windowText()), "Spy"), "Spy            0         1      0       0");
}

TEST_F(UnitsReports, NoSleepingUnits)
{
    w.unit(Typ::Infantry, Own::Green, 5, 5);
    // With nothing asleep the text is the header, 42 dashes and the message, with no line break
    // after the message.
    EXPECT_EQ(sleepingUnitsReportText(),
              "Unit                    Row/Col   Strength\r\n" + std::string(42, '-') +
                  "\r\nYou have no sleeping units");
}

TEST_F(UnitsReports, SleepingUnitsOfTheLocalSideWithTheirSquareAndStrength)
{
    // Only infantry and rider are expected in the list. The transport and awake are not on sentry,
    // the enemy is Red, and dead is killed after its order is set.
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 1, 4);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 12, 7);
    const int32_t rider = w.unit(Typ::HeavyTank, Own::Green, 1, 4);
    const int32_t awake = w.unit(Typ::Infantry, Own::Green, 5, 5);
    const int32_t enemy = w.unit(Typ::Infantry, Own::Red, 20, 20);
    const int32_t dead = w.unit(Typ::Infantry, Own::Green, 6, 6);
    for (int32_t p : {infantry, rider, enemy, dead})
        piece(p).Ord = Ord::Sentry;
    // Ties the rider to the transport as cargo, so the report gives the rider the transport's
    // square, 1/4.
    piece(transport).Cry = "A" + cargoEntry(rider);
    piece(rider).Cry = "B";
    piece(infantry).Str = 1;
    AssignDeadValuesP(dead);
    piece(dead).Ord = Ord::Sentry;
    (void)awake;
    const std::vector<std::string> lines = linesOf(sleepingUnitsReportText());
    // Header, dashes, two sleeping units and the empty string left by the final break.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Unit                    Row/Col   Strength");
    // The name is padded to 24 characters, Row/Col to 10, and strength shows as current/full, here
    // 1/2 after Str is set to 1.
    EXPECT_EQ(lines[2], padRight("Infantry-" + std::to_string(infantry), 24) + "12/7      1/2");
    EXPECT_EQ(lines[3].substr(0, 24), padRight(GetUnitNameF(rider), 24));
    EXPECT_EQ(lines[3].substr(24, 10), "1/4       ") << "the rider is listed on its transport's square";
    EXPECT_EQ(lines[4], "") << "the text ends with a line break";
}

} // namespace
