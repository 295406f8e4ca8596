// The other machine acts only for itself and only in its turn: each of
// these hostile messages, all well formed, is refused, logged, and changes
// nothing on this side.

#include "network/same_records.h"

#include "combat/attack_resolve.h"
#include "combat/attack_test.h"
#include "combat/bomber_strike.h"
#include "combat/spy.h"
#include "display/frm_load_units.h"
#include "display/piece_images.h"
#include "model/geometry.h"
#include "model/rules.h"
#include "network/messages.h"
#include "network/remote_update.h"
#include "setup/hit_numbers.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/cleanup_sweep.h"
#include "turns/end_game.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

std::string at(int32_t index) { return zeroPadded(index, 5); }
std::string body(const std::string& text) { return text.substr(0, text.size() - std::string(kMessageEnd).size()); }

TEST(HostileActions, ThisSidesOwnPiecesAndTurnAreNotTheSendersToUse)
{
    World w = twoCapitalsWorld();
    // This machine is the slave (Red); Green, the master, sends.
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Red, 20, 20);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Red, 21, 21);
    const int32_t engineer = w.unit(Typ::Engineer, Own::Red, 22, 22);
    const int32_t missile = w.unit(Typ::TacticalMissile, Own::Red, 23, 23);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 29, 20);
    const int32_t mine = w.unit(Typ::Mine, Own::Green, 29, 21);
    const int32_t greenTank = w.unit(Typ::HeavyTank, Own::Green, 20, 21);
    const int32_t farTank = w.unit(Typ::HeavyTank, Own::Green, 5, 5);
    gbytGameType = GameType::Network;
    w.start();
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = Own::Green;
    gbolEndGameDone = false;
    const std::string redCapital = at(glngRedCapital);
    const struct {
        const char* what;
        std::string text;
    } rows[] = {
        {"43 removes this side's tank", "43" + at(greenTank) + at(tank) + at(tank)},
        {"36 removes this side's fighter", "36" + at(fighter) + at(fighter)},
        {"29 turns this side's Engineer into an Air Base", "29" + at(engineer) + "24AirBase"},
        {"50 kills this side's capital", "50" + redCapital},
        {"24 orders this side's tank to sentry", "24" + at(tank) + "83"},
        {"24 orders a city to sentry", "24" + at(glngGreenCapital) + "83"},
        {"28 wakes this side's tank", "28" + at(tank)},
        {"28 wakes a city", "28" + redCapital},
        {"23 with this side's tank attacking its own fighter", "23" + at(tank) + at(fighter) + "05" + "06" + "0" + "1"},
        {"23 from fifteen squares away", "23" + at(farTank) + at(tank) + "05" + "06" + "0" + "1"},
        {"38 fires this side's missile at Green's capital", "38" + at(missile) + at(glngGreenCapital)},
        {"42 fires this side's missile at Green's tank", "42" + at(missile) + at(greenTank)},
        {"41 blows this side's ship up on a mine", "41" + at(ship) + at(mine)},
        {"21 moves this side's tank", "21" + at(tank) + zeroPadded(piece(tank).Loc + 1, 5)},
        {"30 loads this side's ship", "30" + at(ship) + "A"},
        {"49 without this side's surrender", "49"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<PieceInfo> before = Gpiece;
        const NewLogLines logged;
        ScriptedPrompts noWindow;
        DataInP(r.text);
        EXPECT_EQ(Gpiece, before);
        EXPECT_EQ(logged().size(), 1u);
    }

    // Out of turn, even a move of the sender's own tank is refused.
    gbytWhosTurn = Own::Red;
    for (const std::string& text : {"21" + at(greenTank) + zeroPadded(piece(greenTank).Loc + 1, 5),
                                    "28" + at(greenTank), "50" + at(greenTank)}) {
        SCOPED_TRACE(text);
        const std::vector<PieceInfo> before = Gpiece;
        const NewLogLines logged;
        ScriptedPrompts noWindow;
        DataInP(text);
        EXPECT_EQ(Gpiece, before);
        EXPECT_EQ(logged().size(), 1u);
    }
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbytGameType = GameType::OnePlayer;
}

TEST(HostileActions, ASurrenderBeforeTheGameHasStartedOpensNoWindow)
{
    twoCapitalsWorld();
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytWhosTurn = Own::Green;
    gbolEndGameDone = false;
    const std::vector<PieceInfo> before = Gpiece;
    const NewLogLines logged;
    ScriptedPrompts noWindow;
    DataInP("48");
    EXPECT_EQ(Gpiece, before);
    EXPECT_EQ(logged().size(), 1u);
    gbolIsMaster = true;
    gbytGameType = GameType::OnePlayer;
}

// Both machines over the fake link: this one is the master (Green), the
// other the slave (Red), each with the same world: the capitals, Red's city
// "Carthage" with an Infantry and an Artillery in it, a Red tank in the
// open, a neutral city, Green's Spy, Heavy Bomber, Bomber and two tanks, and
// a slot whose piece died.
class BothMachines : public testing::Test {
protected:
    BothMachines() : w(twoCapitalsWorld())
    {
        redCity = w.city(Own::Red, 20, 20);
        neutralCity = w.city(Own::Neutral, 10, 20);
        gstrCityNames = {"", "Alpha", "Bravo", "Carthage", "Delta"};
        piece(redCity).Val = 80;
        infantry = w.unit(Typ::Infantry, Own::Red, 20, 20);
        garrison = w.unit(Typ::Artillery, Own::Red, 20, 20);
        redTank = w.unit(Typ::HeavyTank, Own::Red, 15, 15);
        spy = w.unit(Typ::Spy, Own::Green, 19, 19);
        heavyBomber = w.unit(Typ::HeavyBomber, Own::Green, 21, 21);
        bomber = w.unit(Typ::Bomber, Own::Green, 19, 20);
        piece(bomber).Str = 6; // lives through the city's return fire
        greenTank = w.unit(Typ::HeavyTank, Own::Green, 5, 5);
        attacker = w.unit(Typ::HeavyTank, Own::Green, 21, 20);
        deadSlot = w.unit(Typ::Fighter, Own::Green, 6, 6);
        AssignDeadValuesP(deadSlot, true);
        unloadPieceImage(deadSlot);
        piece(w.square(6, 6)).OcT = OcT::Empty;
        piece(w.square(6, 6)).OcI = NoOccupant;
        StartingAnyGameGetHitNumbersP();
        gbytGameType = GameType::Network;
        w.start();
        gbytWhosTurn = Own::Green;
        gbolEndGameDone = false;
        glngPlayer1BankAccount = 5000;
        glngPlayer2BankAccount = 5000;
        gintMyUnitStats = {};
        gintOpponentUnitStats = {};
        Machine slave;
        slave.master = false;
        slave.playerNumber = 2;
        link.emplace(std::move(slave));
    }
    ~BothMachines() override
    {
        link.reset();
        gbytGameType = GameType::OnePlayer;
    }

    // The record of index as this machine holds it, changed by change.
    static std::string record(int32_t index, const std::function<void(PieceInfo&)>& change)
    {
        PieceInfo p = piece(index);
        change(p);
        return body(pieceRecordMessage(index, p));
    }

    // Both machines hold the same world: every record (the squares' two
    // views aside: each machine keeps its own) and both balances.
    void expectSameWorld()
    {
        const Machine& there = link->other();
        expectSameRecords(there);
        EXPECT_EQ(there.player1Account, glngPlayer1BankAccount);
        EXPECT_EQ(there.player2Account, glngPlayer2BankAccount);
    }

    World w;
    std::optional<Link> link;
    int32_t redCity = 0, neutralCity = 0, infantry = 0, garrison = 0, redTank = 0, spy = 0, heavyBomber = 0,
            bomber = 0, greenTank = 0, attacker = 0, deadSlot = 0;
};

TEST_F(BothMachines, WhatTheSendersTurnCannotProduceChangesNothingThere)
{
    const struct {
        const char* what;
        uint8_t turn;
        std::string text;
        std::string takenBefore = {};
    } rows[] = {
        {"330 in this side's own turn", Own::Red, "330"},
        {"32 in this side's own turn", Own::Red, "32999999"},
        {"34 giving this side's live capital to the sender", Own::Green,
         record(glngRedCapital, [](PieceInfo& p) { p.Own = Own::Green; })},
        {"34 giving this side's city to the sender", Own::Green,
         record(redCity, [](PieceInfo& p) { p.Own = Own::Green; })},
        {"34 taking a neutral city with no attack", Own::Green,
         record(neutralCity, [](PieceInfo& p) {
             p.Own = Own::Green;
             p.Typ = Typ::City;
         })},
        {"34 giving this side's tank to the sender", Own::Green,
         record(redTank, [](PieceInfo& p) { p.Own = Own::Green; })},
        {"34 moving this side's tank", Own::Green, record(redTank, [](PieceInfo& p) { p.Loc += 1; })},
        {"34 marking this side's tank dead", Own::Green, record(redTank, [](PieceInfo& p) { p.Alv = false; })},
        {"34 making this side's tank a Fighter", Own::Green, record(redTank, [](PieceInfo& p) {
             p.Typ = Typ::Fighter;
             p.Cat = Cat::Air;
         })},
        {"34 bringing a dead slot back as a Battleship with no purchase", Own::Green,
         record(deadSlot, [&](PieceInfo& p) {
             p = piece(greenTank);
             p.Typ = Typ::Battleship;
             p.Cat = Cat::Sea;
         })},
        {"50 killing this side's tank", Own::Green, "50" + at(redTank)},
        {"27 with no record before it", Own::Green, "27" + at(redTank) + "02"},
        {"27 after the record of another piece", Own::Green, "27" + at(redTank) + "02",
         record(greenTank, [](PieceInfo& p) { p.Str = 3; })},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gbytWhosTurn = r.turn;
        if (!r.takenBefore.empty())
            link->send(r.takenBefore + kMessageEnd);
        const Machine before = link->other();
        const NewLogLines logged;
        link->send(r.text + kMessageEnd);
        EXPECT_EQ(link->other().pieces, before.pieces);
        EXPECT_EQ(link->other().player1Account, before.player1Account);
        EXPECT_EQ(link->other().player2Account, before.player2Account);
        EXPECT_EQ(logged().size(), 1u);
    }
}

TEST_F(BothMachines, WhatTheSendersTurnDoesStillReachesTheOtherMachine)
{
    ScriptedPrompts prompts;
    const struct {
        const char* what;
        std::function<void()> act;
    } rows[] = {
        {"Green's Spy steals from Carthage (32, 33)", [&] { SpyReportsStealMoneyP(Own::Green, spy, redCity); }},
        {"Green buys an Infantry into a dead slot, and its record follows (19, 20, 34, 27)",
         [&] {
             selectBuyType(Typ::Infantry);
             gbytBuyCategory = Cat::Land;
             BuyUnitP(glngGreenCapital);
             ASSERT_TRUE(piece(deadSlot).Alv);
             piece(deadSlot).Str = 1;
             RemoteUpdatePropertiesP(deadSlot);
         }},
        {"Green's Heavy Bomber strikes Carthage, which costs Red its income, and ends its move (23, 33, 34)",
         [&] {
             gCPI = heavyBomber;
             glngTargetPiece = redCity;
             piece(heavyBomber).Spd = GetMaxSpeedF(heavyBomber);
             seedForNextRoll(10, 10);
             DoHeavyBomberAttackCityP(heavyBomber, redCity);
             RemoteUpdatePropertiesP(heavyBomber);
         }},
        {"Green's Bomber kills the Infantry in Carthage, whose emptied record comes after the kill (31, 34)",
         [&] {
             prompts.expectModal("frmLoadUnits", [](QDialog& d) {
                 auto& f = dynamic_cast<FrmLoadUnits&>(d);
                 f.lstCityUnits->setCurrentRow(0);
                 f.cmdCityUnits->click();
                 return QDialog::Accepted;
             });
             prompts.expectModal("frmVideo", [](QDialog&) { return QDialog::Accepted; });
             gCPI = bomber;
             glngTargetPiece = redCity;
             piece(bomber).Spd = GetMaxSpeedF(bomber);
             seedForNextRoll(10, 10);
             const size_t sent = link->texts.size();
             DoFighterBomberAttackCityP();
             ASSERT_FALSE(piece(infantry).Alv);
             ASSERT_TRUE(std::any_of(link->texts.begin() + static_cast<std::ptrdiff_t>(sent), link->texts.end(),
                                     [&](const std::string& t) {
                                         return t.starts_with("34" + at(infantry)) && t.size() > 41 && t[41] == '1';
                                     }))
                 << "the Infantry's emptied record, alive, after the 31 that killed it there";
             RemoteUpdatePropertiesP(bomber);
         }},
        {"Green's end-of-turn sweep removes its own tank left without a picture (34, 50)",
         [&] {
             imgPiece[static_cast<size_t>(GetICIF(greenTank))].loaded = false;
             EndTurnCleanUpPiecesP();
             ASSERT_FALSE(piece(greenTank).Alv);
         }},
        {"Green's tank takes Carthage, whose Artillery dies in the replay there before its dead record comes, and "
         "ends its move (23, 34)",
         [&] {
             piece(redCity).Str = 1;
             link->other().pieces.at(static_cast<size_t>(redCity)).Str = 1;
             gCPI = attacker;
             glngTargetPiece = redCity;
             piece(attacker).Spd = GetMaxSpeedF(attacker);
             GatherPieceDataP(attacker);
             CheckAttackP();
             seedForNextRoll(10, 10);
             AttackResolveP(false, false, CheckDistanceF(attacker, redCity));
             ASSERT_EQ(piece(redCity).Own, Own::Green);
             ASSERT_FALSE(piece(garrison).Alv);
             RemoteUpdatePropertiesP(piece(attacker).Loc);
             RemoteUpdatePropertiesP(attacker);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const NewLogLines logged;
        r.act();
        expectSameWorld();
        EXPECT_TRUE(logged().empty());
    }
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_FALSE(piece(infantry).Alv);
    EXPECT_LT(glngPlayer2BankAccount, 5000) << "Red paid for the theft and the bombing";
}

TEST_F(BothMachines, TheResumeStreamCarriesTheBalancesTheStateCannotHold)
{
    // The slave takes the saved world: play has not begun there, and the
    // game may have been saved on Red's own turn.
    gbytWhosTurn = Own::Red;
    link->other().started = false;
    link->other().handshake.phase = StartPhase::SlaveResuming;
    const NewLogLines logged;
    link->send(ownFundsMessage(1'250'000));
    link->send(yourFundsMessage(-300));
    EXPECT_EQ(link->other().player1Account, 1'250'000);
    EXPECT_EQ(link->other().player2Account, -300);
    EXPECT_TRUE(logged().empty());
}

} // namespace
