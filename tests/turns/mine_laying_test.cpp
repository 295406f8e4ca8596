// Mine laying, armed by M, belongs to the Cruiser that asked for it: once
// the Cruiser is no longer the current unit (N, W, S, E, another unit taken
// up) the laying has ended, and a click on the water lays nothing, whoever
// is current then. While the Cruiser stays current its click lays the mine.

#include "turn_driver_fixture.h"

#include "combat/mines.h"
#include "model/pieces.h"
#include "setup/hit_numbers.h"
#include "storage/game_register_state.h"
#include "turns/human_turn.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr uint8_t kLayMinesKey = 77;

int minesInPlay()
{
    int mines = 0;
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
        mines += piece(i).Alv && piece(i).Typ == Typ::Mine;
    return mines;
}

class MineLaying : public TurnTest {
public:
    MineLaying()
    {
        StartingAnyGameGetHitNumbersP();
        setAutosaveAction([] {});
        glngGameId = 1;
        play();
    }
    ~MineLaying() override
    {
        setAutosaveAction({});
        gbolIsLayingMine = false;
        glngGameId = 0;
    }

    // Land on the left half, water on the right: the Infantry on the shore,
    // the Cruiser beside it and current, one water square next to both.
    void play()
    {
        resetTurnState();
        world = World(30, 30);
        world.land(1, 1, 30, 15);
        world.city(Own::Green, 3, 3);
        world.city(Own::Red, 25, 3);
        cruiser = world.unit(Typ::Cruiser, Own::Green, 10, 16);
        infantry = world.unit(Typ::Infantry, Own::Green, 10, 15);
        world.start();
        piece(cruiser).Spd = 4;
        piece(infantry).Spd = 1;
        glngPlayer1BankAccount = 1000;
        gbolIsLayingMine = false;
        glngTurnWalkIndex = gCPI = cruiser;
    }

    int32_t water() const { return world.square(11, 16); }

    World world{30, 30};
    int32_t cruiser = 0;
    int32_t infantry = 0;
};

TEST_F(MineLaying, TheCruiserStillCurrentLaysItsMine)
{
    GlobalMenusP(kLayMinesKey, 0);
    glngClickedSquare = water();
    ImagePieceMouseDownP(0, 1, 0, 0, 0);

    EXPECT_EQ(minesInPlay(), 1);
    EXPECT_EQ(glngPlayer1BankAccount, 750);
    EXPECT_EQ(piece(cruiser).Spd, 2);
    EXPECT_FALSE(gbolIsLayingMine);
}

TEST_F(MineLaying, EndsWhenItsCruiserIsNoLongerCurrent)
{
    struct Row {
        const char* what;
        std::function<void()> moveOn;
    };
    const Row rows[] = {
        {"N", [] { GlobalMenusP(78, 0); }},
        {"W", [] { GlobalMenusP(87, 0); }},
        {"S", [] { GlobalMenusP(83, 0); }},
        {"E, and the Cruiser is current again the next day",
         [this] {
             answerEndTurnPrompt(prompts, "cmdEndTurn");
             GlobalMenusP(69, 0);
             EXPECT_EQ(gintDayNumber, 2);
             EXPECT_EQ(gCPI, cruiser);
         }},
        // While the laying waits, every click on the map is the mine's.
        {"Shift and a right click on another unit, refused as the mine's click; another takes the unit up",
         [this] {
             prompts.expectMessage("CAN'T DEPLOY MINE");
             ImagePieceMouseDownP(GetICIF(infantry), 2, 1, 0, 0);
             ImagePieceMouseDownP(GetICIF(infantry), 2, 1, 0, 0);
             EXPECT_EQ(gCPI, infantry);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        play();
        GlobalMenusP(kLayMinesKey, 0);
        ASSERT_TRUE(gbolIsLayingMine);
        row.moveOn();
        EXPECT_FALSE(gbolIsLayingMine) << "the laying has ended";
        const int32_t funds = glngPlayer1BankAccount;
        const int16_t moves = piece(gCPI).Spd;
        glngClickedSquare = water();
        ImagePieceMouseDownP(0, 1, 0, 0, 0);

        EXPECT_EQ(minesInPlay(), 0);
        EXPECT_EQ(glngPlayer1BankAccount, funds) << "nothing paid";
        if (gCPI == infantry) {
            EXPECT_EQ(piece(infantry).Spd, moves) << "the Infantry on the shore took no step";
        }
        EXPECT_TRUE(prompts.allAnswered());
    }
}

} // namespace
