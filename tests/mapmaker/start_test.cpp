// The map maker's start: an empty map of Water inside a Border ring, the
// piece array sized for the map, the radar at its scale, the palette with
// Clear on the left button and Water on the right, the map maker's menus.

#include "display/picture_box.h"
#include "display/radar_state.h"
#include "mapmaker/map_maker_fixture.h"
#include "model/money.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// Counts squares of one type, scanning only the square indices 1 to columns times rows; the pieces
// stored above them are skipped.
int count(uint8_t type)
{
    int n = 0;
    for (int32_t i = 1; i <= int32_t{gintMapColumns} * gintMapRows; ++i)
        n += piece(i).Typ == type;
    return n;
}

// A 30 by 30 map has a ring of 30 times 4 less 4 corners, 116 Border squares, and 28 times 28, 784
// Water squares, inside it; cities start at 901, one past the 900 squares.
TEST_F(MapMakerTest, ThirtySquaresMakeWaterInsideABorderRing)
{
    start(30, 30);
    EXPECT_EQ(count(Typ::Border), 116);
    EXPECT_EQ(count(Typ::Water), 784);
    EXPECT_EQ(glngFirstCityIndex, 901);
    EXPECT_EQ(glngTotNumOfPieces, 900);
    EXPECT_EQ(glngGpieceUpperBound, 1220);
    // The vector holds one element more than the upper bound, so every index from 0 to the bound
    // is valid, and squares start at 1.
    EXPECT_EQ(Gpiece.size(), 1221u);
    // Square index is (row - 1) times 30 plus the column: 1 and 30 end row 1, 31 and 60 are row
    // 2's ends, 871 and 900 end row 30, and 32 is row 2, column 2, the first Water square.
    for (int32_t i : {1, 30, 31, 60, 871, 900})
        EXPECT_EQ(piece(i).Typ, Typ::Border) << i;
    EXPECT_EQ(piece(32).Typ, Typ::Water);
    EXPECT_EQ(piece(32).Ord, View::Explored);
    EXPECT_EQ(piece(32).Mis, View::Explored);
    EXPECT_EQ(piece(32).Loc, 32);
    EXPECT_EQ(gbytWhosTurn, 3);
    EXPECT_EQ(gbytTotNumOfCities, 0);
    EXPECT_EQ(glngGreenCapital, 0);
    EXPECT_EQ(glngRedCapital, 0);
    EXPECT_TRUE(gbolIsGameStarted);
    EXPECT_FALSE(window->tmrShared->isActive()) << "the map maker arms no timer";
}

// On the largest map the scale falls to 1, and the radar keeps a 120-pixel width but is hidden
// together with its button.
TEST_F(MapMakerTest, ThreeHundredSquaresHideTheRadar)
{
    start(300, 300);
    EXPECT_EQ(glngGpieceUpperBound, 91400);
    EXPECT_EQ(gbytRadarScale, 1);
    EXPECT_EQ(window->picViewer->width(), 120);
    EXPECT_TRUE(window->picViewer->isHidden());
    EXPECT_TRUE(window->cmdRadarScreen->isHidden());
}

// The width is columns times scale, and none of these rows goes past 120: 30 times 4 and 40 times
// 3 give 120, 50 times 2 gives 100, 70 times 1 gives 70.
TEST_F(MapMakerTest, RadarScaleFollowsTheColumns)
{
    const struct {
        int16_t columns;
        uint8_t scale;
        int width;
    } rows[] = {{30, 4, 120}, {40, 3, 120}, {50, 2, 100}, {60, 2, 120}, {70, 1, 70}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.columns);
        start(r.columns, r.columns);
        EXPECT_EQ(gbytRadarScale, r.scale);
        EXPECT_EQ(window->picViewer->width(), r.width);
        EXPECT_EQ(window->picViewer->height(), r.width);
        EXPECT_EQ(window->cmdRadarScreen->width(), r.width);
        EXPECT_FALSE(window->picViewer->isHidden());
    }
}

TEST_F(MapMakerTest, LeftButtonPlacesClearAndRightButtonWater)
{
    start(30, 30);
    EXPECT_EQ(gbytMapMakerLeftItem, Typ::Clear);
    EXPECT_EQ(gbytMapMakerRightItem, Typ::Water);
    EXPECT_EQ(gbytMouseButtonColors[1], 3);
    EXPECT_EQ(gbytMouseButtonColors[2], 3);
    // Each button's frame sits around the tile of the item it holds.
    EXPECT_EQ(window->shpMMleft->geometry(), QRect(4, 38, 36, 36)) << "around the Clear tile";
    EXPECT_EQ(window->shpMMright->geometry(), QRect(4, 78, 36, 36)) << "around the Water tile";
    EXPECT_EQ(window->imgMapMaker[10]->pos(), QPoint(6, 160)) << "Delete alone in the fourth row";
    EXPECT_EQ(window->imgMapMaker[6]->pos(), QPoint(82, 80));
    EXPECT_EQ(window->lblMM[3]->text(), "Clear");
    EXPECT_EQ(window->lblMM[4]->text(), "Water");
    EXPECT_EQ(window->lblMM[4]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(glngPlayer1BankAccount, 500);
    EXPECT_EQ(glngPlayer2BankAccount, 500);
}

TEST_F(MapMakerTest, OnlyTheMapMakersMenusShow)
{
    start(30, 30);
    EXPECT_FALSE(window->mnuFile->menuAction()->isVisible());
    EXPECT_FALSE(window->mnuReports->menuAction()->isVisible());
    EXPECT_FALSE(window->mnuOrders->menuAction()->isVisible());
    EXPECT_FALSE(window->mnuPreferences->menuAction()->isVisible());
    EXPECT_TRUE(window->mnuMapMakerFile->menuAction()->isVisible());
    EXPECT_TRUE(window->mnuTools->menuAction()->isVisible());
    QStringList file;
    for (QAction* a : window->mnuMapMakerFile->actions())
        file << a->text();
    EXPECT_EQ(file, QStringList({"Save Map", "Load Map", "Exit"}));
    QStringList tools;
    for (QAction* a : window->mnuTools->actions())
        tools << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(tools, QStringList({"Fill To", "Set Capital", "Change A City Value", "Change A City Name",
                                  "Change An Oil Value", "-", "Check For Errors", "Map Statistics", "Units Summary",
                                  "Strategic Map"}));
    EXPECT_TRUE(window->cmdBuy->isHidden());
    EXPECT_TRUE(window->lblWhosUp->isHidden());
}

} // namespace
