/*
 * Runs the computer's whole turn on a small land-and-water map and checks what it announces, which
 * units move and that the turn passes on. AiComputerTurnP names each piece index on the info bar
 * in each of three passes. Only live computer units with movement act, and gbytWhosTurn goes from
 * 2 to 3 unless gbolGameOver is set. AiDoEndOfTurnStuffForCpuP empties the attacking-sub list.
 */
#include "ai/computer_turn.h"

#include "ai/ai_state.h"

#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "setup/setup_outputs.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// True when the info bar holds this pass and index; the text after the last slash is not matched.
bool announced(int pass, int32_t index)
{
    return infoBarText.find("option " + std::to_string(pass) + "/3 with variation " + std::to_string(index) + "/") !=
           std::string::npos;
}

// The computer's side on the rules tests' stage, with water east of column
// 20 for its ships; no money, so its purchases leave the units as they are.
class ComputerTurn : public ::testing::Test {
protected:
    World w{30, 30};
    void SetUp() override
    {
        w.land(2, 2, 28, 18);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, 25, 15);
        // A deeply negative bank makes every purchase in the turn refuse.
        glngPlayer2BankAccount = -100000;
        gbolGameOver = false;
        gbolAllPiecesVisible = false;
        // 2 is the computer's turn, which a finished AiComputerTurnP moves to 3.
        gbytWhosTurn = 2;
        infoBarText.clear();
    }
};

TEST_F(ComputerTurn, EveryIndexIsAnnouncedButOnlyLiveComputerUnitsWithMovementAct)
{
    const int32_t tired = w.unit(Typ::Cruiser, Own::Red, 10, 22);
    const int32_t human = w.unit(Typ::Cruiser, Own::Green, 12, 22);
    const int32_t base = w.unit(Typ::AirBase, Own::Red, 20, 10);
    const int32_t mover = w.unit(Typ::Cruiser, Own::Red, 14, 22);
    const int32_t idle = w.unit(Typ::Cruiser, Own::Red, 16, 22);
    w.start();
    for (int32_t unit : {human, mover, idle})
        piece(unit).Spd = GetMaxSpeedF(0, Typ::Cruiser);
    // With Spd 0 the tired Cruiser keeps its square despite its destination order.
    piece(tired).Spd = 0;
    piece(tired).Ord = Ord::Destination;
    piece(tired).Des = w.square(10, 26);
    piece(human).Ord = Ord::Destination;
    piece(human).Des = w.square(12, 26);
    piece(mover).Ord = Ord::Destination;
    piece(mover).Des = w.square(14, 25);
    const int32_t humanAt = piece(human).Loc;
    const int32_t idleAt = piece(idle).Loc;

    AiComputerTurnP();

    // The human's Cruiser and the Air Base are named in every pass even though they never act.
    for (int pass = 1; pass <= 3; ++pass)
        for (int32_t i : {tired, human, base, mover, idle})
            EXPECT_TRUE(announced(pass, i)) << "pass " << pass << ", index " << i;
    EXPECT_EQ(piece(tired).Loc, w.square(10, 22));
    EXPECT_EQ(piece(human).Loc, humanAt);
    EXPECT_EQ(piece(mover).Loc, w.square(14, 25)) << "a Cruiser sent somewhere goes there";
    EXPECT_EQ(piece(idle).Loc, idleAt) << "a Cruiser without orders has no behaviour";
    EXPECT_FALSE(spriteImage(GetICIF(idle)).visible) << "hidden at its first visit until sighted";
    EXPECT_TRUE(spriteImage(GetICIF(human)).visible);
    EXPECT_EQ(gbytWhosTurn, 3);
}

TEST_F(ComputerTurn, AGameOverStopsTheTurnWhereItIs)
{
    w.unit(Typ::Cruiser, Own::Red, 16, 22);
    w.start();
    gbolGameOver = true;
    AiComputerTurnP();
    // Cleared again so the fixture's later tests begin with the game running.
    gbolGameOver = false;
    EXPECT_EQ(gbytWhosTurn, 2) << "the turn is not moved on";
}

// The subs that attacked during the human's turn are forgotten at the end of
// the computer's turn: the list and its count together.
TEST_F(ComputerTurn, TheAttackingSubsListEndsEmptyWithItsCount)
{
    const int32_t sub = w.unit(Typ::Submarine, Own::Green, 12, 24);
    w.start();
    // Slot 0 of both lists is a placeholder, and the test expects only it to remain.
    glngAttackingSubs.assign({0, sub});
    glngAttackingSubSquares.assign({0, piece(sub).Loc});
    gintAttackingSubCount = 1;

    AiDoEndOfTurnStuffForCpuP();

    EXPECT_EQ(gintAttackingSubCount, 0);
    EXPECT_EQ(glngAttackingSubs.size(), 1u);
    EXPECT_EQ(glngAttackingSubSquares.size(), 1u);
}

} // namespace
