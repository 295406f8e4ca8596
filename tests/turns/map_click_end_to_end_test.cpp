// The whole road of a destination in the main window, offscreen: D, a press
// on the map six squares away, and the unit walks there over three turns with
// the view following it; then Buy and a press on the own capital buy a unit.

#include "turns/map_click.h"

#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_sheet.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "setup/hit_numbers.h"
#include "storage/game_register_state.h"
#include "support/map_window.h"
#include "turn_driver_fixture.h"
#include "turns/human_turn.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class MapClickEndToEnd : public TurnTest {
protected:
    MapClickEndToEnd()
    {
        StartingAnyGameGetHitNumbersP();
        setAutosaveAction([] {});
        gbolIsAutoSaveOn = false;
        glngGameId = 1;
    }
    ~MapClickEndToEnd() override
    {
        map.reset();
        setAutosaveAction({});
        gbolIsAutoSaveOn = true;
        glngGameId = 0;
    }

    // A left press of the mouse on the map picture, at the centre of the square.
    void pressOn(int16_t row, int16_t column)
    {
        const QPointF at((column - 1) * 32 + 16, (row - 1) * 32 + 16);
        QMouseEvent press(QEvent::MouseButtonPress, at, map->picScrollMap->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(map->picScrollMap, &press);
    }

    // Each end-turn prompt: where the unit stands and where the view is.
    struct Seen {
        int32_t unitColumn;
        int firstVisibleColumn;
    };
    void answerPrompt(const char* button, int32_t unit)
    {
        prompts.expectModal("frmEndTurn", [this, button, unit](QDialog& form) {
            seen.push_back({GetColF(unit), map->hsbMap->value() + 1});
            if (auto* b = form.findChild<QPushButton*>(button))
                b->click();
            return 0;
        });
    }

    std::unique_ptr<FrmMap> map;
    std::vector<Seen> seen;
};

TEST_F(MapClickEndToEnd, DestinationSixAwayIsReachedOverTurnsWithTheViewFollowing)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 15, 10);
    piece(infantry).Spd = 2;
    w.start();
    map = mainWindowOverElevenSquares();
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;

    HumanTurnP();
    ASSERT_EQ(gCPI, infantry) << "the walk presents the Infantry";
    GlobalMenusP(68, 0); // D
    ASSERT_TRUE(gbolIsDestinationPick);
    answerPrompt("cmdEndTurn", infantry);
    answerPrompt("cmdEndTurn", infantry);
    answerPrompt("cmdBuyUnits", infantry);

    pressOn(15, 16);

    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(piece(infantry).Loc, squareAt(15, 16));
    EXPECT_EQ(piece(infantry).Ord, Ord::None) << "arrived";
    EXPECT_EQ(gintDayNumber, 3);
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].unitColumn, 12 + 2 * static_cast<int32_t>(i));
        // The view keeps the unit in its 11 columns and moves along with it.
        EXPECT_GE(seen[i].unitColumn, seen[i].firstVisibleColumn);
        EXPECT_LE(seen[i].unitColumn, seen[i].firstVisibleColumn + 10);
        if (i > 0) {
            EXPECT_GT(seen[i].firstVisibleColumn, seen[i - 1].firstVisibleColumn);
        }
    }

    // Buy, then a press on the own capital's picture.
    glngPlayer1BankAccount = 5000;
    selectBuyType(Typ::Infantry);
    map->cmdBuy->click();
    ASSERT_TRUE(gbolBuyArmed);
    const int32_t before = glngLastUsedIndex;
    pressOn(3, 3);
    EXPECT_FALSE(gbolBuyArmed);
    ASSERT_NE(glngLastUsedIndex, before);
    EXPECT_EQ(piece(glngLastUsedIndex).Typ, Typ::Infantry);
    EXPECT_EQ(piece(glngLastUsedIndex).Loc, piece(glngGreenCapital).Loc);
    EXPECT_EQ(glngPlayer1BankAccount, 5000 - buyRow(Typ::Infantry).price);
}

// A destination refused on an unexplored square leaves the unit without
// orders: it is presented again on the next turn, not passed over for good.
TEST_F(MapClickEndToEnd, DOnAnUnexploredSquareLeavesAUnitPresentedAgainNextTurn)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 15, 10);
    piece(tank).Spd = 4;
    piece(squareAt(15, 16)).Mis = View::Unexplored;
    w.start();
    map = mainWindowOverElevenSquares();
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;

    HumanTurnP();
    ASSERT_EQ(gCPI, tank);
    GlobalMenusP(68, 0); // D
    prompts.expectMessage("UNEXPLORED TERRITORY!");
    pressOn(15, 16);
    EXPECT_FALSE(gbolIsDestinationPick);
    EXPECT_EQ(piece(tank).Ord, Ord::None);

    answerPrompt("cmdEndTurn", tank);
    GlobalMenusP(78, 0); // N: the unit is done for today
    EXPECT_EQ(gintDayNumber, 2);
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(gCPI, tank);
    EXPECT_EQ(sounds.count(Typ::LiteTank + 47), 2) << "presented on both days";
    EXPECT_EQ(piece(tank).Loc, squareAt(15, 10));
}

// A step refused by the terrain leaves a unit without orders but with the
// mission it had (a saved game may hold one so too). D on it is a
// destination like any other: the click two squares away ends the pick and
// the unit goes there, and E asks to end the turn.
TEST_F(MapClickEndToEnd, DOnAUnitThatKeptAMissionTakesTheClickedDestination)
{
    for (const uint8_t mission : {Mis::RemoveDarkness, Mis::Patrol}) {
        SCOPED_TRACE(int{mission});
        World w = twoCapitalsWorld();
        const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 15, 10);
        piece(tank).Spd = 4;
        piece(tank).Ord = Ord::None;
        piece(tank).Mis = mission;
        w.start();
        map = mainWindowOverElevenSquares();
        glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;

        HumanTurnP();
        ASSERT_EQ(gCPI, tank) << "the walk presents a unit without orders";
        GlobalMenusP(68, 0); // D
        ASSERT_TRUE(gbolIsDestinationPick);
        pressOn(15, 12);

        EXPECT_FALSE(gbolIsDestinationPick) << "the click ends the pick";
        EXPECT_EQ(piece(tank).Loc, squareAt(15, 12));
        EXPECT_EQ(piece(tank).Mis, Mis::None);
        EXPECT_EQ(gCPI, tank) << "arrived with moves left, it waits for the player";

        prompts.expectModal("frmEndTurn", [](QDialog&) { return 0; });
        GlobalMenusP(69, 0); // E
        EXPECT_TRUE(prompts.allAnswered()) << "E asks to end the turn";
        map.reset();
    }
}

// A tank sent two squares away with D arrives with two moves left: it stays
// the current unit and blinks on the map (TORVANE_SHOTS keeps a picture of
// the view in the middle of its blink).
TEST_F(MapClickEndToEnd, ATankArrivingWithMovesLeftBlinksAsTheCurrentUnit)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 15, 10);
    piece(tank).Spd = 4;
    w.start();
    map = mainWindowOverElevenSquares();
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        PaintingAnimateUnitsP(i);
        setImagePicture(GetICIF(i), picBitBlt);
    }
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;

    HumanTurnP();
    ASSERT_EQ(gCPI, tank);
    GlobalMenusP(68, 0); // D
    pressOn(15, 12);

    EXPECT_TRUE(prompts.asked().empty()) << "no end-turn prompt";
    EXPECT_EQ(gCPI, tank);
    EXPECT_EQ(piece(tank).Loc, squareAt(15, 12));
    EXPECT_EQ(piece(tank).Spd, 2);
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_TRUE(map->tmrBlink->isActive());
    for (int tick = 0; tick < 2; ++tick)
        map->tmrBlink_Timer();
    EXPECT_EQ(gbytAnimationFrame, 2);
    EXPECT_TRUE(spriteImage(GetICIF(tank)).visible);
    if (const char* folder = std::getenv("TORVANE_SHOTS")) {
        map->picMap->resize(11 * 32, 11 * 32);
        map->picScrollMap->setGeometry(-6 * 32, -9 * 32, 30 * 32, 30 * 32);
        map->picScrollMap->keepRange(1, 1, 30, 30);
        map->picScrollMap->paintTilesNow(1, 30 * 30);
        // Rows 10 to 20 and columns 7 to 17, the tank in the middle.
        map->picScrollMap->grab(QRect(6 * 32, 9 * 32, 11 * 32, 11 * 32))
            .save(QString("%1/arrived_with_moves_left_blinking.png").arg(folder));
    }
}

} // namespace
