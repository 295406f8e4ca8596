// A Fighter's flight whose fuel check, with no movement left, turns it home
// (an explorer) or stops it with a warning ends its action, and the walk,
// with nothing left to do, opens the end-turn prompt: answered End Turn, the
// turn ends only once the step is whole. The other machine takes the whole
// flight, then the end of turn, and both hold the same world with nothing
// in either log.

#include "same_records.h"
#include "turn_link.h"

#include "../turns/turn_driver_fixture.h"

#include "model/geometry.h"
#include "support/scripted_prompts.h"
#include "turns/aircraft_fuel.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_state.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using EndTurnDuringFlight = TurnLinkTest;

TEST_F(EndTurnDuringFlight, TheTurnEndsAfterTheWholeStepTheSameOnBothMachines)
{
    const struct {
        const char* what;
        uint8_t key;
    } rows[] = {
        {"the explore order: the fuel check sends the Fighter home", 88},
        {"a step by the Right arrow: the fuel check warns and stops the Fighter", 39},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Green's only unit, a Fighter three squares east of its capital,
        // with one move and fuel for five; the squares further east unexplored.
        World w = twoCapitalsWorld();
        const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 3, 6);
        gbytGameType = GameType::Network;
        w.start();
        PieceInfo& f = piece(fighter);
        f.Spd = 1;
        f.Fue = 5;
        for (int16_t row = 1; row <= 8; ++row)
            for (int16_t column = 9; column <= 14; ++column)
                piece(w.square(row, column)).Mis = View::Unexplored;
        gintDayNumber = 2;
        gbytWhosTurn = Own::Green;
        glngGameId = 0;
        gbolIsMaster = true;
        gbytMyPlayerNumber = Own::Green;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolBuyArmed = false;
        gbolIsOrderInProgress = gbolIsMapClickBusy = gbolIsFirstTurn = gbolGameOver = false;
        gbolLowFuelWarned = false;
        // The walk presented the Fighter on its second pass.
        gintTurnWalkPass = 1;
        glngTurnWalkIndex = fighter;
        gCPI = fighter;
        Machine slave;
        slave.master = false;
        slave.playerNumber = Own::Red;
        {
            TurnLink link(std::move(slave));
            ScriptedPrompts prompts;
            answerEndTurnPrompt(prompts, "cmdEndTurn");
            // Red has nothing to move: its turn waits at its own prompt.
            answerEndTurnPrompt(prompts, "cmdBuyUnits");
            const NewLogLines logged;

            GlobalMenusP(r.key, 0);

            EXPECT_TRUE(prompts.allAnswered()) << "the flight opened the prompt";
            EXPECT_EQ(gbytWhosTurn, Own::Red);
            EXPECT_EQ(rowColOfSquare(piece(fighter).Loc).col, 7) << "one square east";
            EXPECT_EQ(piece(fighter).Spd, 0);
            const std::pair<bool, std::string> endOfTurn{true, "22;6~9;"};
            const auto end = std::find(link.sent.begin(), link.sent.end(), endOfTurn);
            ASSERT_NE(end, link.sent.end());
            EXPECT_TRUE(std::none_of(end + 1, link.sent.end(), [](const auto& text) { return text.first; }))
                << "nothing of the master's follows its end of turn";
            expectSameRecords(link.other());
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
    }
}

} // namespace
