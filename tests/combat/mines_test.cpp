/*
 * MineLayP checks the current piece (a cruiser with at least 2 moves, $250, and Green under the
 * mine limit) and either enters laying mode with an info-bar prompt or shows a refusal message.
 * MineLoadP then takes the clicked square: it places the mine, charges $250 and spends the
 * cruiser's moves, or it cancels and leaves everything as it was. DisplayMineBlastP resolves a
 * ship meeting an enemy mine, including cargo carried along. mineBlastMessage and the
 * refused-message test cover the same blast arriving from the other machine. prompts holds the
 * scripted message boxes each test expects, and allAnswered confirms they were all shown.
 */
#include "combat/mines.h"

#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/pieces.h"
#include "strike_fixture.h"
#include "support/world.h"
#include "turns/turn_state.h"
#include "../network/two_machines.h"
#include "network/messages.h"

#include <gtest/gtest.h>

namespace {

// The refusal texts keep the game's exact wording, line breaks included, because they are what the
// tests hand to expectMessage.
const std::string kTitle = "CAN'T DEPLOY MINE";
const std::string kWhoMayLay = "Only a cruiser with 2 or more moves left.\r\n"
                               "can lay mines.  Laying a mine costs $250.\r\n"
                               "The mine laying process was canceled.\r\n";
const std::string kWhereToLay = "You can only lay mines in adjacent\r\n"
                                "and unoccupied water spaces.  The\r\n"
                                "mine laying process was canceled.\r\n";

// The limit text has the number spliced in, so 20 for a 30-column map. Unlike the other two texts,
// it has no line break at the end.
std::string limitText(int limit)
{
    return "For this size map, the maximum number of\r\n"
           "mines you can have in play are " +
           std::to_string(limit) +
           ". Deploying\r\n"
           "another mine will exceed this limit. You\r\n"
           "may want to kill off one of your mines first.\r\n"
           "The mine laying process was canceled.";
}

// Land on the left half (columns 1 to 15), water on the right; Green's
// capital 901 at (3, 3), Red's 902 at (25, 3); Green's Cruiser 903 at
// (10, 20) with 2 moves and Green with $250.
class Mines : public ::testing::Test {
public:
    // Tests with several cases reassign world and call SetUp again. It must therefore reset every
    // global that a case changes: the current piece, the bank, the laying flag and the info bar.
    void SetUp() override
    {
        world.land(1, 1, 30, 15);
        world.city(Own::Green, 3, 3);
        world.city(Own::Red, 25, 3);
        cruiser = world.unit(Typ::Cruiser, Own::Green, 10, 20);
        // Spd is the cruiser's moves left; 2 is the least that may lay a mine.
        piece(cruiser).Spd = 2;
        world.start();
        gbytWhosTurn = 1;
        gCPI = cruiser;
        glngPlayer1BankAccount = 250;
        gbolIsLayingMine = false;
        infoBarText.clear();
    }

    World world{30, 30};
    TurnGoesOn prompts;
    int32_t cruiser = 0;
};

TEST_F(Mines, ACruiserWithTwoMovesAndTwoHundredFiftyDollarsLaysAMine)
{
    MineLayP();
    EXPECT_TRUE(gbolIsLayingMine);
    EXPECT_EQ(infoBarText, "Left mouse click on an adjacent empty water square to finishing laying the mine.\r\n");
    // (9, 21) is diagonally next to the cruiser at (10, 20) and lies in the water half, past
    // column 15.
    const int32_t square = world.square(9, 21);
    MineLoadP(square);
    // The new mine is expected to take the index right after the cruiser's, the last piece
    // created.
    const int32_t mine = cruiser + 1;
    const PieceInfo& m = piece(mine);
    EXPECT_TRUE(m.Alv);
    EXPECT_EQ(m.Typ, Typ::Mine);
    EXPECT_EQ(m.Cat, Cat::Sea);
    EXPECT_EQ(m.Own, Own::Green);
    EXPECT_EQ(m.Loc, square);
    EXPECT_EQ(m.Str, 1);
    EXPECT_EQ(piece(square).OcT, OcT::Unit);
    EXPECT_EQ(piece(square).OcI, mine);
    EXPECT_TRUE(spriteImage(GetICIF(mine)).visible);
    EXPECT_EQ(glngPlayer1BankAccount, 0);
    EXPECT_EQ(piece(cruiser).Spd, 0);
    EXPECT_FALSE(gbolIsLayingMine);
    EXPECT_TRUE(infoBarText.find("Mine succesfully deployed.Cruiser-903 has 0 moves left\r\n") != std::string::npos)
        << infoBarText;
}

TEST_F(Mines, OnlyACruiserWithMovesAndMoneyMayLay)
{
    struct Row {
        const char* name;
        std::function<void(Mines&)> change;
    };
    // Each row changes one condition of the passing setup: a Destroyer as the current piece, $249
    // (one dollar short), or a single move.
    const Row rows[] = {
        {"not a cruiser",
         [](Mines& t) {
             gCPI = t.world.unit(Typ::Destroyer, Own::Green, 11, 20);
             piece(gCPI).Spd = 2;
         }},
        {"$249", [](Mines&) { glngPlayer1BankAccount = 249; }},
        {"one move", [](Mines& t) { piece(t.cruiser).Spd = 1; }},
    };
    for (const Row& row : rows) {
        world = World(30, 30);
        SetUp();
        row.change(*this);
        // Every row must bring up the same who-may-lay message, and allAnswered after the loop
        // confirms that all three appeared.
        prompts.script.expectMessage(kTitle, Mb::Ok, kWhoMayLay);
        MineLayP();
        EXPECT_FALSE(gbolIsLayingMine) << row.name;
    }
    EXPECT_TRUE(prompts.script.allAnswered());
}

TEST_F(Mines, WithNoIndexToBeHadNothingIsLaidOrPaid)
{
    // In a network game a new mine needs an index agreed with the other machine. Because the peer
    // refuses every query, the mine is dropped before any money or moves are spent, and only code
    // 44 messages are sent.
    gbytGameType = GameType::Network;
    IndexAnsweringPeer peer;
    peer.refuseAll = true; // every slot is taken on the other machine
    gbolIsLayingMine = true;
    const int32_t pieces = glngTotNumOfPieces;
    MineLoadP(world.square(9, 21));
    EXPECT_FALSE(gbolIsLayingMine);
    EXPECT_EQ(glngPlayer1BankAccount, 250);
    EXPECT_EQ(glngTotNumOfPieces, pieces);
    EXPECT_EQ(piece(cruiser).Spd, 2);
    EXPECT_FALSE(peer.asked.empty());
    for (const std::string& code : peer.codes())
        EXPECT_EQ(code, "44") << "only the index queries went out";
}

TEST_F(Mines, TheTwentyFirstMineOnAThirtyColumnMapIsRefused)
{
    // Twenty Green mines fill rows 20 and 21 at columns 17 to 26 (i / 10 picks the row, i % 10 the
    // column), so i = 13 lands at (21, 20).
    for (int i = 0; i < 20; ++i)
        world.unit(Typ::Mine, Own::Green, 20 + i / 10, 17 + i % 10);
    world.unit(Typ::Mine, Own::Red, 30, 30); // the other side's count apart
    prompts.script.expectMessage(kTitle, Mb::Ok, limitText(20));
    MineLayP();
    EXPECT_FALSE(gbolIsLayingMine);
    EXPECT_EQ(glngPlayer1BankAccount, 250);
    EXPECT_TRUE(prompts.script.allAnswered());
}

TEST_F(Mines, TheLimitIsTwoThirdsOfTheColumns)
{
    // The limit is two thirds of the column count, rounded down: 50 columns give 33.33, hence 33.
    // Building a World sets the map size that mineLimit reads.
    for (const auto& [columns, limit] : {std::pair{30, 20}, std::pair{50, 33}, std::pair{300, 200}}) {
        World w(static_cast<int16_t>(columns), static_cast<int16_t>(columns));
        EXPECT_EQ(mineLimit(), limit) << columns;
    }
}

TEST_F(Mines, AMineGoesOnlyOnAnEmptyWaterSquareNextToTheCruiser)
{
    // The hidden submarine sits on a water square next to the cruiser. A click there is refused
    // even though the player cannot see the submarine, and the submarine keeps its square.
    const int32_t hiddenSub = world.unit(Typ::Submarine, Own::Red, 11, 21);
    spriteImage(GetICIF(hiddenSub)).visible = false;
    piece(world.square(9, 19)).Typ = Typ::WaterOil;
    // The bad clicks are the cruiser's own index, a square two rows away, the oil square, a land
    // square at column 15, and the submarine's square. Each must leave money, piece count and
    // moves untouched.
    const std::pair<const char*, int32_t> clicks[] = {
        {"the Cruiser's own image", cruiser},
        {"two squares away", world.square(8, 20)},
        {"Water Oil", world.square(9, 19)},
        {"land", world.square(10, 15)},
        {"a hidden enemy submarine's square", world.square(11, 21)},
    };
    for (const auto& [name, clicked] : clicks) {
        gbolIsLayingMine = true;
        prompts.script.expectMessage(kTitle, Mb::Ok, kWhereToLay);
        const int32_t pieces = glngTotNumOfPieces;
        MineLoadP(clicked);
        EXPECT_FALSE(gbolIsLayingMine) << name;
        EXPECT_EQ(glngPlayer1BankAccount, 250) << name << ": a refused mine costs nothing";
        EXPECT_EQ(glngTotNumOfPieces, pieces) << name;
        EXPECT_EQ(piece(cruiser).Spd, 2) << name;
    }
    EXPECT_EQ(piece(world.square(11, 21)).OcI, hiddenSub) << "the submarine keeps its square";
    EXPECT_TRUE(prompts.script.allAnswered());
}

TEST_F(Mines, AShipMeetingAnEnemyMineLosesSixStrengthAndAMove)
{
    // The enemy mine at (12, 22) is next to the destroyer at (12, 21). Strength 12 drops to 6 and
    // moves 3 to 2. The ship takes the mine's square, leaves its old square empty, and its sprite
    // moves to column 22, that is (22 - 1) * 32 = 672 pixels.
    const int32_t mine = world.unit(Typ::Mine, Own::Red, 12, 22);
    const int32_t destroyer = world.unit(Typ::Destroyer, Own::Green, 12, 21);
    piece(destroyer).Str = 12;
    piece(destroyer).Spd = 3;
    const int32_t from = piece(destroyer).Loc;
    DisplayMineBlastP(destroyer, mine);
    const PieceInfo& d = piece(destroyer);
    EXPECT_TRUE(d.Alv);
    EXPECT_EQ(d.Str, 6);
    EXPECT_EQ(d.Spd, 2);
    EXPECT_EQ(d.Loc, world.square(12, 22));
    EXPECT_FALSE(piece(mine).Alv);
    EXPECT_EQ(piece(d.Loc).OcI, destroyer);
    EXPECT_EQ(piece(d.Loc).OcT, OcT::Unit);
    EXPECT_EQ(piece(from).OcT, OcT::Empty);
    EXPECT_EQ(piece(from).OcI, NoOccupant);
    EXPECT_EQ(spriteImage(GetICIF(destroyer)).left, (22 - 1) * 32);
}

TEST_F(Mines, AShipWithSixStrengthOrAnEngineerDiesWithTheMine)
{
    for (const uint8_t type : {Typ::Destroyer, Typ::Engineer}) {
        world = World(30, 30);
        SetUp();
        const int32_t mine = world.unit(Typ::Mine, Own::Red, 12, 22);
        const int32_t ship = world.unit(type, Own::Green, 12, 21);
        // At strength 6 the six points of damage leave nothing, so both the Destroyer and the
        // Engineer die with the mine and the mine's square is left with no occupant.
        piece(ship).Str = 6;
        piece(ship).Spd = 3;
        DisplayMineBlastP(ship, mine);
        EXPECT_FALSE(piece(ship).Alv) << int(type);
        EXPECT_FALSE(piece(mine).Alv) << int(type);
        EXPECT_EQ(piece(world.square(12, 22)).OcI, NoOccupant) << int(type);
    }
}

TEST_F(Mines, ATransportThatSurvivesKeepsItsCargoWithIt)
{
    const int32_t mine = world.unit(Typ::Mine, Own::Red, 12, 22);
    const int32_t transport = world.unit(Typ::Transport, Own::Green, 12, 21);
    const int32_t infantry = world.unit(Typ::Infantry, Own::Green, 12, 21);
    const int32_t tank = world.unit(Typ::LiteTank, Own::Green, 12, 21);
    // The transport's Cry lists both riders after its leading A, and each rider's Cry is marked B.
    // After the blast the square holds the transport as a container, the riders' locations and
    // sprites follow it, and the list is unchanged.
    piece(transport).Cry = "A" + cargoEntry(infantry) + cargoEntry(tank);
    piece(infantry).Cry = "B";
    piece(tank).Cry = "B";
    piece(transport).Str = 12;
    DisplayMineBlastP(transport, mine);
    const int32_t square = world.square(12, 22);
    EXPECT_EQ(piece(square).OcT, OcT::Container);
    EXPECT_EQ(piece(square).OcI, transport);
    for (const int32_t rider : {infantry, tank}) {
        EXPECT_EQ(piece(rider).Loc, square) << rider;
        EXPECT_EQ(spriteImage(GetICIF(rider)).left, spriteImage(GetICIF(transport)).left) << rider;
    }
    EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(infantry) + cargoEntry(tank));
}

TEST_F(Mines, TheOtherMachineSeesTheSameBlast)
{
    const int32_t mine = world.unit(Typ::Mine, Own::Red, 12, 22);
    const int32_t destroyer = world.unit(Typ::Destroyer, Own::Green, 12, 21);
    piece(destroyer).Str = 12;
    piece(destroyer).Spd = 3;
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    // The blast text must match this form exactly. It is sent over the link before the local
    // blast, and the slave's records must end with the same strength, square and dead mine.
    std::string text = mineBlastMessage(destroyer, mine);
    EXPECT_EQ(text, "41" + cargoEntry(destroyer) + cargoEntry(mine) + ";6~9;");
    DataOutP(text);
    DisplayMineBlastP(destroyer, mine);
    const auto& there = link.other().pieces;
    EXPECT_EQ(there.at(static_cast<size_t>(destroyer)).Str, 6);
    EXPECT_EQ(there.at(static_cast<size_t>(destroyer)).Loc, world.square(12, 22));
    EXPECT_FALSE(there.at(static_cast<size_t>(mine)).Alv);
    EXPECT_EQ(there.at(static_cast<size_t>(world.square(12, 22))).OcI, destroyer);
}

TEST_F(Mines, AMineBlastThatCannotHappenHereIsDropped)
{
    const int32_t mine = world.unit(Typ::Mine, Own::Red, 12, 22);
    const int32_t own = world.unit(Typ::Mine, Own::Green, 12, 23);
    const int32_t destroyer = world.unit(Typ::Destroyer, Own::Green, 12, 21);
    const int32_t far = world.unit(Typ::Destroyer, Own::Green, 20, 21);
    const int32_t fighter = world.unit(Typ::Fighter, Own::Green, 13, 22);
    // The refused blasts are against Green's own mine, by a Destroyer not next to the mine, by a
    // Fighter, by a Destroyer naming itself as the mine, and two with the mine field as zeros.
    const std::vector<std::string> bad = {
        "41" + cargoEntry(destroyer) + cargoEntry(own),
        "41" + cargoEntry(far) + cargoEntry(mine),
        "41" + cargoEntry(fighter) + cargoEntry(mine),
        "41" + cargoEntry(destroyer) + cargoEntry(destroyer),
        "41" + cargoEntry(destroyer) + "0000",
        "41" + cargoEntry(destroyer) + "00001",
    };
    expectEachRefused(bad);
}

} // namespace
