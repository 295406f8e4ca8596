/*
 * Checks the computer's posture 1 buying in AiComputerShouldBuyWhatP on a stage of the two
 * capitals, a Neutral City and a nearer Red city. The options loop writes one progress line per
 * option into infoBarText, newest first, and ends at the map's column count or when the money
 * falls below the next option's price. Before the options, waiting choppers get tanks; after them
 * come the gifts of given days and bonus units won by draws. Tests that hinge on draws call
 * seedWhere so the game's own draws come out as needed.
 */
#include "ai/purchase_planner.h"

#include "ai/buy_unit.h"
#include "ai/purchase_terms.h"
#include "model/containers.h"
#include "purchase_fixture.h"
#include "support/world.h"

#include <sstream>

using AiPurchasePlanner = AiPurchase;

namespace {

// The progress line written for each option; its count is the number of options run.
constexpr const char* kOptionLine = "The computer is in the process of buying units, currently considering option ";

// The stage of posture 1: the two capitals, a Neutral City at (20,20) five
// squares from the Red capital and a Red city (18,18) nearer to it.
int32_t postureOneWorld(World& w)
{
    w.city(Own::Neutral, 20, 20);
    return w.city(Own::Red, 18, 18);
}

int optionLines()
{
    int n = 0;
    // Each search starts one past the last find, so every line is counted once.
    for (size_t at = infoBarText.find(kOptionLine); at != std::string::npos;
         at = infoBarText.find(kOptionLine, at + 1))
        ++n;
    return n;
}

} // namespace

TEST_F(AiPurchasePlanner, PostureOneRunsAtMostAsManyOptionsAsTheMapHasColumns)
{
    World w = twoCapitalsWorld();
    postureOneWorld(w);
    w.start();
    infoBarText = "Earlier news\r\n";
    // The money is large enough that only the map's 30 columns can end the options.
    glngPlayer2BankAccount = 1000000;
    seedRandom(12345);

    AiComputerShouldBuyWhatP();

    EXPECT_EQ(gbytAiPosture, 1);
    EXPECT_EQ(optionLines(), 30);
    // rfind at position 0 matches only at the start: the newest line, 30/30, comes first and the
    // earlier news follows.
    EXPECT_EQ(infoBarText.rfind(std::string(kOptionLine) + "30/30.\r\n", 0), 0u) << infoBarText.substr(0, 120);
    EXPECT_GT(glngPlayer2BankAccount, 0) << "the width ended the options, not the money";
    EXPECT_FALSE(computerUnits(Typ::TransportChopper).empty());
    EXPECT_FALSE(computerUnits(Typ::LiteTank).empty());
}

TEST_F(AiPurchasePlanner, OptionsEndWhenTheMoneyIsBelowTheNextOptionsPrice)
{
    World w = twoCapitalsWorld();
    const int32_t nearNeutral = postureOneWorld(w);
    w.start();
    // One option runs and the money ends at 0, so no second option can be paid for.
    glngPlayer2BankAccount = 1800;

    AiComputerShouldBuyWhatP();

    EXPECT_EQ(optionLines(), 1);
    EXPECT_EQ(infoBarText, std::string(kOptionLine) + "1/30.\r\n");
    // Option 1, no chopper and no tank yet: a Transport Chopper in the city
    // nearest the Neutral City, to wait there for troops.
    const std::vector<int32_t> choppers = computerUnits(Typ::TransportChopper);
    ASSERT_EQ(choppers.size(), 1u);
    const PieceInfo& c = piece(choppers[0]);
    EXPECT_EQ(c.Loc, piece(nearNeutral).Loc);
    EXPECT_EQ(c.Ord, Ord::Destination);
    EXPECT_EQ(c.Mis, Mis::Waiting);
    EXPECT_EQ(c.Hnt, 0);
    EXPECT_EQ(glngPlayer2BankAccount, 0);
}

TEST_F(AiPurchasePlanner, MoreChoppersThanTanksBuysATankWhereAChopperWaits)
{
    World w = twoCapitalsWorld();
    const int32_t nearNeutral = postureOneWorld(w);
    const int32_t first = w.unit(Typ::TransportChopper, Own::Red, 18, 18);
    const int32_t second = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    w.start();
    // At skill 10 a Lite Tank costs 566; 1701 - 2 x 566 leaves 569.
    skill(10);
    // L = Int(1701 / 810 x 0.7) = 1: only the first waiting chopper gets its
    // tank (566) before the options; the option serves the second.
    glngPlayer2BankAccount = 1701;

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> tanks = computerUnits(Typ::LiteTank);
    ASSERT_EQ(tanks.size(), 2u);
    EXPECT_EQ(piece(tanks[0]).Loc, piece(nearNeutral).Loc);
    EXPECT_EQ(piece(tanks[0]).Spd, 4) << "it may board and fly this turn";
    EXPECT_EQ(piece(first).Mis, Mis::None);
    EXPECT_EQ(piece(tanks[1]).Loc, piece(second).Loc);
    EXPECT_EQ(piece(tanks[1]).Spd, 0);
    for (int32_t t : tanks) {
        EXPECT_EQ(piece(t).Ord, Ord::None);
        EXPECT_EQ(piece(t).Mis, Mis::None);
    }
    EXPECT_NE(piece(second).Mis, Mis::Waiting) << "released by the option";
    EXPECT_EQ(glngPlayer2BankAccount, 1701 - 566 - 566);
    EXPECT_EQ(optionLines(), 2);
}

TEST_F(AiPurchasePlanner, WithoutMoneyOnlyTheFirstWaitingChopperIsReset)
{
    World w = twoCapitalsWorld();
    postureOneWorld(w);
    const int32_t first = w.unit(Typ::TransportChopper, Own::Red, 18, 18);
    w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    w.start();
    glngPlayer2BankAccount = 800; // below 810: no tank anywhere, L = 0

    AiComputerShouldBuyWhatP();

    EXPECT_EQ(piece(first).Mis, Mis::None);
    EXPECT_TRUE(computerUnits(Typ::LiteTank).empty());
    EXPECT_EQ(glngPlayer2BankAccount, 800);
}

TEST_F(AiPurchasePlanner, EnoughChoppersAndTanksBuyAHeavyBomberForTheCityFacingTheHuman)
{
    World w = twoCapitalsWorld();
    const int32_t front = postureOneWorld(w);
    for (int k = 0; k < 3; ++k) {
        w.unit(Typ::TransportChopper, Own::Red, 22, 22);
        w.unit(Typ::LiteTank, Own::Red, 22, 22);
    }
    w.start();
    // 925 buys one Heavy Bomber; three choppers and three tanks already at (22, 22) count as
    // enough.
    glngPlayer2BankAccount = 925;

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> bombers = computerUnits(Typ::HeavyBomber);
    ASSERT_EQ(bombers.size(), 1u);
    EXPECT_EQ(piece(bombers[0]).Loc, piece(front).Loc) << "(18,18) lies nearer the Green capital";
    EXPECT_EQ(piece(bombers[0]).Pat, front);
    EXPECT_EQ(piece(bombers[0]).Ord, Ord::None);
    EXPECT_EQ(piece(bombers[0]).Mis, Mis::None);
}

TEST_F(AiPurchasePlanner, NuclearSubsCallForADestroyerOrEndTheOptions)
{
    // At skill 5 a Destroyer costs 1600, so 1600 buys one and 1599 ends the options before the
    // first.
    for (int32_t bank : {1600, 1599}) {
        World w = twoCapitalsWorld();
        postureOneWorld(w);
        w.unit(Typ::Destroyer, Own::Red, 29, 29);
        for (int k = 0; k < 3; ++k) {
            const int32_t sub = w.unit(Typ::IcbmSub, Own::Green, 29, 2 + k);
            const int32_t nuke = w.unit(Typ::NuclearMissile, Own::Green, 29, 2 + k);
            piece(sub).Cry = "A" + cargoEntry(nuke);
        }
        w.start();
        infoBarText.clear();
        glngPlayer2BankAccount = bank;

        AiComputerShouldBuyWhatP();

        if (bank == 1600) {
            const std::vector<int32_t> destroyers = computerUnits(Typ::Destroyer);
            ASSERT_EQ(destroyers.size(), 2u);
            EXPECT_EQ(piece(destroyers[1]).Loc, piece(glngRedCapital).Loc);
            EXPECT_EQ(piece(destroyers[1]).Pat, glngRedCapital);
            EXPECT_EQ(piece(destroyers[1]).Ord, Ord::None);
            EXPECT_EQ(optionLines(), 1);
        } else {
            EXPECT_EQ(computerUnits(Typ::Destroyer).size(), 1u);
            EXPECT_EQ(optionLines(), 0) << "straight to the bonus units";
            EXPECT_EQ(glngPlayer2BankAccount, 1599);
        }
    }
}

TEST_F(AiPurchasePlanner, DayTwoGivesTheOilTransportWithAPaidEngineerAboard)
{
    World w = twoCapitalsWorld();
    postureOneWorld(w);
    w.start();
    gintDayNumber = 2;
    // The Transport comes free, and the Engineer's 550 leaves 450.
    glngPlayer2BankAccount = 1000;

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> transports = computerUnits(Typ::Transport);
    const std::vector<int32_t> engineers = computerUnits(Typ::Engineer);
    ASSERT_EQ(transports.size(), 1u);
    ASSERT_EQ(engineers.size(), 1u);
    const int32_t t = transports[0];
    EXPECT_EQ(glngAiBuildingTransport, t);
    EXPECT_EQ(piece(t).Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(piece(t).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(t).Ord, Ord::None);
    EXPECT_EQ(piece(t).Cry, "A" + cargoEntry(engineers[0]));
    EXPECT_EQ(piece(engineers[0]).Cry, "B");
    EXPECT_EQ(piece(engineers[0]).Mis, Mis::BuildRigs);
    EXPECT_EQ(glngPlayer2BankAccount, 450) << "the engineer is paid after all";
}

TEST_F(AiPurchasePlanner, AFullPieceArrayBuysNothingNotEvenTheGifts)
{
    World w = twoCapitalsWorld();
    postureOneWorld(w);
    w.start();
    gintDayNumber = 2;
    glngPlayer2BankAccount = 100000;
    // One slot short of the bound leaves no room for the purchases, and the money and info bar
    // stay untouched.
    glngNextPieceIndex = glngGpieceUpperBound - 1;

    AiComputerShouldBuyWhatP();

    EXPECT_EQ(liveComputerUnits(), 0);
    EXPECT_EQ(glngPlayer2BankAccount, 100000);
    EXPECT_TRUE(infoBarText.empty());
}

TEST_F(AiPurchasePlanner, DayFiveGivesADestroyerForTheCapital)
{
    World w = twoCapitalsWorld();
    postureOneWorld(w);
    w.start();
    // The money stays 0 from the fixture, so the Destroyer is a gift.
    gintDayNumber = 5;

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> destroyers = computerUnits(Typ::Destroyer);
    ASSERT_EQ(destroyers.size(), 1u);
    EXPECT_EQ(piece(destroyers[0]).Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(piece(destroyers[0]).Pat, glngRedCapital);
    EXPECT_EQ(piece(destroyers[0]).Ord, Ord::None);
    EXPECT_EQ(piece(destroyers[0]).Mis, Mis::None);
    EXPECT_EQ(glngPlayer2BankAccount, 0);
}

TEST_F(AiPurchasePlanner, LowOilBuysTheOilBuildingTransportFromDaySix)
{
    for (int16_t day : {5, 6}) {
        World w = twoCapitalsWorld();
        postureOneWorld(w);
        w.start();
        gintDayNumber = day;
        glngAiBuildingTransport = 0;
        glngPlayer2BankAccount = 1000;

        AiComputerShouldBuyWhatP();

        // Surplus 5 - 2 cities = 3.
        const std::vector<int32_t> transports = computerUnits(Typ::Transport);
        if (day == 5) {
            EXPECT_TRUE(transports.empty());
            continue;
        }
        ASSERT_EQ(transports.size(), 1u);
        EXPECT_EQ(glngAiBuildingTransport, transports[0]);
        EXPECT_EQ(piece(transports[0]).Mis, Mis::BuildRigs);
    }
}

// what labels the case; dead, typeNow and ownerNow describe the piece now at the sub's index;
// hunted adds a Red Destroyer already hunting it; destroyerBought is the expected outcome.
struct GuiltySubCase {
    const char* what;
    bool dead;
    uint8_t typeNow;
    uint8_t ownerNow;
    bool hunted;
    bool destroyerBought;
};

class AiPurchasePlannerGuiltySub : public AiPurchase, public ::testing::WithParamInterface<GuiltySubCase> {};

// A free Destroyer only while the sub lives on as the human's ICBM Sub and
// nothing hunts it yet: otherwise one would come every turn.
TEST_P(AiPurchasePlannerGuiltySub, HunterOnlyForALiveHumanIcbmSub)
{
    const GuiltySubCase c = GetParam();
    World w = twoCapitalsWorld();
    postureOneWorld(w);
    const int32_t sub = w.unit(c.typeNow, c.ownerNow, 29, 10);
    const int32_t hunter = c.hunted ? w.unit(Typ::Destroyer, Own::Red, 29, 20) : 0;
    w.start();
    if (c.dead)
        piece(sub).Alv = false;
    if (hunter)
        piece(hunter).Hnt = sub;
    glngGuiltyNukeSub = sub;

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> destroyers = computerUnits(Typ::Destroyer);
    // A hunting Destroyer placed by the case and a bought one are counted together.
    ASSERT_EQ(destroyers.size(), (c.hunted ? 1u : 0u) + (c.destroyerBought ? 1u : 0u)) << c.what;
    if (!c.destroyerBought)
        return;
    const PieceInfo& d = piece(destroyers.back());
    EXPECT_EQ(d.Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(d.Ord, Ord::Destination);
    EXPECT_EQ(d.Mis, Mis::Hunt);
    EXPECT_EQ(d.Hnt, sub);
    EXPECT_EQ(glngPlayer2BankAccount, 0) << "free";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiPurchasePlannerGuiltySub,
    ::testing::Values(GuiltySubCase{"alive", false, Typ::IcbmSub, Own::Green, false, true},
                      GuiltySubCase{"already hunted", false, Typ::IcbmSub, Own::Green, true, false},
                      GuiltySubCase{"dead", true, Typ::IcbmSub, Own::Green, false, false},
                      GuiltySubCase{"index reused by a Transport", false, Typ::Transport, Own::Green, false, false},
                      GuiltySubCase{"index reused by the computer", false, Typ::IcbmSub, Own::Red, false, false}));

TEST_F(AiPurchasePlanner, BonusPlanesAlternateBomberAndFighter)
{
    World w = twoCapitalsWorld();
    const int32_t front = postureOneWorld(w);
    // As many Tactical Missiles as cities: no missile draw.
    w.unit(Typ::TacticalMissile, Own::Red, 25, 25);
    w.unit(Typ::TacticalMissile, Own::Red, 25, 25);
    w.start();
    skill(10);
    gintDayNumber = 7;
    std::vector<int32_t> planes;
    for (int turn = 0; turn < 3; ++turn) {
        // One option's Patriot draw, the nuclear missile's, then the plane's.
        seedWhere([] {
            aiDrawOneTo(100);
            aiDrawOneTo(35);
            return aiDrawOneTo(25) <= 10;
        });
        const int32_t mark = glngTotNumOfPieces;
        AiComputerShouldBuyWhatP();
        // Each turn buys exactly one piece, the plane, because the seed loses the other draws and
        // the Tactical Missiles match the cities.
        ASSERT_EQ(glngTotNumOfPieces, mark + 1);
        planes.push_back(mark + 1);
    }
    EXPECT_EQ(piece(planes[0]).Typ, Typ::Bomber);
    EXPECT_EQ(piece(planes[1]).Typ, Typ::Fighter);
    EXPECT_EQ(piece(planes[2]).Typ, Typ::Bomber);
    EXPECT_EQ(piece(planes[0]).Pat, glngRedCapital);
    EXPECT_EQ(piece(planes[1]).Pat, glngRedCapital);
    // The first Bomber patrols the capital, so the next Bomber goes to the front city.
    EXPECT_EQ(piece(planes[2]).Pat, front) << "the capital has its Bomber";
    EXPECT_EQ(gbytAiNextPlaneType, Typ::Fighter);
}

TEST_F(AiPurchasePlanner, FewerEngineersThanChoppersAndTanksSendsOneToTheLandOil)
{
    World w = twoCapitalsWorld();
    postureOneWorld(w);
    w.unit(Typ::TransportChopper, Own::Red, 22, 22);
    w.unit(Typ::LiteTank, Own::Red, 22, 22);
    w.start();
    // Land Oil at (26, 24), set after start(), is where the Engineer must head.
    const int32_t oil = w.square(26, 24);
    piece(oil).Typ = Typ::LandOil;
    glngPlayer2BankAccount = 550;

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> engineers = computerUnits(Typ::Engineer);
    ASSERT_EQ(engineers.size(), 1u);
    EXPECT_EQ(piece(engineers[0]).Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(piece(engineers[0]).Ord, Ord::Destination);
    EXPECT_EQ(piece(engineers[0]).Mis, Mis::None);
    EXPECT_EQ(piece(engineers[0]).Des, oil);
}

TEST_F(AiPurchasePlanner, HumanMissilesAndTheSkillsChanceSendPatriotEngineers)
{
    World w = twoCapitalsWorld();
    const int32_t front = postureOneWorld(w);
    for (int k = 0; k < 3; ++k) {
        w.unit(Typ::TransportChopper, Own::Red, 22, 22);
        w.unit(Typ::LiteTank, Own::Red, 22, 22);
    }
    w.unit(Typ::TacticalMissile, Own::Green, 3, 3);
    w.start();
    skill(10);
    // The money pays exactly one Engineer.
    glngPlayer2BankAccount = aiPriceOf(Typ::Engineer);
    // The skill's chance is a draw of 1 to 100 that must come out at 50 or below.
    seedWhere([] { return aiDrawOneTo(100) <= 50; });

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> engineers = computerUnits(Typ::Engineer);
    ASSERT_EQ(engineers.size(), 1u);
    EXPECT_EQ(piece(engineers[0]).Loc, piece(front).Loc);
    EXPECT_EQ(piece(engineers[0]).Ord, Ord::Destination);
    EXPECT_EQ(piece(engineers[0]).Mis, Mis::BuildPatriots);
    // The Engineer's destination is the square at (17, 17), next to the front city at (18, 18).
    EXPECT_EQ(piece(engineers[0]).Des, w.square(17, 17));
}

TEST_F(AiPurchasePlanner, BonusUnitsComeOnTheirDaysByTheirDraws)
{
    for (bool lucky : {true, false}) {
        World w = twoCapitalsWorld();
        const int32_t front = postureOneWorld(w);
        w.unit(Typ::OilRig, Own::Green, 29, 3);
        w.unit(Typ::Transport, Own::Green, 29, 5);
        w.start();
        piece(w.square(29, 3)).Typ = Typ::WaterOil;
        skill(10);
        gintDayNumber = 22;
        gbytAiNextPlaneType = Typ::Bomber;
        // One option's Patriot draw, then the nuclear missile's, the
        // tactical missile's and the plane's.
        seedWhere([lucky] {
            aiDrawOneTo(100);
            const bool nuke = aiDrawOneTo(35) <= 10;
            const bool missile = aiDrawOneTo(20) <= 10;
            const bool plane = aiDrawOneTo(25) <= 10;
            return lucky ? nuke && missile && plane : !nuke && !missile && !plane;
        });
        const int32_t mark = glngTotNumOfPieces;

        AiComputerShouldBuyWhatP();

        std::vector<std::pair<uint8_t, int32_t>> bought; // type, place
        for (int32_t i = mark + 1; i <= glngTotNumOfPieces; ++i)
            bought.emplace_back(piece(i).Typ, piece(i).Loc);
        const int32_t capital = piece(glngRedCapital).Loc;
        // The Battleship and Submarine come in both runs; the lucky run adds the nuclear missile,
        // tactical missile and Bomber before them, in that order.
        std::vector<std::pair<uint8_t, int32_t>> expected;
        if (lucky)
            expected = {{Typ::NuclearMissile, piece(front).Loc},
                        {Typ::TacticalMissile, capital},
                        {Typ::Bomber, capital}};
        // More human oil rigs at sea than Battleships and the capital safe;
        // human transports and no Submarine.
        expected.emplace_back(Typ::Battleship, capital);
        expected.emplace_back(Typ::Submarine, capital);
        EXPECT_EQ(bought, expected) << (lucky ? "every draw won" : "every draw lost");
        if (lucky) {
            // mark + 2 and mark + 3 are the tactical missile and the Bomber, both set to patrol
            // the capital.
            EXPECT_EQ(piece(mark + 2).Pat, glngRedCapital);
            EXPECT_EQ(piece(mark + 3).Pat, glngRedCapital);
        }
        EXPECT_EQ(glngPlayer2BankAccount, 0) << "all free";
    }
}

// columns is the world's side; battleshipBought is whether a third Battleship is expected.
struct WidthCase {
    int16_t columns;
    bool battleshipBought; // with two Battleships afloat already
};

class AiPurchasePlannerBattleshipCap : public AiPurchase, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(AiPurchasePlannerBattleshipCap, WiderMapsAllowMoreBattleships)
{
    // The world is n x n, so the Battleship rows 30 and 31 exist for every width tested.
    const int16_t n = GetParam().columns;
    World w(n, n);
    w.land(2, 2, 28, 28);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 25);
    w.unit(Typ::Battleship, Own::Red, 30, 10);
    w.unit(Typ::Battleship, Own::Red, 30, 12);
    // Three human oil rigs outnumber the two Red Battleships.
    for (int16_t col = 2; col <= 4; ++col)
        w.unit(Typ::OilRig, Own::Green, 31, col);
    w.start();
    // The rig squares are turned into Water Oil after start().
    for (int16_t col = 2; col <= 4; ++col)
        piece(w.square(31, col)).Typ = Typ::WaterOil;
    gintDayNumber = 16;

    AiComputerShouldBuyWhatP();

    // Only the 100-column map lets the computer add a third Battleship.
    EXPECT_EQ(computerUnits(Typ::Battleship).size(), GetParam().battleshipBought ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Widths, AiPurchasePlannerBattleshipCap,
                         ::testing::Values(WidthCase{45, false}, WidthCase{60, false}, WidthCase{100, true}));
