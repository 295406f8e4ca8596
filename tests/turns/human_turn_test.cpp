#include "turns/human_turn.h"

#include "display/sprite_images.h"
#include "model/pieces.h"
#include "setup/setup_outputs.h"
#include "turn_driver_fixture.h"

namespace {

using HumanTurnTest = TurnTest;

const std::string kReminder = "It's still your turn, when your done hit E on your keyboard";

TEST_F(HumanTurnTest, ASideWithNoUnitsSeesThePromptOnItsSecondPass)
{
    World w = twoCapitalsWorld();
    w.start();
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    HumanTurnP();

    EXPECT_EQ(gintTurnWalkPass, 1);
    EXPECT_TRUE(gbolTurnReminderShown);
    EXPECT_EQ(infoBarText, kReminder + "\r\n");
    EXPECT_TRUE(turn.buyEnabled);
    // The next call that runs past the end asks again.
    answerEndTurnPrompt(prompts, "cmdBuyUnits");
    HumanTurnP();
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_F(HumanTurnTest, PresentsTheFirstOwnUnitWithMovementAndNoOrders)
{
    World w = twoCapitalsWorld();
    const int32_t red = w.unit(Typ::Infantry, Own::Red, 20, 20);
    const int32_t tired = w.unit(Typ::Infantry, Own::Green, 4, 4);
    const int32_t sentry = w.unit(Typ::LiteTank, Own::Green, 4, 5);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 4, 6);
    w.start();
    piece(red).Spd = 2;
    piece(sentry).Spd = 4;
    piece(sentry).Ord = Ord::Sentry;
    piece(fighter).Spd = 9;
    piece(fighter).Fue = 20;
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
    (void)tired;

    HumanTurnP();

    EXPECT_EQ(gCPI, fighter);
    EXPECT_EQ(glngTurnWalkIndex, fighter);
    EXPECT_EQ(gbytBlinkState, 1);
    EXPECT_FALSE(spriteImage(GetICIF(fighter)).visible);
    EXPECT_EQ(sounds.count(Typ::Fighter + 47), 1);
    EXPECT_EQ(infoBarText, "The current selected unit is Fighter-" + std::to_string(fighter) +
                               "   Movement = 9/9   Fuel = 20/27   Strength = 3/3\r\n");
}

TEST_F(HumanTurnTest, AllSentriesBringThePromptAfterTwoEmptyPasses)
{
    World w = twoCapitalsWorld();
    for (int16_t c = 4; c <= 6; ++c) {
        const int32_t u = w.unit(Typ::Infantry, Own::Green, 4, c);
        piece(u).Spd = 2;
        piece(u).Ord = Ord::Sentry;
    }
    w.start();
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    HumanTurnP();

    EXPECT_EQ(sounds.count(Typ::Infantry + 47), 0);
    EXPECT_EQ(gintTurnWalkPass, 1);
}

TEST_F(HumanTurnTest, TheFirstTurnWelcomesThePlayerAndWalksNoUnit)
{
    World w = twoCapitalsWorld();
    const int32_t u = w.unit(Typ::Infantry, Own::Green, 4, 4);
    w.start();
    piece(u).Spd = 2;
    gbolIsFirstTurn = true;
    gstrPlayer1Name = "Ann";
    prompts.expectModal("frmMessage", [](QDialog& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), " End First Turn");
        return 0;
    });

    HumanTurnP();

    EXPECT_FALSE(gbolIsFirstTurn);
    EXPECT_FALSE(gbolIsTurnWalkBusy);
    EXPECT_TRUE(turn.buyEnabled);
    EXPECT_EQ(infoBarText, kReminder);
    EXPECT_EQ(desk.labels["lblPlayer1Income"], "Ann's Income");
    EXPECT_EQ(sounds.count(Typ::Infantry + 47), 0);
}

// A carrier patrol whose carrier has gone, or whose string is damaged, has
// no point to fly to: the walk passes the unit over and ends at the prompt
// instead of taking it up again and again.
TEST_F(HumanTurnTest, APatrolWithNowhereToGoIsPassedOver)
{
    const std::string strings[] = {"c1+01+01E00999", "c1+01+0", "1abcde", "9"};
    for (const std::string& patrol : strings) {
        SCOPED_TRACE(patrol);
        World w = twoCapitalsWorld();
        const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 4, 4);
        w.start();
        resetTurnState();
        PieceInfo& f = piece(fighter);
        f.Spd = 9;
        f.Fue = 27;
        f.Ord = Ord::Destination;
        f.Mis = Mis::Patrol;
        f.PatStr = patrol;
        glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
        answerEndTurnPrompt(prompts, "cmdBuyUnits");

        HumanTurnP();

        EXPECT_TRUE(prompts.allAnswered());
        EXPECT_EQ(piece(fighter).Loc, w.square(4, 4));
    }
}

// A carrier patrol's point five columns east of a carrier near the east
// edge lies off the map: read as a square number it would land on the next
// row's west edge and send the fighter there.
TEST_F(HumanTurnTest, ACarrierPatrolPointPastTheSideEdgeIsPassedOver)
{
    World w = twoCapitalsWorld();
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 4, 28);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 4, 4);
    w.start();
    resetTurnState();
    PieceInfo& f = piece(fighter);
    f.Spd = 9;
    f.Fue = 27;
    f.Ord = Ord::Destination;
    f.Mis = Mis::Patrol;
    f.PatStr = "c1+00+05E" + std::string(5 - std::to_string(carrier).size(), '0') + std::to_string(carrier);
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    HumanTurnP();

    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(piece(fighter).Loc, w.square(4, 4));
}

// Every point of this patrol is the square the unit stands on: it never gets
// anywhere, and the walk must not take it up again for ever.
TEST_F(HumanTurnTest, APatrolThatCannotMoveIsPassedOver)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    w.start();
    PieceInfo& t = piece(tank);
    t.Spd = 4;
    t.Ord = Ord::Destination;
    t.Mis = Mis::Patrol;
    const std::string here = std::to_string(100000 + t.Loc).substr(1);
    t.PatStr = "1" + here + here;
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    HumanTurnP();

    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(piece(tank).Loc, w.square(6, 6));
}

TEST_F(HumanTurnTest, EndUnitMoveBurnsTheFuelOfAnAircraftInTheOpenOnly)
{
    World w = twoCapitalsWorld();
    const int32_t open = w.unit(Typ::Fighter, Own::Green, 4, 4);
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 1, 1);
    const int32_t aboard = w.unit(Typ::Fighter, Own::Green, 1, 1);
    w.start();
    for (int32_t f : {open, aboard}) {
        piece(f).Fue = 3;
        piece(f).Spd = 5;
    }
    (void)carrier;
    // The walk goes on to the fighter aboard, the last unit that can move.
    EndUnitMoveP(open);
    EXPECT_EQ(piece(open).Fue, 0);
    EXPECT_EQ(piece(open).Spd, 0);
    EXPECT_EQ(gCPI, aboard);

    answerEndTurnPrompt(prompts, "cmdBuyUnits");
    EndUnitMoveP(aboard);
    EXPECT_EQ(piece(aboard).Fue, 3);
    EXPECT_EQ(piece(aboard).Spd, 0);
}

TEST_F(HumanTurnTest, TheComputersUnitsEndWithoutWalking)
{
    World w = twoCapitalsWorld();
    const int32_t red = w.unit(Typ::Infantry, Own::Red, 20, 20);
    w.start();
    piece(red).Spd = 2;
    gbytWhosTurn = 2;

    EndUnitMoveP(red);

    EXPECT_EQ(piece(red).Spd, 0);
    EXPECT_EQ(gintTurnWalkPass, 0);
}

TEST_F(HumanTurnTest, ActivatingAUnitWithoutMovementClearsItsOrdersAndSaysWhy)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 4, 4);
    w.start();
    PieceInfo& t = piece(tank);
    t.Ord = Ord::Destination;
    t.Mis = Mis::Patrol;
    t.PatStr = "100005";
    prompts.expectMessage("CAN'T ACTIVATE", Mb::Ok,
                          "Heavy Tank-" + std::to_string(tank) +
                              " has no movement left for this turn.\r\nYou cannot activate or move this unit till "
                              "next\r\nturn. But this unit's orders has been set to None");

    ActivateUnitP(tank);

    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_EQ(piece(tank).Mis, Mis::None);
    EXPECT_EQ(piece(tank).PatStr, "0");
    EXPECT_TRUE(gbolIsUnitActivated);
    EXPECT_EQ(sounds.count(5), 1);
}

TEST_F(HumanTurnTest, AnActivatedUnitIsPresentedNext)
{
    World w = twoCapitalsWorld();
    const int32_t first = w.unit(Typ::Infantry, Own::Green, 4, 4);
    const int32_t woken = w.unit(Typ::Infantry, Own::Green, 4, 6);
    w.start();
    piece(first).Spd = 2;
    piece(woken).Spd = 2;
    piece(woken).Ord = Ord::Sentry;
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
    HumanTurnP();
    ASSERT_EQ(gCPI, first);

    ActivateUnitP(woken);
    HumanTurnP();

    EXPECT_EQ(gCPI, woken);
    EXPECT_EQ(piece(woken).Ord, Ord::None);
}

// Late in the turn (the first pass over), a tank sent two squares away
// arrives with moves left: it stays the current unit, blinking with orders
// None, and the end-turn prompt waits for it.
TEST_F(HumanTurnTest, AUnitArrivingWithMovesLeftStaysCurrent)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    w.start();
    PieceInfo& t = piece(tank);
    t.Spd = 4;
    t.Ord = Ord::Destination;
    t.Mis = Mis::None;
    t.Des = w.square(6, 8);
    gintTurnWalkPass = 1;
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;

    HumanTurnP();

    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(gCPI, tank);
    EXPECT_EQ(piece(tank).Loc, w.square(6, 8));
    EXPECT_EQ(piece(tank).Spd, 2);
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_FALSE(gbolIsTurnWalkBusy);
}

} // namespace
