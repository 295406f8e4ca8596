/*
 * Checks AiBuyForExtraMoneyP, the computer's spending of money it has left over, by setting the
 * bank to chosen amounts. The capital's Destroyer and Tactical Missile are bought first. A
 * remainder of exactly 1000 then grants a one-time free battle group, flagged in
 * gbolAiWolfPackBuying and kept through a save. Other steps serve waiting containers, strengthen
 * the smallest wolf pack, make a random purchase drawn through seedForNextRoll and send at most
 * ten invasion ships at the human capital. Any step that finds too little money ends the
 * procedure.
 */
#include "ai/extra_money.h"

#include "model/containers.h"
#include "model/geometry.h"
#include "purchase_fixture.h"
#include "setup/city_names.h"
#include "storage/saved_game_globals.h"
#include "support/world.h"

using AiExtraMoney = AiPurchase;

namespace {

// A Red Battleship leading the only pack, off the Red capital.
int32_t packLeader(World& w)
{
    coastBelowTheRedCapital(w);
    const int32_t leader = w.unit(Typ::Battleship, Own::Red, 27, 24);
    gWolfPacks = {WolfPack{}, WolfPack{leader, ""}};
    gintWolfPackCount = 1;
    return leader;
}

// Reads piece indices from a cargo-format string; pack member strings have no leading letter, so
// callers add 'A' first.
std::vector<int32_t> listed(const std::string& cargo) { return cargoList(cargo); }

} // namespace

TEST_F(AiExtraMoney, ExactlyOneThousandGivesTheFreeBattleGroupOnceEvenAcrossASave)
{
    World w = twoCapitalsWorld();
    const int32_t leader = packLeader(w);
    w.start();
    gstrCityNames = {"", "Greenhaven", "Redmarch"};
    gintDayNumber = 3;
    FundsLabel funds;
    // The capital's Destroyer (1600) and Tactical Missile (1200) leave 1000.
    glngPlayer2BankAccount = 3800;

    AiBuyForExtraMoneyP();

    // The free group takes the bank from 1000 down to −4000.
    EXPECT_EQ(glngPlayer2BankAccount, -4000);
    EXPECT_EQ(funds.labels["lblPlayer2Funds"], "-4000");
    EXPECT_TRUE(gbolAiWolfPackBuying);
    const std::vector<int32_t> t = computerUnits(Typ::Transport);
    const std::vector<int32_t> c = computerUnits(Typ::AircraftCarrier);
    const std::vector<int32_t> s = computerUnits(Typ::IcbmSub);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(s.size(), 1u);
    const std::vector<int32_t> destroyers = computerUnits(Typ::Destroyer);
    ASSERT_EQ(destroyers.size(), 2u) << "the capital's and the group's";
    EXPECT_EQ(piece(destroyers[0]).Pat, glngRedCapital);
    const std::vector<int32_t> missiles = computerUnits(Typ::TacticalMissile);
    ASSERT_EQ(missiles.size(), 4u);
    // missiles[0] is the capital's; the other three ride in the ICBM Sub and are pack members too.
    EXPECT_EQ(listed("A" + gWolfPacks[1].members),
              (std::vector<int32_t>{destroyers[1], computerUnits(Typ::Submarine).at(0), c[0], s[0], missiles[1],
                                    missiles[2], missiles[3]}));

    const PieceInfo& transport = piece(t[0]);
    EXPECT_EQ(transport.Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(transport.Mis, Mis::Hunt);
    EXPECT_EQ(transport.Ord, Ord::Destination);
    EXPECT_EQ(transport.Hnt, glngGreenCapital);
    EXPECT_EQ(piece(transport.Des).Typ, Typ::Water);
    // The invasion Transport holds three troops, a HeavyTank first, each aimed at the Green
    // capital's square.
    const std::vector<int32_t> troops = listed(transport.Cry);
    ASSERT_EQ(troops.size(), 3u);
    EXPECT_EQ(transport.Cry[0], 'A');
    for (int32_t u : troops) {
        EXPECT_EQ(piece(u).Cry, "B");
        EXPECT_EQ(piece(u).Pat, t[0]);
        EXPECT_EQ(piece(u).Mis, Mis::Hunt);
        EXPECT_EQ(piece(u).Des, piece(glngGreenCapital).Loc);
    }
    EXPECT_EQ(piece(troops[0]).Typ, Typ::HeavyTank);
    EXPECT_EQ(piece(c[0]).Cry, "A" + cargoEntry(computerUnits(Typ::Fighter).at(0)) +
                                   cargoEntry(computerUnits(Typ::Bomber).at(0)));
    EXPECT_EQ(listed(piece(s[0]).Cry), (std::vector<int32_t>{missiles[1], missiles[2], missiles[3]}));
    EXPECT_EQ(piece(leader).Mis, Mis::Hunt);
    EXPECT_EQ(piece(leader).Ord, Ord::Destination);
    EXPECT_EQ(piece(leader).Des, piece(glngGreenCapital).Loc);
    EXPECT_EQ(piece(leader).Hnt, glngGreenCapital);

    // Saved, and resumed in a program that never gave it.
    const std::string bytes = encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames);
    gbolAiWolfPackBuying = false;
    applySavedGame(decodeSavedGame(bytes));
    EXPECT_TRUE(gbolAiWolfPackBuying);

    // Same money again: the restored flag blocks a second group, so the bank ends above −4000.
    glngPlayer2BankAccount = 3800;
    AiBuyForExtraMoneyP();
    EXPECT_EQ(computerUnits(Typ::AircraftCarrier).size(), 1u) << "never given twice";
    EXPECT_EQ(computerUnits(Typ::Transport).size(), 1u);
    EXPECT_GT(glngPlayer2BankAccount, -4000);
}

TEST_F(AiExtraMoney, NineHundredNinetyNineStopsBeforeTheGroupAndEverythingAfterIt)
{
    World w = twoCapitalsWorld();
    packLeader(w);
    w.unit(Typ::NuclearMissile, Own::Green, 3, 3);
    w.start();
    gintDayNumber = 4;
    // 3799 − 1600 − 1200 = 999, one short of the 1000 the group needs.
    glngPlayer2BankAccount = 3799;

    AiBuyForExtraMoneyP();

    EXPECT_EQ(glngPlayer2BankAccount, 999);
    EXPECT_FALSE(gbolAiWolfPackBuying);
    EXPECT_EQ(liveComputerUnits(), 3) << "the leader, the capital's Destroyer and Tactical Missile";
}

TEST_F(AiExtraMoney, BelowTheDestroyerPriceOnlyTheWaitingSubsAreServed)
{
    World w = twoCapitalsWorld();
    const int32_t empty = w.unit(Typ::IcbmSub, Own::Red, 25, 25);
    const int32_t laden = w.unit(Typ::IcbmSub, Own::Red, 25, 25);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    w.start();
    for (int32_t k : {empty, laden, chopper})
        piece(k).Mis = Mis::Waiting;
    piece(laden).Cry = "A" + cargoEntry(chopper);
    skill(10);
    glngPlayer2BankAccount = 2200; // a Nuclear Missile at 1539 leaves 661, below 1600 x 0.7

    AiBuyForExtraMoneyP();

    const std::vector<int32_t> nukes = computerUnits(Typ::NuclearMissile);
    ASSERT_EQ(nukes.size(), 1u);
    // Only the empty waiting ICBM Sub gets the Nuclear Missile, since the laden one already holds
    // the chopper.
    EXPECT_EQ(piece(empty).Cry, "A" + cargoEntry(nukes[0]));
    EXPECT_EQ(piece(nukes[0]).Cry, "B");
    EXPECT_EQ(glngPlayer2BankAccount, 2200 - 1539);
    EXPECT_TRUE(computerUnits(Typ::LiteTank).empty()) << "the chopper's tank comes after the money tests";
}

TEST_F(AiExtraMoney, WaitingContainersGetTroopsAndTheSmallestPackIsReinforced)
{
    World w = twoCapitalsWorld();
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    const int32_t ship = w.unit(Typ::InvasionCraft, Own::Red, 25, 25);
    coastBelowTheRedCapital(w);
    const int32_t big = w.unit(Typ::Battleship, Own::Red, 27, 20);
    const int32_t small = w.unit(Typ::Battleship, Own::Red, 27, 22);
    const int32_t escort = w.unit(Typ::Destroyer, Own::Red, 27, 21);
    // Two Destroyers and two Tactical Missiles guard the capital already.
    for (uint8_t type : {Typ::Destroyer, Typ::Destroyer, Typ::TacticalMissile, Typ::TacticalMissile})
        piece(w.unit(type, Own::Red, 25, 25)).Pat = glngRedCapital;
    w.start();
    piece(chopper).Mis = Mis::Waiting;
    piece(ship).Mis = Mis::Waiting;
    // Pack 1 already has an escort and pack 2 has none, so pack 2 is the smallest and gets the new
    // units.
    gWolfPacks = {WolfPack{}, WolfPack{big, cargoEntry(escort)}, WolfPack{small, ""}};
    gintWolfPackCount = 2;
    gbolAiWolfPackBuying = true;
    gintDayNumber = 3;
    // The tanks (810 + 1150), then pack 2's Destroyer and Submarine (3400)
    // leave 4400 + 810: an ICBM Sub and two missiles, not three.
    glngPlayer2BankAccount = 810 + 1150 + 1600 + 1800 + 4400 + 810;
    seedForNextRoll(100, 90); // the random purchase: a missile for a city pair, and there is none

    AiBuyForExtraMoneyP();

    // The 1150 HeavyTank goes into the waiting Invasion Craft; the 810 LiteTank bought for the
    // chopper stays unloaded.
    ASSERT_EQ(computerUnits(Typ::HeavyTank).size(), 1u);
    EXPECT_EQ(piece(ship).Cry, "A" + cargoEntry(computerUnits(Typ::HeavyTank)[0]));
    EXPECT_EQ(computerUnits(Typ::LiteTank).size(), 1u);
    EXPECT_EQ(piece(chopper).Cry, "A") << "the chopper's tank is not loaded here";
    const std::vector<int32_t> members = listed("A" + gWolfPacks[2].members);
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(piece(members[0]).Typ, Typ::Destroyer);
    EXPECT_EQ(piece(members[1]).Typ, Typ::Submarine);
    EXPECT_EQ(piece(members[2]).Typ, Typ::IcbmSub);
    // The ICBM Sub carries the two missiles, which also count as pack members.
    EXPECT_EQ(listed(piece(members[2]).Cry), (std::vector<int32_t>{members[3], members[4]}));
    for (int32_t m : members)
        EXPECT_EQ(piece(m).Pat, small);
    EXPECT_EQ(gWolfPacks[1].members, cargoEntry(escort));
    // 10570 less 1960 for the tanks, 3400 for the Destroyer and Submarine and 4400 for the ICBM
    // Sub and missiles leaves 810.
    EXPECT_EQ(glngPlayer2BankAccount, 810);
}

// One draw value, the unit it must buy, and whether that unit patrols the capital.
struct RandomCase {
    int32_t roll;
    uint8_t type;
    bool defendsTheCapital;
};

class AiExtraMoneyRandomPurchase : public AiPurchase, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(AiExtraMoneyRandomPurchase, TheDrawPicksTheUnit)
{
    World w = twoCapitalsWorld();
    // Two Destroyers and two Tactical Missiles already guard the capital, so the money reaches the
    // random purchase.
    for (uint8_t type : {Typ::Destroyer, Typ::Destroyer, Typ::TacticalMissile, Typ::TacticalMissile})
        piece(w.unit(type, Own::Red, 25, 25)).Pat = glngRedCapital;
    w.start();
    gintDayNumber = 3;
    glngPlayer2BankAccount = 2000;
    // One city pair exists, so a draw of 86 buys a Tactical Missile that does not patrol the
    // capital.
    glngCityPairs = {CityPair{}, CityPair{glngRedCapital, glngGreenCapital}};
    seedForNextRoll(100, GetParam().roll);
    const int32_t mark = glngTotNumOfPieces;

    AiBuyForExtraMoneyP();

    // Exactly one piece is made, so the draw alone decides its type.
    ASSERT_EQ(glngTotNumOfPieces, mark + 1);
    const PieceInfo& p = piece(mark + 1);
    EXPECT_EQ(p.Typ, GetParam().type);
    EXPECT_EQ(p.Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(p.Pat, GetParam().defendsTheCapital ? glngRedCapital : 0);
}

// The rows sit on either side of each cut: 30/31, 50/51, 70/71 and 85/86.
INSTANTIATE_TEST_SUITE_P(Edges, AiExtraMoneyRandomPurchase,
                         ::testing::Values(RandomCase{30, Typ::HeavyBomber, true}, RandomCase{31, Typ::Bomber, true},
                                           RandomCase{50, Typ::Bomber, true}, RandomCase{51, Typ::Fighter, true},
                                           RandomCase{70, Typ::Fighter, true},
                                           RandomCase{71, Typ::TacticalMissile, true},
                                           RandomCase{85, Typ::TacticalMissile, true},
                                           RandomCase{86, Typ::TacticalMissile, false}));

TEST_F(AiExtraMoney, TheCapitalsDestroyerCanLeaveTooLittleForItsMissile)
{
    World w = twoCapitalsWorld();
    w.start();
    gintDayNumber = 3;
    glngPlayer2BankAccount = 2000;

    AiBuyForExtraMoneyP();

    EXPECT_EQ(computerUnits(Typ::Destroyer).size(), 1u);
    EXPECT_TRUE(computerUnits(Typ::TacticalMissile).empty()) << "400 is below 1200: the procedure ends";
    // The Destroyer leaves 2000 − 1600 = 400.
    EXPECT_EQ(glngPlayer2BankAccount, 400);
}

TEST_F(AiExtraMoney, AtMostTenInvasionsSailAgainstTheHumanCapital)
{
    World w = twoCapitalsWorld();
    for (uint8_t type : {Typ::Destroyer, Typ::Destroyer, Typ::TacticalMissile, Typ::TacticalMissile})
        piece(w.unit(type, Own::Red, 25, 25)).Pat = glngRedCapital;
    w.start();
    coastBelowTheRedCapital(w);
    gintDayNumber = 3;
    glngPlayer2BankAccount = 1000000;

    AiBuyForExtraMoneyP();

    std::vector<int32_t> containers = computerUnits(Typ::Transport);
    for (int32_t k : computerUnits(Typ::InvasionCraft))
        containers.push_back(k);
    // Only ten containers are made although more than 100000 is left.
    ASSERT_EQ(containers.size(), 10u) << "even with money left";
    EXPECT_GT(glngPlayer2BankAccount, 100000);
    for (int32_t k : containers) {
        const PieceInfo& c = piece(k);
        EXPECT_EQ(c.Ord, Ord::Destination);
        EXPECT_EQ(c.Mis, Mis::Hunt);
        EXPECT_EQ(c.Hnt, glngGreenCapital);
        EXPECT_EQ(piece(c.Des).Typ, Typ::Water);
        const std::vector<int32_t> aboard = listed(c.Cry);
        ASSERT_EQ(aboard.size(), 2u);
        EXPECT_EQ(piece(aboard[0]).Typ, Typ::HeavyTank);
        EXPECT_EQ(piece(aboard[1]).Typ, Typ::LiteTank);
        for (int32_t u : aboard) {
            EXPECT_EQ(piece(u).Mis, Mis::HullUp);
            EXPECT_EQ(piece(u).Des, piece(glngGreenCapital).Loc);
            EXPECT_EQ(piece(u).Pat, 0);
        }
    }
}

TEST_F(AiExtraMoney, NoInvasionFromACityWithoutWaterToTheCapital)
{
    World w = twoCapitalsWorld();
    for (uint8_t type : {Typ::Destroyer, Typ::Destroyer, Typ::TacticalMissile, Typ::TacticalMissile})
        piece(w.unit(type, Own::Red, 25, 25)).Pat = glngRedCapital;
    w.start();
    gintDayNumber = 3;
    glngPlayer2BankAccount = 1000000;

    AiBuyForExtraMoneyP();

    // Without coastBelowTheRedCapital there is no water route, so no container of either type is
    // bought, even with a million.
    EXPECT_TRUE(computerUnits(Typ::Transport).empty());
    EXPECT_TRUE(computerUnits(Typ::InvasionCraft).empty());
}
