// The Tools menu: Fill To over the empty squares inside the ring, the hints
// on the info bar, the menus held while the checks run.

#include "mapmaker/map_maker_fixture.h"
#include "support/map_window.h"

#include <QAction>
#include <QPlainTextEdit>

namespace {

// Counts squares of one type over the square indices only, 1 to columns times rows.
int count(uint8_t type)
{
    int n = 0;
    for (int32_t i = 1; i <= int32_t{gintMapColumns} * gintMapRows; ++i)
        n += piece(i).Typ == type;
    return n;
}

// A new map's inside is already Water, so filling with Water changes nothing; filling with Clear
// turns all 784 inner squares Clear, keeps the 116 Border squares, and both fills play sound 15.
TEST_F(MapMakerTest, FillToOnANewMap)
{
    start(30, 30);
    const std::vector<PieceInfo> before = Gpiece;
    window->mnuToolsFillToWater->trigger();
    EXPECT_EQ(Gpiece, before);
    window->mnuToolsFillToClear->trigger();
    EXPECT_EQ(count(Typ::Clear), 784);
    EXPECT_EQ(count(Typ::Border), 116);
    EXPECT_EQ(sounds.numbers, (std::vector<int16_t>{15, 15}));
}

TEST_F(MapMakerTest, FillToLeavesOccupiedSquaresAndOverwritesEmptyOil)
{
    start(30, 30);
    paint(Typ::Clear, 5, 5, 5, 5);
    found(8, 5, 5);
    armUnit(Typ::Destroyer, Own::Green);
    press(9, 9);
    // Rearms palette item 1 after the unit placement, so the oil square is painted with a terrain
    // item.
    window->imgMapMaker_MouseDown(1, 1, 0, 0, 0);
    paint(Typ::LandOil, 7, 7, 7, 7);
    window->mnuToolsFillToForest->trigger();
    EXPECT_EQ(piece(at(5, 5)).Typ, Typ::Clear) << "under the city";
    EXPECT_EQ(piece(at(9, 9)).Typ, Typ::Water) << "under the Destroyer";
    EXPECT_EQ(piece(at(7, 7)).Typ, Typ::Forest);
    // The fill changes the type of an empty oil square but keeps its value field.
    EXPECT_EQ(piece(at(7, 7)).Val, 10) << "the value stays";
    window->mnuToolsFillToMountains->trigger();
    EXPECT_EQ(piece(at(7, 7)).Typ, Typ::Mountain);
}

// Each entry shows its hint and plays sound 8; the three Change entries leave gbytSetCapitalMode
// where the Red entry left it, 2.
TEST_F(MapMakerTest, HintsFlashAndStayOnTheInfoBar)
{
    start(30, 30);
    const struct {
        QAction* entry;
        uint8_t mode;
        const char* text;
    } rows[] = {
        {window->mnuToolsSetCapitalGreen, 1, "To create the green capital click on an existing green city."},
        {window->mnuToolsSetCapitalRed, 2, "To create the red capital click on an existing red city."},
        {window->mnuToolsChangeCityValue, 2,
         "To change the value of a city hold down the <Shift> key while right-clicking on the city."},
        {window->mnuToolsChangeCityName, 2,
         "To change the name of a city hold down the <Shift> key while left-clicking on the city."},
        {window->mnuToolsChangeOilValue, 2,
         "To change the value of an oil field hold down the <Shift> key while right-clicking on the oil field."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        sounds.numbers.clear();
        r.entry->trigger();
        EXPECT_EQ(infoBarShown(*window).toStdString(), r.text);
        EXPECT_EQ(gbytSetCapitalMode, r.mode);
        EXPECT_EQ(sounds.numbers, std::vector<int16_t>{8});
    }
    // A press on a square replaces the hint with its position and clears the capital mode.
    press(10, 10);
    EXPECT_EQ(infoBarShown(*window), "Row = 10    Col = 10");
    EXPECT_EQ(gbytSetCapitalMode, 0);
}

TEST_F(MapMakerTest, ToolsWaitWhileTheChecksRun)
{
    start(30, 30);
    gbolIsMapCheckBusy = true;
    const std::vector<PieceInfo> before = Gpiece;
    window->mnuToolsFillToClear->trigger();
    window->mnuToolsSetCapitalGreen->trigger();
    // The report opens no window while the flag is set, so no modal needs scripting.
    window->mnuToolsMapStatistics->trigger(); // no report window opens
    EXPECT_EQ(Gpiece, before);
    EXPECT_EQ(gbytSetCapitalMode, 0);
    gbolIsMapCheckBusy = false;
}

} // namespace
