// A map made in the map maker and played against a human: the master reads
// the map maker's own file as "Play A Map" does, sends it over the tests'
// link, and both machines start on the same world and play it on.

#include "resume_link.h"

#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "network/resume_roads.h"
#include "platform/program_folder.h"
#include "setup/initialize.h"
#include "support/scripted_prompts.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver_fixture.h"

#include <QDialog>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

struct Made {
    fs::path file;
    int32_t infantry = 0;
    int32_t redTank = 0;
};

// A 30 x 30 map built and saved as the map maker does: both capitals, a
// named neutral city, a Green Infantry and a Red Lite Tank.
Made mapMadeInTheMapMaker()
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    for (auto [owner, row, column] : {std::tuple{Own::Green, 5, 5}, {Own::Red, 25, 25}, {Own::Neutral, 15, 15}}) {
        const int32_t city = w.city(owner, static_cast<int16_t>(row), static_cast<int16_t>(column));
        piece(piece(city).Loc).OcT = OcT::City;
        piece(piece(city).Loc).OcI = city;
    }
    Made made;
    made.infantry = w.unit(Typ::Infantry, Own::Green, 8, 8);
    made.redTank = w.unit(Typ::LiteTank, Own::Red, 22, 22);
    gstrCityNames = {"", "Greenhaven", "Redmoor", "Ashford"};
    gbytGameType = GameType::MapMaker;
    gbytWhosTurn = 3;
    gstrMapAuthor = "Mapper";
    made.file = programFolder() / "Maps" / "duel.tvm";
    MapMakerCorrectGpieceArrayP();
    ScriptedPrompts saveDialog;
    saveDialog.expectModal("cdbMap", [&made](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(made.file.string()));
        return int(QDialog::Accepted);
    });
    MapMakerMapSaveP();
    EXPECT_TRUE(fs::exists(made.file));
    return made;
}

// The link as the network has it: what one machine sends waits until the
// other reads it, once the sender's own procedure has run to its end.
class PostedLink : public ResumeLink {
public:
    using ResumeLink::ResumeLink;
    void send(const std::string& text) override { (othersTurnToRead_ ? toThisOne_ : toTheOther_).push_back(text); }
    // Each machine reads what the other sent until neither has more to say.
    void settle()
    {
        while (!toTheOther_.empty() || !toThisOne_.empty()) {
            othersTurnToRead_ = true;
            while (!toTheOther_.empty())
                ResumeLink::send(taken(toTheOther_));
            othersTurnToRead_ = false;
            while (!toThisOne_.empty()) {
                const std::string text = taken(toThisOne_);
                texts.push_back(text);
                DataInP(bodyOf(text));
            }
        }
    }
    // The test plays the other machine from now on.
    void changeSides()
    {
        other().swapWithGlobals();
        globals.swapWithGlobals();
        std::swap(toTheOther_, toThisOne_);
    }

private:
    static std::string taken(std::deque<std::string>& queue)
    {
        std::string text = std::move(queue.front());
        queue.pop_front();
        return text;
    }
    std::deque<std::string> toTheOther_;
    std::deque<std::string> toThisOne_;
    bool othersTurnToRead_ = false;
};

constexpr uint8_t kLeftKey = 37;
constexpr uint8_t kRightKey = 39;
constexpr uint8_t kEndTurnKey = 69;

// The player to move presses E and ends the turn at the prompt.
void endTurn(ScriptedPrompts& player)
{
    answerEndTurnPrompt(player, "cmdEndTurn");
    GlobalMenusP(kEndTurnKey, 0);
}

// The slave's squares are the master's, its own view the master's view of
// it; every piece record is the master's.
void expectTheSameWorld(const Machine& there)
{
    for (int32_t square = 1; square <= 900; ++square) {
        const PieceInfo& mine = piece(square);
        const PieceInfo& its = there.pieces.at(static_cast<size_t>(square));
        ASSERT_EQ(std::tuple(its.Typ, its.Val, its.OcT, its.OcI, its.Mis),
                  std::tuple(mine.Typ, mine.Val, mine.OcT, mine.OcI, mine.Ord))
            << "square " << square;
    }
    ASSERT_EQ(there.totNumOfPieces, glngTotNumOfPieces);
    for (int32_t k = 901; k <= glngTotNumOfPieces; ++k)
        EXPECT_EQ(there.pieces.at(static_cast<size_t>(k)), piece(k)) << "piece " << k;
}

class MapGame : public ResumeStream {
protected:
    void SetUp() override
    {
        resetTurnState();
        ResumeStream::SetUp();
    }
    void TearDown() override
    {
        resetTurnState();
        ResumeStream::TearDown();
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbolIsGameStarted = false;
        gstrMapAuthor.clear();
        glngGameId = 0;
    }

    // The slave, its name "Red Hand" typed, as it waits for the map.
    static Machine slaveAwaitsTheMap()
    {
        slaveAwaitsTheWorld(9, true);
        return Machine{};
    }

    // The master as the setup screen's "Play A Map" against a human leaves
    // it: a program started afresh that has read the map, Green's name
    // typed, Red's the screen's own until the slave's arrives.
    static void masterHasReadTheMap(const Made& made)
    {
        Gpiece.clear();
        imgPiece.assign(1, SpriteImage{});
        gstrCityNames.clear();
        gstrMapAuthor.clear();
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytStartMode = 1;
        gbolPlayAMapChosen = gbolPlayMapWithHuman = true;
        gstrSetupName = gstrPlayer1Name = "Green Hand";
        gstrPlayer2Name = "Player2";
        ReadMapFileP(made.file, true);
        ASSERT_EQ(gbytGameType, GameType::Network);
    }

    // The master's road from the answered connection on; where the road
    // waits for the slave, the slave reads what it was sent.
    static void bothMachinesStart(PostedLink& link)
    {
        beginStartHandshake(StartPhase::MasterConnected);
        gStartHandshake.fromFile = true;
        gintSlaveSecretNumber = 9;
        gintMasterSecretNumber = 77;
        ResumeGame2PlayerNetMasterInitialize();
        ResumeGame2PlayerNetMasterBuildMapP();
        link.settle();
        gStartHandshake.phase = StartPhase::MasterWorldSent;
        ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP()) << "a map game takes any numbers";
        ResumeGame2PlayerNetMasterShowUnitsP();
        link.settle();
        ASSERT_TRUE(gbolSlavePaintingDone) << "the slave's 52";
        masterStartPlayP("ResumeGame2PlayerNetMasterP");
        link.settle();
    }
};

} // namespace

TEST_F(MapGame, AMapSavedByTheMapMakerStartsATwoPlayerGameThatBothMachinesPlay)
{
    const Machine slave = slaveAwaitsTheMap();
    const ResumeGlobals slaveGlobals;
    const Made made = mapMadeInTheMapMaker();
    ASSERT_NO_FATAL_FAILURE(masterHasReadTheMap(made));
    PostedLink link(slave, slaveGlobals);
    ScriptedPrompts player;
    const NewLogLines logged;
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(link));

    const Machine& there = link.other();
    expectTheSameWorld(there);
    EXPECT_EQ(there.cityNames, (std::vector<std::string>{"", "Greenhaven", "Redmoor", "Ashford"}));
    EXPECT_EQ(std::tuple(there.greenCapital, there.redCapital), std::tuple(glngGreenCapital, glngRedCapital));
    EXPECT_EQ(link.globals.mapAuthor, "Mapper");
    EXPECT_EQ(infoBarText, "Connection process complete!") << "one info bar stands for both: the slave wrote last";
    EXPECT_TRUE(there.started);
    EXPECT_TRUE(gbolIsGameStarted);

    // Day 1: the map maker's units cannot move yet. Green's walk ends at
    // once at the end-turn prompt. Red's walks its pieces to the same
    // prompt, as a game on a map does, with no first-turn word of a side
    // that has none; Red stays to buy, then ends its turn.
    answerEndTurnPrompt(player, "cmdEndTurn");
    answerEndTurnPrompt(player, "cmdBuyUnits");
    window->tmrShared_Timer();
    link.settle();
    ASSERT_EQ(link.globals.whosTurn, 2);
    link.changeSides();
    endTurn(player);
    link.changeSides();
    link.settle();

    // Day 2: Green's Infantry steps right, then Red's Lite Tank steps left.
    ASSERT_EQ(std::tuple(gintDayNumber, gbytWhosTurn, gCPI), std::tuple(2, 1, made.infantry));
    const int32_t infantryFrom = piece(made.infantry).Loc;
    const int32_t tankFrom = piece(made.redTank).Loc;
    GlobalMenusP(kRightKey, 0);
    endTurn(player);
    link.settle();
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(made.infantry)).Loc, infantryFrom + 1) << "the slave saw the step";
    ASSERT_EQ(std::tuple(link.globals.whosTurn, there.currentPiece), std::tuple(2, made.redTank));
    link.changeSides();
    GlobalMenusP(kLeftKey, 0);
    endTurn(player);
    link.changeSides();
    link.settle();

    // Day 3, Green to move on both machines, which hold the same world.
    EXPECT_EQ(piece(made.redTank).Loc, tankFrom - 1) << "the master saw Red's step";
    EXPECT_EQ(std::tuple(gintDayNumber, gbytWhosTurn), std::tuple(3, 1));
    EXPECT_EQ(std::tuple(link.globals.day, link.globals.whosTurn), std::tuple(3, 1));
    expectTheSameWorld(there);
    EXPECT_EQ(std::tuple(there.player1Account, there.player2Account),
              std::tuple(glngPlayer1BankAccount, glngPlayer2BankAccount));
    EXPECT_TRUE(player.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{}) << "nothing either machine received was refused";
    EXPECT_EQ(ends, 0);
}

// Each player typed a name on the setup screen; the message that carries the
// world holds the master's two, Red's only its default. Once the game has
// started both machines show each player by the name that player typed.
TEST_F(MapGame, BothMachinesHoldTheNameEachPlayerTyped)
{
    const Machine slave = slaveAwaitsTheMap();
    const ResumeGlobals slaveGlobals;
    ASSERT_NO_FATAL_FAILURE(masterHasReadTheMap(mapMadeInTheMapMaker()));
    PostedLink link(slave, slaveGlobals);
    ScriptedPrompts player;
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(link));

    const Machine& there = link.other();
    ASSERT_TRUE(there.started);
    const std::tuple<std::string, std::string> typed("Green Hand", "Red Hand");
    EXPECT_EQ(std::tuple(gstrPlayer1Name, gstrPlayer2Name), typed) << "the master";
    EXPECT_EQ(std::tuple(there.player1Name, there.player2Name), typed) << "the slave";
}
