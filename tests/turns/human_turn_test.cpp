#include "turns/human_turn.h"

#include "display/sprite_images.h"
#include "display/map_display.h"
#include "model/geometry.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/messages.h"
#include "setup/hit_numbers.h"
#include "setup/setup_outputs.h"
#include "turn_driver_fixture.h"
#include "turns/order_dispatcher.h"

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <vector>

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
// no point to fly to: the walk hands the unit back to the player, who is
// shown it, instead of taking it up again and again or passing it over for
// good.
TEST_F(HumanTurnTest, APatrolWithNowhereToGoIsHandedBack)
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
        const NewLogLines logged;

        HumanTurnP();

        EXPECT_EQ(gCPI, fighter) << "presented";
        EXPECT_EQ(piece(fighter).Ord, Ord::None);
        EXPECT_EQ(piece(fighter).Mis, Mis::None);
        EXPECT_EQ(piece(fighter).Loc, w.square(4, 4));
        EXPECT_EQ(logged(), std::vector<std::string>{});
    }
}

// A carrier patrol's point five columns east of a carrier near the east
// edge lies off the map: read as a square number it would land on the next
// row's west edge and send the fighter there.
TEST_F(HumanTurnTest, ACarrierPatrolPointPastTheSideEdgeIsHandedBack)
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

    HumanTurnP();

    EXPECT_EQ(gCPI, fighter);
    EXPECT_EQ(piece(fighter).Ord, Ord::None);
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

// The player of a few days: End Turn on every end-turn prompt until the
// last day begins, Buy Units then; any other box or form is kept and let pass.
class EndsTurnsUntil final : public Prompts {
public:
    explicit EndsTurnsUntil(int16_t lastDay) : lastDay_(lastDay) { setPrompts(this); }
    ~EndsTurnsUntil() override { setPrompts(nullptr); }
    int messageBox(const std::string& text, int, const std::string& title) override
    {
        others.push_back(title + ": " + text);
        return Mb::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string& title, const std::string&) override
    {
        others.push_back(title);
        return std::nullopt;
    }
    int showModal(QDialog& form) override
    {
        if (form.objectName() != "frmEndTurn") {
            others.push_back(form.objectName().toStdString());
            return 0;
        }
        const char* button = gintDayNumber < lastDay_ ? "cmdEndTurn" : "cmdBuyUnits";
        if (auto* b = form.findChild<QPushButton*>(button))
            b->click();
        return 0;
    }
    std::vector<std::string> others;

private:
    int16_t lastDay_;
};

// The lines put on top of the info bar, in order, as they come.
class InfoBarLines final : public MapDisplay {
public:
    InfoBarLines() { setMapDisplay(this); }
    ~InfoBarLines() override { setMapDisplay(nullptr); }
    void infoBarChanged() override
    {
        if (infoBarText.size() > shown_.size() && infoBarText.ends_with(shown_))
            added.push_back(infoBarText.substr(0, infoBarText.find("\r\n")));
        shown_ = infoBarText;
    }
    std::vector<std::string> startingWith(const std::string& text) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : added)
            if (line.starts_with(text))
                lines.push_back(line);
        return lines;
    }
    std::vector<std::string> added;

private:
    std::string shown_;
};

// A patrol that can never run (its next point past the map's edge, or a
// carrier patrol whose pick was left for another unit) ends once: the unit
// is handed back to the player without orders, the info bar says so once,
// and nothing goes to the error log, over three days of play.
// Days of play without the autosave, which writes its progress over the info bar.
class HumanTurnDays : public HumanTurnTest {
protected:
    HumanTurnDays() { gbolIsAutoSaveOn = false; }
    ~HumanTurnDays() override { gbolIsAutoSaveOn = true; }
};

TEST_F(HumanTurnDays, APatrolThatCanNeverRunIsHandedBackOnce)
{
    const struct {
        const char* name;
        // Day one from the walk's start; returns the patrolling unit.
        std::function<int32_t(World&, int32_t carrier, int32_t infantry)> dayOne;
    } rows[] = {
        {"a carrier's own patrol, picked with P, that runs to the east edge",
         [](World& w, int32_t carrier, int32_t) {
             HumanTurnP();
             EXPECT_EQ(gCPI, carrier);
             GlobalMenusP(80, 0); // P
             glngClickedSquare = w.square(15, 28);
             ImagePieceMouseDownP(0, 1, 0, 0, 0);
             ImagePieceMouseDownP(GetICIF(carrier), 2, 0, 0, 0); // closes the patrol
             return carrier;
         }},
        {"a fighter's carrier patrol whose carrier now stands by the east edge",
         [](World& w, int32_t carrier, int32_t) {
             const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 15, 26);
             PieceInfo& f = piece(fighter);
             f.Spd = 9;
             f.Ord = Ord::Destination;
             f.Mis = Mis::Patrol;
             f.PatStr = "c1+00+05E" + zeroPadded(carrier, 5); // five east of it: past the edge
             piece(carrier).Cry = "A" + zeroPadded(fighter, 5);
             piece(carrier).Ord = Ord::Sentry;
             f.Cry = "B";
             HumanTurnP();
             return fighter;
         }},
        {"a carrier patrol left unfinished when another unit is taken up",
         [](World& w, int32_t carrier, int32_t infantry) {
             HumanTurnP();
             EXPECT_EQ(gCPI, carrier);
             GlobalMenusP(80, 0); // P
             glngClickedSquare = w.square(15, 27);
             ImagePieceMouseDownP(0, 1, 0, 0, 0);
             ImagePieceMouseDownP(GetICIF(infantry), 2, 1, 0, 0); // Shift + right click
             EXPECT_EQ(gCPI, infantry);
             return carrier;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartingAnyGameGetHitNumbersP();
        World w(30, 30);
        w.land(2, 2, 28, 18);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, 25, 10);
        const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 5, 5);
        piece(infantry).Spd = 1;
        piece(infantry).Ord = Ord::Sentry;
        const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 15, 26);
        piece(carrier).Spd = GetMaxSpeedF(carrier);
        w.start();
        resetTurnState();
        glngTurnWalkIndex = firstUnitIndex() - 1;
        const NewLogLines logged;
        EndsTurnsUntil player(4);
        InfoBarLines infoBar;

        const int32_t patroller = row.dayOne(w, carrier, infantry);
        for (int turns = 0; turns < 6 && gintDayNumber < 4; ++turns)
            GlobalMenusP(69, 0); // E

        EXPECT_EQ(gintDayNumber, 4);
        EXPECT_EQ(infoBar.startingWith("The patrol of "),
                  std::vector<std::string>{"The patrol of " + GetUnitNameF(patroller) + " was canceled."});
        EXPECT_EQ(logged(), std::vector<std::string>{});
        EXPECT_EQ(player.others, std::vector<std::string>{});
        EXPECT_EQ(piece(patroller).Ord, Ord::None);
        EXPECT_EQ(piece(patroller).Mis, Mis::None);
        EXPECT_FALSE(gbolIsDestinationPick);
    }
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
