/*
 * Checks the computer's ferries. AiUnitTransportP and AiUnitInvasionCraftP choose a target city
 * and a beach and hand hull-up orders to their cargo; they also wait or sail home when empty and
 * run the oil-rig transport. A last test plays a whole computer turn with AiComputerTurnP that
 * carries infantry to a coastal city. Cargo is built by hand: each rider's cargoEntry is appended
 * to the container's Cry, and the rider's Cry is set to "B". Both fixtures hold a NewLogLines and
 * fail in TearDown if anything was logged. Loops rebuild the map by assigning a new World and
 * calling build, which also clears the oil-transport id and the sea-oil list.
 */
#include "ai/ai_state.h"
#include "ai/behaviours.h"
#include "ai/computer_turn.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "setup/setup_outputs.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A sea with three coasts: Green's capital on the west shore at (15, 8), a
// Neutral City on the east shore at (15, 22), Red's capital on the south
// shore at (28, 15).
class FerryWorld : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t green = 0, neutral = 0, red = 0;
    const NewLogLines logged;
    void SetUp() override { build(); }
    // West land ends at column 8, east land starts at column 22 and south land starts at row 28,
    // with water between them.
    void build()
    {
        w.land(5, 1, 25, 8);
        w.land(5, 22, 25, 30);
        w.land(28, 10, 30, 20);
        green = w.city(Own::Green, 15, 8);
        neutral = w.city(Own::Neutral, 15, 22);
        red = w.city(Own::Red, 28, 15);
        // No transport is on oil duty unless a test sets glngAiBuildingTransport itself.
        glngAiBuildingTransport = 0;
        glngWaterOilSquares.clear();
    }
    void TearDown() override { EXPECT_TRUE(logged().empty()); }
    int32_t redUnit(uint8_t type, int16_t row, int16_t column)
    {
        const int32_t u = w.unit(type, Own::Red, row, column);
        piece(u).Spd = GetMaxSpeedF(0, type);
        return u;
    }
    // The riders board the container in the given order.
    void aboard(int32_t container, std::initializer_list<int32_t> riders)
    {
        // Appends to whatever Cry the container already has, so the list order matches the order
        // of the arguments.
        for (int32_t r : riders) {
            piece(container).Cry += cargoEntry(r);
            piece(r).Cry = "B";
        }
    }
    // Checks the four fields a rider gets from its container's new target: HullUp mission,
    // destination order, the target as Hnt and the target's square as Des.
    static void expectHullUpFor(int32_t rider, int32_t target, const char* name)
    {
        EXPECT_EQ(piece(rider).Mis, Mis::HullUp) << name;
        EXPECT_EQ(piece(rider).Ord, Ord::Destination) << name;
        EXPECT_EQ(piece(rider).Hnt, target) << name;
        EXPECT_EQ(piece(rider).Des, piece(target).Loc) << name;
    }
};

} // namespace

TEST_F(FerryWorld, ALoadedTransportTakesTheNearerCityAndTheHumanOneAtEqualDistance)
{
    struct Row {
        const char* name;
        int16_t column;
        bool human;
        int16_t beachRow, beachColumn;
    };
    // At column 15 both cities are 7 squares off and the human city is expected. At column 16 the
    // Neutral City is 6 squares off against 8 for Green's.
    for (const Row r : {Row{"equal distance: the human city", 15, true, 14, 9},
                        Row{"neutral city nearer", 16, false, 14, 21}}) {
        w = World{30, 30};
        build();
        const int32_t t = redUnit(Typ::Transport, 15, r.column);
        const int32_t infantry = redUnit(Typ::Infantry, 15, r.column);
        aboard(t, {infantry});
        w.start();

        AiUnitTransportP(t);

        const int32_t target = r.human ? green : neutral;
        EXPECT_EQ(piece(t).Mis, Mis::Hunt) << r.name;
        EXPECT_EQ(piece(t).Ord, Ord::Destination) << r.name;
        EXPECT_EQ(piece(t).Hnt, target) << r.name;
        // The water squares touching Green's city, (14, 9), (15, 9) and (16, 9), are all 6 from
        // (15, 15); the upper one is expected, and the same pattern gives (14, 21) at column 16.
        EXPECT_EQ(piece(t).Des, w.square(r.beachRow, r.beachColumn)) << r.name << ": the beach nearest the transport";
        expectHullUpFor(infantry, target, r.name);
    }
}

TEST_F(FerryWorld, AnEmptyContainerWaitsInAComputerCityAndOtherwiseSailsHome)
{
    for (const uint8_t type : {Typ::Transport, Typ::InvasionCraft}) {
        w = World{30, 30};
        build();
        // (28, 15) is the Red capital itself, and (27, 15) is the water square just north of it.
        const int32_t inCity = redUnit(type, 28, 15);
        const int32_t atSea = redUnit(type, 27, 15);
        w.start();

        for (int32_t c : {inCity, atSea})
            type == Typ::Transport ? AiUnitTransportP(c) : AiUnitInvasionCraftP(c);

        EXPECT_EQ(piece(inCity).Mis, Mis::Waiting) << int(type);
        EXPECT_EQ(piece(inCity).Ord, Ord::None) << int(type);
        EXPECT_EQ(piece(atSea).Mis, Mis::None) << int(type);
        EXPECT_EQ(piece(atSea).Ord, Ord::Destination) << int(type);
        EXPECT_EQ(piece(atSea).Des, piece(red).Loc) << int(type);
    }
}

TEST_F(FerryWorld, ATransportKeepsItsTargetUntilTheComputerTakesIt)
{
    // The transport at (15, 18) is 4 squares from the Neutral City. The hunt and the beach at (16,
    // 21) are preset after start.
    const int32_t t = redUnit(Typ::Transport, 15, 18);
    const int32_t tank = redUnit(Typ::LiteTank, 15, 18);
    aboard(t, {tank});
    w.start();
    PieceInfo& p = piece(t);
    p.Mis = Mis::Hunt;
    p.Ord = Ord::Destination;
    p.Hnt = neutral;
    p.Des = w.square(16, 21);

    AiUnitTransportP(t);

    EXPECT_EQ(p.Hnt, neutral);
    EXPECT_EQ(p.Des, w.square(16, 21)) << "a neutral city's beach is kept";
    EXPECT_EQ(piece(tank).Mis, Mis::None) << "the cargo's orders are written only with a new target";

    // Handing the Neutral City to Red makes the old target the computer's own, so a new target
    // must be chosen; Green's city is then the only one not owned by Red.
    piece(neutral).Own = Own::Red;
    AiUnitTransportP(t);

    EXPECT_EQ(p.Hnt, green);
    expectHullUpFor(tank, green, "after the capture");

    // A human city's beach is looked for again on every call.
    p.Des = w.square(20, 9);
    // (20, 9) is expected to be replaced by (14, 9), the upper of the beach squares 9 from the
    // transport.
    AiUnitTransportP(t);
    EXPECT_EQ(p.Des, w.square(14, 9));
}

TEST_F(FerryWorld, OnlyLiveRidersCarryingNothingAreGivenHullUpOrders)
{
    const int32_t t = redUnit(Typ::Transport, 15, 15);
    const int32_t infantry = redUnit(Typ::Infantry, 15, 15);
    const int32_t chopper = redUnit(Typ::TransportChopper, 15, 15);
    const int32_t chopperRider = redUnit(Typ::Infantry, 15, 15);
    const int32_t dead = redUnit(Typ::HeavyTank, 15, 15);
    // Listing order: the chopper with its own rider, then the infantry, then the heavy tank that
    // is killed after start.
    aboard(t, {chopper, infantry, dead});
    aboard(chopper, {chopperRider});
    w.start();
    piece(dead).Alv = false;

    AiUnitTransportP(t);

    expectHullUpFor(infantry, green, "the infantry");
    EXPECT_EQ(piece(chopper).Mis, Mis::None) << "a carried chopper with its own load";
    EXPECT_EQ(piece(chopperRider).Mis, Mis::None) << "not on the transport's own list";
    EXPECT_EQ(piece(dead).Mis, Mis::None) << "a dead entry";
}

TEST_F(FerryWorld, AnInvasionCraftSailsForTheGreenCapitalAndRewritesItsCargosOrdersEveryCall)
{
    // (15, 20) is 2 squares from the Neutral City and 12 from Green's city, yet the craft is
    // expected to head for Green's capital.
    const int32_t craft = redUnit(Typ::InvasionCraft, 15, 20);
    const int32_t tank = redUnit(Typ::HeavyTank, 15, 20);
    aboard(craft, {tank});
    w.start();

    for (int call = 1; call <= 2; ++call) {
        AiUnitInvasionCraftP(craft);

        EXPECT_EQ(piece(craft).Mis, Mis::Hunt) << call;
        EXPECT_EQ(piece(craft).Hnt, glngGreenCapital) << call << ": the neutral city beside it does not count";
        EXPECT_EQ(piece(craft).Des, w.square(14, 9)) << call;
        expectHullUpFor(tank, glngGreenCapital, "every call");
        // Spoiling the tank's Des between calls shows that the second call writes the cargo's
        // orders again.
        piece(tank).Des = w.square(1, 1);
    }
}

TEST_F(FerryWorld, TheOilTransportTakesItsEngineerToTheNearestFreeSeaOilItCanReach)
{
    // From the transport at (15, 15), near is 1 square off, taken is 1, far is 10, and the inland
    // pool at (14, 7) is 8.
    const int32_t near = w.square(15, 14), taken = w.square(15, 16), far = w.square(25, 15);
    // An oil pool inland, nearer than the far square: free but out of reach by water.
    const int32_t pool = w.square(14, 7);
    for (int32_t sq : {near, taken, far, pool})
        piece(sq).Typ = Typ::WaterOil;
    // The list starts in no distance order, so the sorted result checked later comes from the
    // call.
    glngWaterOilSquares = {pool, far, taken, near};
    const int32_t t = redUnit(Typ::Transport, 15, 15);
    const int32_t engineer = redUnit(Typ::Engineer, 15, 15);
    aboard(t, {engineer});
    // A Red Destroyer sits on taken, while near is marked as held through its OcT after start; far
    // is left as the only free, reachable square.
    redUnit(Typ::Destroyer, 15, 16);
    // Marks this transport as the one on oil duty.
    glngAiBuildingTransport = t;
    w.start();

    piece(near).OcT = OcT::Unit; // held by a rig, say
    AiUnitTransportP(t);

    EXPECT_EQ(piece(t).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(t).Ord, Ord::Destination);
    EXPECT_EQ(piece(t).Des, far);
    // near and taken are both 1 square off, so the front entry is checked by distance, not by id.
    // far, at 10, is expected to come after the pool at 8.
    EXPECT_EQ(CheckDistanceF(glngWaterOilSquares.front(), t), 1) << "the list is left nearest first";
    EXPECT_EQ(glngWaterOilSquares.back(), far);

    // With every reachable square held its orders stay as they were.
    piece(far).OcT = OcT::Unit;
    // Orders are cleared by hand so that any new order written by the call would show.
    piece(t).Ord = Ord::None;
    piece(t).Des = 0;
    AiUnitTransportP(t);
    EXPECT_EQ(piece(t).Ord, Ord::None);
    EXPECT_EQ(piece(t).Des, 0);
}

TEST_F(FerryWorld, AnOilTransportWithoutAnEngineerWaitsInItsCityOrGoesHomeAndStaysOnOilDuty)
{
    const int32_t inCity = redUnit(Typ::Transport, 28, 15);
    const int32_t waiting = redUnit(Typ::Infantry, 28, 15);
    const int32_t old = redUnit(Typ::Transport, 20, 15);
    w.start();
    // The transport in the capital becomes the oil transport after start; an Infantry stands in
    // the same city but not aboard.
    glngAiBuildingTransport = inCity;
    // old, at sea on (20, 15), still has BuildRigs although another transport now holds the oil
    // duty.
    piece(old).Mis = Mis::BuildRigs;
    // A full copy taken before the call, used to compare cargo and order afterwards.
    const PieceInfo before = piece(inCity);

    AiUnitTransportP(inCity);
    AiUnitTransportP(old);

    EXPECT_EQ(piece(inCity).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(inCity).Cry, before.Cry) << "no troops loaded";
    EXPECT_EQ(piece(inCity).Ord, before.Ord);
    EXPECT_EQ(piece(waiting).Cry, "A");
    EXPECT_EQ(piece(old).Mis, Mis::BuildRigs) << "a transport replaced on oil duty stays at it";
    EXPECT_EQ(piece(old).Ord, Ord::Destination);
    EXPECT_EQ(piece(old).Des, piece(red).Loc);
}

namespace {

// The rules tests' stage with an east coast at column 18: a Green city on
// that coast at (10, 18), a Red Transport three squares out to sea with an
// Infantry aboard; no money, so the computer's purchases change nothing.
class FerryTurn : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t target = 0, transport = 0, infantry = 0;
    const NewLogLines logged;
    void SetUp() override
    {
        // Land fills rows 2 to 28 and columns 2 to 18, so column 19 onward is sea. The target city
        // at (10, 18) is on the coast and the transport at (10, 21) is 3 squares out.
        w.land(2, 2, 28, 18);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, 25, 15);
        target = w.city(Own::Green, 10, 18);
        transport = w.unit(Typ::Transport, Own::Red, 10, 21);
        infantry = w.unit(Typ::Infantry, Own::Red, 10, 21);
        // The same "A" plus cargoEntry form for the container and "B" for the rider that the other
        // tests use.
        piece(transport).Cry = "A" + cargoEntry(infantry);
        piece(infantry).Cry = "B";
        for (int32_t u : {transport, infantry})
            piece(u).Spd = GetMaxSpeedF(0, piece(u).Typ);
        w.start();
        glngPlayer2BankAccount = -100000;
        glngAiBuildingTransport = 0;
        // The game is not over, pieces are not all visible and the turn is set to player 2 before
        // AiComputerTurnP runs.
        gbolGameOver = false;
        gbolAllPiecesVisible = false;
        gbytWhosTurn = 2;
    }
    void TearDown() override { EXPECT_TRUE(logged().empty()); }
};

} // namespace

TEST_F(FerryTurn, TheTransportSailsToTheBeachAndItsInfantryGoesAshoreForTheCity)
{
    // (9, 19), (10, 19) and (11, 19) all touch the city and are 2 from (10, 21); the transport is
    // expected to end on the upper one.
    AiComputerTurnP();

    EXPECT_EQ(piece(transport).Hnt, target);
    EXPECT_EQ(piece(transport).Loc, w.square(9, 19)) << "the beach square beside the city nearest the transport";
    // The infantry may not survive its attack, so its checks run only if it lives. Either having
    // no speed left or standing off the transport's square counts as having moved for the city.
    if (piece(infantry).Alv) {
        EXPECT_EQ(piece(infantry).Mis, Mis::Hunt) << "within a day's march of the city it left the boat";
        EXPECT_EQ(piece(infantry).Hnt, target);
        EXPECT_TRUE(piece(infantry).Spd == 0 || piece(infantry).Loc != piece(transport).Loc)
            << "and it went for the city";
    }
}
