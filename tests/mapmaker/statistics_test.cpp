// Map Statistics and Units Summary: fixed-width rows of counts, values and
// shares of the landscape.

#include "display/frm_report.h"
#include "mapmaker/map_maker_fixture.h"
#include "mapmaker/map_statistics.h"

#include <QPlainTextEdit>

#include <sstream>
#include <vector>

namespace {

// Splits on CRLF only; a trailing CRLF yields a last empty element, and empty text yields one
// empty line.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

// The share is the count times 100 over the product of the other two arguments, rounded to two
// decimals half to even, with trailing zeros dropped: 1 of 40 is 2.5, and 1 of 800 is 0.125, which
// becomes 0.12.
TEST(MapStatistics, PercentRoundsToTwoDecimalsHalfToEven)
{
    EXPECT_EQ(percentText(64, 10, 10), "64");
    EXPECT_EQ(percentText(36, 10, 10), "36");
    EXPECT_EQ(percentText(1, 3, 1), "33.33");
    EXPECT_EQ(percentText(2, 3, 1), "66.67");
    EXPECT_EQ(percentText(1, 800, 1), "0.12") << "0.125 goes to the even neighbour";
    EXPECT_EQ(percentText(3, 800, 1), "0.38") << "0.375 goes to the even neighbour";
    EXPECT_EQ(percentText(0, 10, 10), "0");
    EXPECT_EQ(percentText(5, 10, 10), "5");
    EXPECT_EQ(percentText(1, 20, 1), "5");
    EXPECT_EQ(percentText(1, 40, 1), "2.5");
}

// A 10 by 10 map has 36 Border squares and 8 times 8, 64 Water squares; over 100 squares these
// counts are also their percentages.
TEST_F(MapMakerTest, FreshTenByTenMapStatistics)
{
    start(10, 10);
    gstrMapAuthor = "Ada";
    std::string caption;
    boxes.expectModal("frmReport", [&](QDialog& form) {
        caption = form.windowTitle().toStdString();
        return 0;
    });
    window->mnuToolsMapStatistics_Click();
    EXPECT_EQ(caption, "  Map Statistics");
    const auto l = lines(mapStatisticsText());
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[0], "Original Map Created By: Ada");
    EXPECT_EQ(l[1], "");
    // Header lines keep their trailing padding, while data rows end right after the last number.
    EXPECT_EQ(l[2], "City       Count   Value   Avg      Highest  ");
    EXPECT_EQ(l[3], std::string(45, '-'));
    EXPECT_EQ(l[4], "Red        0       0       0        0");
    EXPECT_EQ(l[8], "Water Oil  0       0       0        0");
    EXPECT_EQ(l[10], "Landscape Type      Spaces         Percent");
    EXPECT_EQ(l[12], "Clear               0              0%");
    EXPECT_EQ(l[16], "Water               64             64%");
    EXPECT_EQ(l[19], "Border              36             36%");
}

// The two cities founded with palette item 8 fill the row headed Red: 150 plus the 300 set below
// makes 450, an average of 225, and a highest of 300.
TEST_F(MapMakerTest, GroupRowsCountValueAverageAndHighest)
{
    start(30, 30);
    paint(Typ::Clear, 3, 3, 6, 6);
    window->imgMapMaker_MouseDown(8, 1, 0, 0, 0);
    press(3, 3);
    press(3, 5);
    piece(piece(at(3, 3)).OcI).Val = 300;
    window->imgMapMaker_MouseDown(1, 1, 0, 0, 0); // terrain is painted neutral again
    paint(Typ::LandOil, 6, 6, 6, 6);
    piece(at(6, 6)).Own = Own::Green; // not neutral: left out of the oil row
    paint(Typ::LandOil, 6, 5, 6, 5);
    const auto l = lines(mapStatisticsText());
    EXPECT_EQ(l[4], "Red        2       450     225      300");
    EXPECT_EQ(l[5], "Black      0       0       0        0");
    // Only the neutral oil square counts in the Land Oil group row, but both oil squares count as
    // landscape: 2 of 900 is 0.222, shown as 0.22%.
    EXPECT_EQ(l[7], "Land Oil   1       10      10       10");
    EXPECT_EQ(l[18], "Land Oil            2              0.22%");
}

// Two Green Destroyers and one Red one appear under the columns headed Red and Black.
TEST_F(MapMakerTest, UnitsSummaryColumns)
{
    start(30, 30);
    armUnit(Typ::Destroyer, Own::Green);
    press(10, 10);
    press(10, 11);
    armUnit(Typ::Destroyer, Own::Red);
    press(10, 12);
    std::string caption;
    boxes.expectModal("frmReport", [&](QDialog& form) {
        caption = form.windowTitle().toStdString();
        return 0;
    });
    window->mnuToolsUnitsSummary_Click();
    EXPECT_EQ(caption, "  Units Report");
    const auto l = lines(unitsSummaryText());
    // Three header lines and one row per unit type; each type's row is its type number plus 2, so
    // Infantry is row 3 and the Destroyer row 16.
    ASSERT_EQ(l.size(), 24u);
    EXPECT_EQ(l[0], "Unit                  # Of        # Of    ");
    EXPECT_EQ(l[1], "Type                  Red         Black   ");
    EXPECT_EQ(l[2], std::string(45, '-'));
    EXPECT_EQ(l[3], "Infantry              0            0");
    EXPECT_EQ(l[16], "Destroyer             2            1");
    // The first count starts at column 22, and the second, one digit here, ends at column 35.
    EXPECT_EQ(l[16].find('2'), 22u);
    EXPECT_EQ(l[16].rfind('1'), 35u);
    EXPECT_EQ(l[23].substr(0, 8), "ICBM Sub");
}

} // namespace
