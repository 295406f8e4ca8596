// A Fighter that lands on its own Air Base, rests there and flies off again,
// over three days played on two machines: the Air Base lists it and its
// mark says carried while it is there, the same on both machines after
// every step and every day change; neither machine logs an error, and
// either saves a world its reader takes back.

#include "network/same_records.h"
#include "network/turn_link.h"

#include "model/containers.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_globals.h"
#include "support/autoplay.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/frm_build.h"
#include "turns/frm_end_turn.h"
#include "turns/human_turn.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_state.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs act on the other machine, its state swapped into the globals.
void onOther(TurnLink& link, const std::function<void()>& act)
{
    link.swapMachines();
    act();
    link.swapMachines();
}

void answerEndTurnPrompt(ScriptedPrompts& prompts, const char* answer)
{
    prompts.expectModal("frmEndTurn", [answer](QDialog& d) {
        d.findChild<QPushButton*>(answer)->click();
        return 0;
    });
}

// Green ends its day with the end-turn prompt; Red's machine, its own turn
// begun, waits at its prompt, then ends it: both change the day.
void endTheDay(TurnLink& link, ScriptedPrompts& prompts)
{
    answerEndTurnPrompt(prompts, "cmdEndTurn");
    answerEndTurnPrompt(prompts, "cmdBuyUnits");
    GlobalMenusP(69, 0);
    ASSERT_EQ(gbytWhosTurn, Own::Red);
    onOther(link, [&] {
        answerEndTurnPrompt(prompts, "cmdEndTurn");
        GlobalMenusP(69, 0);
        EXPECT_EQ(gbytWhosTurn, Own::Green) << "Red's machine began the next day";
    });
    EXPECT_EQ(gbytWhosTurn, Own::Green) << "Green's machine began the next day";
}

void clickSquare(int32_t square)
{
    glngClickedSquare = square;
    ImagePieceMouseDownP(0, 1, 0, 0, 0);
}

// What the game's own checks and reader make of the world in the globals.
void expectWholeWorld(const char* machine)
{
    EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{}) << machine;
    EXPECT_NO_THROW(decodeSavedGame(encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames))) << machine;
}

void expectBothWhole(TurnLink& link, const char* when)
{
    SCOPED_TRACE(when);
    expectSameRecords(link.other());
    expectWholeWorld("Green's machine");
    onOther(link, [] { expectWholeWorld("Red's machine"); });
}

using AirBaseAgreement = TurnLinkTest;

TEST_F(AirBaseAgreement, AFighterLandsRestsAndLeavesAlikeOnBothMachines)
{
    // Where the Fighter lands: an Air Base its Engineer builds, one of the
    // map, or its own city, which keeps no list.
    enum class Base { Built, OfTheMap, City };
    const struct {
        const char* what;
        Base kind;
    } rows[] = {
        {"an Air Base an Engineer builds", Base::Built},
        {"an Air Base of the map", Base::OfTheMap},
        {"its own city", Base::City},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        World w = twoCapitalsWorld();
        const int32_t base = r.kind == Base::City ? w.city(Own::Green, 10, 10)
                                                  : w.unit(r.kind == Base::Built ? Typ::Engineer : Typ::AirBase,
                                                           Own::Green, 10, 10);
        const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 10, 12);
        piece(base).Spd = r.kind == Base::Built ? 1 : 0;
        const std::string aboard = r.kind == Base::City ? "A" : "B";
        const std::string baseAboard = r.kind == Base::City ? "A" : "A" + cargoEntry(fighter);
        piece(fighter).Spd = 9;
        gstrCityNames = {"", "Alpha", "Bravo", "Charlie"};
        gstrCityNames.resize(size_t{gbytTotNumOfCities} + 1);
        gbytGameType = GameType::Network;
        w.start();
        gbolIsMaster = true;
        gbytMyPlayerNumber = Own::Green;
        gbytWhosTurn = Own::Green;
        gintDayNumber = 2;
        gbolIsFirstTurn = gbolGameOver = false;
        glngGameId = 0;
        gbolIsAutoSaveOn = false;
        gintTurnWalkPass = 0;
        glngTurnWalkIndex = firstUnitIndex() - 1;
        gbolIsUnitActivated = gbolTurnReminderShown = false;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolIsOrderInProgress = false;
        Machine slave;
        slave.master = false;
        slave.playerNumber = Own::Red;
        {
            TurnLink link(std::move(slave));
            ScriptedPrompts prompts;
            const NewLogLines logged;

            // Day one: the Air Base is built, and the Fighter flies onto it.
            HumanTurnP();
            if (r.kind == Base::Built) {
                ASSERT_EQ(gCPI, base);
                prompts.expectModal("frmBuild", [](QDialog& d) {
                    static_cast<FrmBuild&>(d).cmdBuild->click();
                    return d.result();
                });
                GlobalMenusP(66, 0);
                ASSERT_EQ(piece(base).Typ, Typ::AirBase);
            }
            ASSERT_EQ(gCPI, fighter);
            clickSquare(w.square(10, 11));
            // Landed, it has no move left: the walk offers the end of the turn.
            answerEndTurnPrompt(prompts, "cmdBuyUnits");
            clickSquare(w.square(10, 10));
            ASSERT_EQ(piece(fighter).Loc, piece(base).Loc);
            EXPECT_EQ(piece(base).Cry, baseAboard);
            EXPECT_EQ(piece(fighter).Cry, aboard);
            expectBothWhole(link, "landed");
            endTheDay(link, prompts);
            expectBothWhole(link, "the first day change");

            // Day two: it rests at the base.
            ASSERT_EQ(gCPI, fighter);
            endTheDay(link, prompts);
            EXPECT_EQ(piece(base).Cry, baseAboard);
            EXPECT_EQ(piece(fighter).Cry, aboard);
            expectBothWhole(link, "the second day change");

            // Day three: it flies off.
            ASSERT_EQ(gCPI, fighter);
            clickSquare(w.square(10, 9));
            ASSERT_EQ(piece(fighter).Loc, w.square(10, 9));
            EXPECT_EQ(piece(base).Cry, "A");
            EXPECT_EQ(piece(fighter).Cry, "A");
            expectBothWhole(link, "flown off");
            endTheDay(link, prompts);
            expectBothWhole(link, "the third day change");

            EXPECT_TRUE(prompts.allAnswered());
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
        gbolIsAutoSaveOn = true;
    }
}

} // namespace
