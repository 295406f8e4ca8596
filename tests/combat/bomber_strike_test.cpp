/*
 * Tests bomber strikes on cities, run through the fixture below. SetUp builds a 30 by 30 world
 * with four cities, seeds the hit table and starts player 1's turn with both banks at 1000.
 * strike() makes the bomber the current piece, refills its moves, seeds the next roll and calls
 * either the heavy-bomber routine or the routine for the other bombers. Human kills are chosen by
 * scripted answers to the frmLoadUnits dialog. Computer strikes are checked through the frmVideo
 * clip and the bomber's hunt fields. Network cases link a second machine and compare its pieces
 * after the strike.
 */
#include "combat/bomber_strike.h"

#include "combat/bombing_state.h"
#include "display/frm_load_units.h"
#include "model/money.h"
#include "model/names.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/messages.h"
#include "reports/frm_video.h"
#include "setup/city_names.h"
#include "setup/hit_numbers.h"
#include "strike_fixture.h"
#include "support/world.h"
#include "turns/turn_state.h"
#include "../network/two_machines.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Both rolls go to seedForNextRoll as its second argument, so the strike under test draws exactly
// this number.
constexpr int16_t kHit = 10;
constexpr int16_t kMiss = 1;

// Green's capital 901 at (3, 3), Red's 902 at (25, 25), Red's "Carthage"
// 903 at (20, 20) with income 80, Green's "Delta" 904 at (10, 10).
class BomberStrike : public ::testing::Test {
protected:
    // SetUp runs again inside the row loops, so every global it sets must be set here rather than
    // left from an earlier row.
    void SetUp() override
    {
        // The cities are created in a fixed order, which gives them the piece numbers 901 to 904
        // named in the class comment; other tests write those numbers into message texts.
        world.land(2, 2, 28, 28);
        world.city(Own::Green, 3, 3);
        world.city(Own::Red, 25, 25);
        redCity = world.city(Own::Red, 20, 20);
        greenCity = world.city(Own::Green, 10, 10);
        // The names are looked up by position: the tests expect city 903 to read Carthage and 904
        // to read Delta in the clip text.
        gstrCityNames = {"", "Alpha", "Bravo", "Carthage", "Delta"};
        piece(redCity).Val = 80;
        // The hit table is seeded before world.start(), and each row loop repeats this step
        // through SetUp.
        StartingAnyGameGetHitNumbersP();
        world.start();
        // Player 1 is Green here; the computer tests switch to 2 so that Red's bomber strikes.
        gbytWhosTurn = 1;
        // Both banks start equal, so a charge shows as a drop on one side only: Red, as player 2,
        // falls 80 to 920.
        glngPlayer1BankAccount = 1000;
        glngPlayer2BankAccount = 1000;
    }

    // The bomber strikes the city with a roll of 10 (a hit) or 1 (a miss).
    void strike(int32_t bomber, int32_t city, int16_t roll)
    {
        // The non-heavy routine takes no arguments and reads gCPI and glngTargetPiece, so both
        // must be set before the call below.
        gCPI = bomber;
        glngTargetPiece = city;
        // Full moves keep the strike from being refused for lack of speed.
        piece(bomber).Spd = GetMaxSpeedF(bomber);
        seedForNextRoll(10, roll);
        if (piece(bomber).Typ == Typ::HeavyBomber)
            DoHeavyBomberAttackCityP(bomber, city);
        else
            DoFighterBomberAttackCityP();
    }

    // The player kills the first unit the kill screen lists.
    void killFirstUnitListed()
    {
        // The answer is queued before strike() runs; the dialog takes it when it opens, picks row
        // 0 and confirms.
        prompts.script.expectModal("frmLoadUnits", [](QDialog& d) {
            auto& f = dynamic_cast<FrmLoadUnits&>(d);
            f.lstCityUnits->setCurrentRow(0);
            f.cmdCityUnits->click();
            return QDialog::Accepted;
        });
    }

    World world{30, 30};
    // Holds the scripted dialog answers and records which dialogs were asked.
    TurnGoesOn prompts;
    int32_t redCity = 0;
    int32_t greenCity = 0;
};

// Whether the 80 is live income in Val or is held in Pat after an earlier bombing, Red's bank is
// charged the same 80.
TEST_F(BomberStrike, AHeavyBomberChargesTheCitysIncomeSetAsideOrNot)
{
    struct Row {
        const char* name;
        int16_t val, pat;
        uint8_t ord;
    };
    for (const Row row : {Row{"income 80", 80, 0, Ord::None}, Row{"bombed, 80 set aside", 0, 80, Ord::Bombed}}) {
        // A fresh world and a rerun SetUp give each row untouched pieces and banks.
        world = World(30, 30);
        SetUp();
        PieceInfo& c = piece(redCity);
        c.Val = row.val;
        c.Pat = row.pat;
        c.Ord = row.ord;
        const int32_t bomber = world.unit(Typ::HeavyBomber, Own::Green, 19, 19);
        strike(bomber, redCity, kHit);
        EXPECT_EQ(glngPlayer2BankAccount, 920) << row.name;
        EXPECT_EQ(glngPlayer1BankAccount, 1000) << row.name;
        EXPECT_EQ(piece(redCity).Str, 10) << "a bombing hit leaves the city's strength";
        // Both bombing flags must be cleared again once the strike is over.
        EXPECT_FALSE(gbolIsBombingRun);
        EXPECT_FALSE(gbolIsBombingHit);
    }
}

// A roll of 1 is a miss, so Red's bank stays at its starting 1000.
TEST_F(BomberStrike, AHeavyBomberThatMissesChargesNothing)
{
    const int32_t bomber = world.unit(Typ::HeavyBomber, Own::Green, 19, 19);
    strike(bomber, redCity, kMiss);
    EXPECT_EQ(glngPlayer2BankAccount, 1000);
}

// Two Red units stand in the city, so the kill list holds two rows; row 1, the second entry, is
// the Infantry here, so the tank lives.
TEST_F(BomberStrike, TheHumanPicksTheUnitItsBomberKills)
{
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 20, 20);
    const int32_t infantry = world.unit(Typ::Infantry, Own::Red, 20, 20);
    const int32_t bomber = world.unit(Typ::Bomber, Own::Green, 19, 19);
    prompts.script.expectModal("frmLoadUnits", [&](QDialog& d) {
        auto& f = dynamic_cast<FrmLoadUnits&>(d);
        EXPECT_EQ(f.windowTitle(), " Kill A Unit");
        EXPECT_EQ(f.lstCityUnits->count(), 2);
        f.lstCityUnits->setCurrentRow(1);
        f.cmdCityUnits->click();
        return QDialog::Accepted;
    });
    strike(bomber, redCity, kHit);
    EXPECT_TRUE(piece(tank).Alv);
    EXPECT_FALSE(piece(infantry).Alv);
    EXPECT_TRUE(prompts.script.allAnswered());
}

// The Red bomber hunts Delta under Destination orders and picks the Heavy Tank over the Infantry
// with no dialog asked. Green, the side that is bombed, sees the clip naming the tank by its piece
// number and naming the city.
TEST_F(BomberStrike, TheComputersBomberKillsTheDearestUnitAndThePlayerSeesTheClip)
{
    gbytWhosTurn = 2;
    const int32_t infantry = world.unit(Typ::Infantry, Own::Green, 10, 10);
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Green, 10, 10);
    const int32_t bomber = world.unit(Typ::Bomber, Own::Red, 11, 11);
    piece(bomber).Mis = Mis::Hunt;
    piece(bomber).Hnt = greenCity;
    piece(bomber).Ord = Ord::Destination;
    piece(bomber).Des = piece(greenCity).Loc;
    std::string caption, text;
    prompts.script.expectModal("frmVideo", [&](QDialog& d) {
        auto& f = dynamic_cast<FrmVideo&>(d);
        caption = f.windowTitle().toStdString();
        text = f.lblVideo->text().toStdString();
        EXPECT_EQ(f.currentFrame(), 1) << "the clip starts on its first frame";
        return QDialog::Accepted;
    });
    strike(bomber, greenCity, kHit);
    EXPECT_FALSE(piece(tank).Alv);
    EXPECT_TRUE(piece(infantry).Alv);
    EXPECT_EQ(caption, " DEATH FROM ABOVE!");
    EXPECT_EQ(text, "The enemy successfully bombed and killed Heavy Tank-" + std::to_string(tank) +
                        "\nwhich was in your city Delta.");
    // The Infantry is still inside, so the bomber keeps Delta as its hunt target.
    EXPECT_EQ(piece(bomber).Hnt, greenCity) << "units are left: the hunt goes on";
}

// Hitting an empty city clears both Hnt and Mis, while a miss on a held city leaves the hunt in
// place.
TEST_F(BomberStrike, TheComputersBomberGivesUpOnAnEmptyCityAndHuntsOnAfterAMiss)
{
    gbytWhosTurn = 2;
    struct Row {
        const char* name;
        bool unitInside;
        int16_t roll;
        bool huntsOn;
    };
    for (const Row row : {Row{"hit on an empty city", false, kHit, false},
                          Row{"miss on a held city", true, kMiss, true}}) {
        world = World(30, 30);
        SetUp();
        // SetUp has just put the turn back to 1, so it is set to 2 again for this row.
        gbytWhosTurn = 2;
        if (row.unitInside)
            world.unit(Typ::Infantry, Own::Green, 10, 10);
        const int32_t bomber = world.unit(Typ::Bomber, Own::Red, 11, 11);
        piece(bomber).Str = 6; // lives through the city's return fire
        piece(bomber).Mis = Mis::Hunt;
        piece(bomber).Hnt = greenCity;
        piece(bomber).Ord = Ord::Destination;
        strike(bomber, greenCity, row.roll);
        EXPECT_EQ(piece(bomber).Hnt, row.huntsOn ? greenCity : 0) << row.name;
        EXPECT_EQ(piece(bomber).Mis, row.huntsOn ? Mis::Hunt : Mis::None) << row.name;
    }
    // Neither row kills anything, so no frmVideo clip is asked across both rows.
    EXPECT_TRUE(prompts.script.asked().empty()) << "no clip without a kill";
}

// At default strength the bomber does not survive the city's return fire after a miss. The test
// set Mis to Hunt before the strike, so reading 0 afterwards shows the death cleared the slot and
// no hunt update followed.
TEST_F(BomberStrike, AComputerBomberShotDownByTheCityLeavesItsSlotDead)
{
    gbytWhosTurn = 2;
    const int32_t bomber = world.unit(Typ::Bomber, Own::Red, 11, 11);
    piece(bomber).Mis = Mis::Hunt;
    piece(bomber).Hnt = glngGreenCapital;
    strike(bomber, greenCity, kMiss);
    EXPECT_FALSE(piece(bomber).Alv);
    EXPECT_EQ(piece(bomber).Mis, 0) << "nothing is written into the dead slot";
}

TEST_F(BomberStrike, TheBombedSideLosesTheSameUnitAndSeesTheClip)
{
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 20, 20);
    const int32_t bomber = world.unit(Typ::Bomber, Own::Green, 19, 19);
    gbytGameType = GameType::Network;
    // This machine stays master; the linked Machine plays player 2, the Red side that is bombed.
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    // Messages sent here are applied to the linked machine, which is what link.other() inspects.
    Link link(slave);
    std::string text;
    // The kill dialog is answered here and the clip on the bombed side afterwards, in the order
    // the strike opens them.
    killFirstUnitListed();
    prompts.script.expectModal("frmVideo", [&](QDialog& d) {
        text = dynamic_cast<FrmVideo&>(d).lblVideo->text().toStdString();
        return QDialog::Accepted;
    });
    strike(bomber, redCity, kHit);
    EXPECT_FALSE(piece(tank).Alv);
    EXPECT_FALSE(link.other().pieces.at(static_cast<size_t>(tank)).Alv);
    EXPECT_EQ(text, "The enemy successfully bombed and killed Heavy Tank-" + std::to_string(tank) +
                        "\nwhich was in your city Carthage.");
    // The other machine is left with no remote action pending once the strike's messages have been
    // applied.
    EXPECT_FALSE(link.other().remoteAction);
}

// The strike's last drop of fuel brings the bomber down before its player
// picks the unit it kills: the bombed side loses that unit all the same.
TEST_F(BomberStrike, ABomberThatFliesItsTankDryOnTheStrikeStillKillsOnBothMachines)
{
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 20, 20);
    const int32_t bomber = world.unit(Typ::Bomber, Own::Green, 19, 19);
    // One unit of fuel is used up by the strike itself, so the bomber falls before its player
    // picks the kill.
    piece(bomber).Fue = 1;
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    // Collects the log lines written from here on; the strike is expected to log nothing, refusals
    // included.
    const NewLogLines logged;
    killFirstUnitListed();
    prompts.script.expectModal("frmVideo", [](QDialog&) { return QDialog::Accepted; });
    strike(bomber, redCity, kHit);
    EXPECT_FALSE(piece(bomber).Alv) << "the bomber came down";
    EXPECT_FALSE(piece(tank).Alv);
    EXPECT_FALSE(link.other().pieces.at(static_cast<size_t>(bomber)).Alv);
    EXPECT_FALSE(link.other().pieces.at(static_cast<size_t>(tank)).Alv) << "the bombed side lost the same unit";
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

// Each text is a "31" report built from five-digit piece numbers in the order killed unit, bomber,
// city; each is broken in one way and handed to expectEachRefused from the strike fixture.
TEST_F(BomberStrike, ABombingReportThatNamesNoSuchKillIsDropped)
{
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 20, 20);
    const int32_t elsewhere = world.unit(Typ::HeavyTank, Own::Red, 21, 21);
    const int32_t bomber = world.unit(Typ::Bomber, Own::Green, 19, 19);
    const int32_t downed = world.unit(Typ::Bomber, Own::Green, 19, 20);
    // Turns downed into a dead slot, so a report that names it as the bomber names one that struck
    // nothing.
    AssignDeadValuesP(downed, true);
    auto id = [](int32_t i) { return zeroPadded(i, 5); };
    const std::vector<std::string> bad = {
        "31" + id(tank) + id(bomber),                         // short
        "31" + id(elsewhere) + id(bomber) + id(redCity),      // not in the city
        "31" + id(tank) + id(bomber) + id(greenCity),         // the wrong city
        "31" + id(tank) + id(bomber) + "00001",               // a square
        "31" + id(tank) + id(tank) + id(redCity),             // its own side bombing
        "31" + id(tank) + id(downed) + id(redCity),           // a bomber that struck nothing
    };
    expectEachRefused(bad);
}

} // namespace
