// A new network game's start over the tests' link: the master's world
// arrives whole on the slave, and every start message is taken only in its
// role and phase.

#include "new_game_start.h"

#include "display/frm_map.h"
#include "network/connection.h"
#include "network/frm_connect_form.h"
#include "network/messages.h"
#include "network/new_game_messages.h"
#include "network/new_game_roads.h"
#include "network/new_game_setup.h"
#include "platform/program_end.h"
#include "setup/frm_progress.h"
#include "setup/world_generator.h"
#include "support/scripted_prompts.h"
#include "support/world.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The program's end as the tests see it: counted, and the process lives on.
class EndRecorder {
public:
    // Swaps the program's end for a lambda that counts, so each end a start asks for shows in ends
    // while the test process goes on. The destructor hands setProgramEnd an empty function again.
    EndRecorder() { setProgramEnd([this] { ++ends; }); }
    ~EndRecorder() { setProgramEnd({}); }
    int ends = 0;
};

// Each test gets a fresh FrmMap. TearDown puts back the globals the tests change, so the next test
// starts as a one-player master with a new handshake.
class NewGameStart : public testing::Test {
protected:
    void SetUp() override { window = std::make_unique<FrmMap>(); }
    void TearDown() override
    {
        window.reset();
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        // Replacing the whole handshake also clears its phase, its taken set and its failed flag,
        // so one test's refusals and failure do not carry into the next.
        gStartHandshake = StartHandshake{};
        gbytGameType = GameType::OnePlayer;
        // The first turn's welcome is the network start's, not the next test's.
        gbolIsFirstTurn = false;
        gbolIsAutoSaveOn = true;
        gbolSlavePaintingDone = false;
    }
    std::unique_ptr<FrmMap> window;
};

TEST_F(NewGameStart, TheSlaveRebuildsTheMastersWorldAndWaitsForGreensFirstTurn)
{
    // slaveDigs runs before slave is made, and masterGenerates runs after it, so slave is built
    // while the globals still hold the slave's side.
    slaveDigs(40, false);
    Machine slave;
    masterGenerates(40, false);
    // A value the balancing can leave above the row's two digits, and the
    // one built-in name with the names' separator in it.
    int32_t oil = 0;
    // On the 40 x 40 map the squares run from 1 to 1600. The loop stops at the first WaterOil
    // square, and the assert fails the test if the generator made none.
    for (int32_t s = 1; s <= 1600 && oil == 0; ++s)
        if (piece(s).Typ == Typ::WaterOil)
            oil = s;
    ASSERT_NE(oil, 0);
    piece(oil).Val = 150;
    gstrCityNames.at(3) = "Hed-Nacu";

    Link link(slave);
    // The phase is set before the transfer because the master takes the slave's 52 only in
    // MasterWorldSent (see the master's own test below). Without it, gbolSlavePaintingDone would
    // stay false.
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    NewGame2PlayerNetMasterBuildSlaveP();
    NewGame2PlayerNetMasterPBuildMapPart2P();

    const Machine& there = link.other();
    // Every terrain square is compared. ASSERT stops at the first square that differs and names
    // it.
    for (int32_t s = 1; s <= 1600; ++s) {
        ASSERT_EQ(there.pieces.at(static_cast<size_t>(s)).Typ, piece(s).Typ) << "square " << s;
        ASSERT_EQ(there.pieces.at(static_cast<size_t>(s)).Val, piece(s).Val) << "square " << s;
    }
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(oil)).Val, 150);
    ASSERT_EQ(there.totNumOfPieces, glngTotNumOfPieces);
    // The pieces after the terrain, from glngFirstCityIndex to the total, must agree in location,
    // value, type and owner. The total itself is asserted equal first, so the loop reads no index
    // past the slave's pieces.
    for (int32_t k = glngFirstCityIndex; k <= glngTotNumOfPieces; ++k) {
        const PieceInfo& p = there.pieces.at(static_cast<size_t>(k));
        EXPECT_EQ(p.Loc, piece(k).Loc);
        EXPECT_EQ(p.Val, piece(k).Val);
        EXPECT_EQ(p.Typ, piece(k).Typ);
        EXPECT_EQ(p.Own, piece(k).Own);
    }
    EXPECT_EQ(there.cityNames, gstrCityNames);
    EXPECT_EQ(there.cityNames.at(3), "Hed-Nacu");
    EXPECT_TRUE(there.started);
    EXPECT_EQ(gbytWhosTurn, 1) << "the machines share whose turn it is";
    // The machines share the info bar's text; the master's painting leaves it.
    EXPECT_NE(infoBarText.find("Connection process complete! Its now the master player's turn."), std::string::npos);
    // Both the slave's autosave and the master's save menus end up off.
    EXPECT_FALSE(there.autoSave);
    EXPECT_TRUE(gbolSlavePaintingDone) << "the slave's 52 arrived";
    EXPECT_FALSE(window->mnuSaveGame->isEnabled());
    EXPECT_FALSE(window->mnuAutoSave->menuAction()->isEnabled());
}

// Rows of the slave's own water, each ringed by the Border.
std::string waterRow(int16_t row)
{
    // Square numbers run row by row: on a 30 x 30 map, row 2 column 1 is (2 - 1) * 30 + 1 = 31. It
    // sits in column 1, so it is a Border square.
    std::vector<TerrainEntry> entries;
    for (int32_t c = 1; c <= gintMapColumns; ++c) {
        const bool edge = row == 1 || row == gintMapRows || c == 1 || c == gintMapColumns;
        entries.push_back({(row - 1) * gintMapColumns + c, edge ? Typ::Border : Typ::Water, 0});
    }
    return bodyOf(newTerrainRowMessage(row, entries));
}

// Each city is given the value 100, and total is passed on as given. The cases pass 900 plus the
// city count for a 30 x 30 map, for example 903 for three cities.
std::string cities(int32_t total, const std::vector<int32_t>& squares)
{
    std::vector<CityEntry> entries;
    for (int32_t s : squares)
        entries.push_back({s, 100});
    return bodyOf(newCitiesMessage(total, entries));
}

// Returns the first count squares, in square order, whose current piece is not Border. With
// waterRow's 30 rows in, inlandSquares(3) gives 32, 33 and 34, since row 1 and square 31 are
// Border.
std::vector<int32_t> inlandSquares(size_t count)
{
    std::vector<int32_t> squares;
    for (int32_t s = 1; squares.size() < count; ++s)
        if (piece(s).Typ != Typ::Border)
            squares.push_back(s);
    return squares;
}

// How far slaveAt brings the slave through its start, in the order the messages arrive.
enum class Stage { Listening, Receiving, AllRows, CitiesBuilt };

// The slave brought to stage on a 30 x 30 map.
void slaveAt(Stage stage)
{
    slaveDigs(30, true);
    // For Listening, the handshake is put back to SlaveListening after slaveDigs, so the slave is
    // again waiting for settings.
    if (stage == Stage::Listening) {
        beginStartHandshake(StartPhase::SlaveListening);
        return;
    }
    if (stage == Stage::Receiving)
        return;
    // All 30 rows are fed in order, from 1 to 30.
    for (int16_t r = 1; r <= 30; ++r)
        DataInP(waterRow(r));
    if (stage == Stage::CitiesBuilt) {
        // The slave's reply to its cities is caught in ready and left unchecked.
        SentMessages ready;
        DataInP(cities(903, inlandSquares(3)));
    }
}

struct Hostile {
    const char* what;
    Stage stage;
    // A function rather than a string, so that waterRow and inlandSquares read the world only
    // after slaveAt has staged it.
    std::function<std::string()> text;
    // The start cannot go on (the box and the end), or the message is only
    // dropped.
    bool endsTheStart;
};

TEST_F(NewGameStart, HostileStartMessagesAreRefusedAndLoggedWithoutAHalfBuiltWorld)
{
    const std::vector<Hostile> cases = {
        {"settings twice", Stage::Receiving, [] { return bodyOf(gameSettingsMessage(30, 0, 0, 0, 1, 0)); }, false},
        {"width 0", Stage::Listening, [] { return std::string("11000000000000"); }, true},
        {"width 999", Stage::Listening, [] { return std::string("11999000000000"); }, true},
        {"width 35", Stage::Listening, [] { return std::string("11035000000000"); }, true},
        {"settings cut short", Stage::Listening, [] { return std::string("11030000"); }, true},
        {"a row before the water", Stage::Listening, [] { return waterRow(1); }, false},
        {"row 2 first", Stage::Receiving, [] { return waterRow(2); }, true},
        {"a row one square short", Stage::Receiving, [] { return waterRow(1).substr(0, 3 + 29 * 9 + 2); }, true},
        {"a row with a city's type", Stage::Receiving,
         [] {
             // Two characters at offset 3 + 5 = 8 become "23", the type the case's name calls a
             // city's.
             std::string row = waterRow(1);
             row.replace(3 + 5, 2, "23");
             return row;
         },
         true},
        {"cities before the last row", Stage::Receiving, [] { return cities(903, inlandSquares(3)); }, true},
        {"191 cities", Stage::AllRows, [] { return cities(900 + 191, inlandSquares(191)); }, true},
        {"in-use count past the cities", Stage::AllRows, [] { return cities(905, inlandSquares(3)); }, true},
        {"a city on the Border", Stage::AllRows, [] { return cities(902, {1, 45}); }, true},
        {"two cities on one square", Stage::AllRows, [] { return cities(902, {45, 45}); }, true},
        {"too few names", Stage::CitiesBuilt, [] { return std::string("26Anna-Berg"); }, true},
        {"the slave's readiness on the slave", Stage::AllRows, [] { return std::string("52"); }, false},
        {"the water report on the slave", Stage::Listening, [] { return std::string("14"); }, false},
    };
    // Each case stages a fresh slave and snapshots Gpiece and the piece count. logged is made
    // after the text is built, so only the lines that DataInP(text) writes are counted, and each
    // case must write exactly one, naming DataInP.
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        slaveAt(c.stage);
        const std::vector<PieceInfo> before = Gpiece;
        const int32_t piecesBefore = glngTotNumOfPieces;
        const std::string text = c.text();
        const NewLogLines logged;
        EndRecorder end;
        {
            // prompts lives in its own block, so its expected box is settled before the checks
            // below. A message that is only dropped is given no box.
            ScriptedPrompts prompts;
            if (c.endsTheStart)
                prompts.expectMessage("NETWORK GAME FAILED");
            DataInP(text);
        }
        // The whole piece table and its count are compared, so a refused message leaves no partly
        // built world.
        EXPECT_EQ(Gpiece, before) << "nothing of the message was built";
        EXPECT_EQ(glngTotNumOfPieces, piecesBefore);
        // An ending case ends the program once and marks the handshake failed; a dropped message
        // does neither.
        EXPECT_EQ(end.ends, c.endsTheStart ? 1 : 0);
        EXPECT_EQ(gStartHandshake.failed, c.endsTheStart);
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_NE(logged().front().find("DataInP"), std::string::npos);
    }
}

// Four refusals are logged: the second 56, the 52 before MasterWorldSent, the second 14 and the
// master's own 18. The first 56, the first 14 and the 52 in MasterWorldSent are taken.
TEST_F(NewGameStart, TheMasterTakesEachAnswerOnceAndOnlyInItsPhase)
{
    gbolIsMaster = true;
    beginStartHandshake(StartPhase::MasterConnected);
    const NewLogLines logged;
    DataInP("5600042");
    DataInP("5600043");
    EXPECT_EQ(gintSlaveSecretNumber, 42) << "the secret number once";
    DataInP("52");
    EXPECT_FALSE(gbolSlavePaintingDone) << "readiness before the world was sent";
    DataInP("14");
    EXPECT_TRUE(gbolSlaveOceansDone);
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    DataInP("14");
    DataInP("52");
    EXPECT_TRUE(gbolSlavePaintingDone);
    DataInP("18Eve");
    EXPECT_NE(gstrPlayer2Name, "Eve") << "the slave's name only answers the master's";
    EXPECT_EQ(logged().size(), 4u);
}

TEST_F(NewGameStart, ADifferentVersionEndsBothGamesAndAnEqualOneDrawsNoReply)
{
    slaveAt(Stage::Listening);
    // slaveDigs already took a version message, so taken is cleared for this one to be examined
    // rather than refused as a repeat.
    gStartHandshake.taken.reset();
    SentMessages sent;
    EndRecorder end;
    {
        ScriptedPrompts prompts;
        // An equal version: no reply and no box.
        DataInP("61200");
        EXPECT_TRUE(sent.texts.empty());
        prompts.expectMessage("DIFFERENT GAME VERSIONS!", Mb::Ok,
                              "You and your opponent are using different game\r\nversions. His version is "
                              "compatible with version199\r\n and your version is compatible with version 200. You "
                              "cannot play each other.");
        // Cleared again so that the second 61 is checked instead of dropped.
        gStartHandshake.taken.reset();
        // A different version: the box, the reply carrying this side's 200, and one end.
        DataInP("61199");
    }
    EXPECT_EQ(sent.texts, (std::vector<std::string>{"62200;6~9;"}));
    EXPECT_EQ(end.ends, 1);
}

// The master's version follows its settings at once, but the slave may
// be digging or taking the world by the time it arrives.
TEST_F(NewGameStart, AVersionThatComesLateIsCheckedUntilTheWorldHasCrossed)
{
    const struct {
        const char* what;
        Stage stage;
        StartPhase phase;
    } cases[] = {
        {"while the slave digs", Stage::Receiving, StartPhase::SlaveSettled},
        {"once the water is dug", Stage::Receiving, StartPhase::SlaveReceiving},
        {"among the rows", Stage::AllRows, StartPhase::SlaveReceiving},
        {"before the names", Stage::CitiesBuilt, StartPhase::SlaveAwaitingNames},
        {"among a saved world", Stage::Receiving, StartPhase::SlaveResuming},
    };
    // Each case forces its phase after slaveAt. A differing version is then boxed, answered and
    // ends the program, with nothing logged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slaveAt(c.stage);
        gStartHandshake.phase = c.phase;
        gStartHandshake.taken.reset();
        SentMessages sent;
        EndRecorder end;
        const NewLogLines logged;
        {
            ScriptedPrompts prompts;
            prompts.expectMessage("DIFFERENT GAME VERSIONS!");
            DataInP("61199");
        }
        EXPECT_EQ(sent.texts, (std::vector<std::string>{"62200;6~9;"}));
        EXPECT_EQ(end.ends, 1);
        EXPECT_EQ(logged(), std::vector<std::string>{});
    }

    // Once playing, the start's messages are over.
    slaveAt(Stage::CitiesBuilt);
    // In Started, 61 is no longer a start message: no reply, no end, one log line. noBox is given
    // no expected boxes.
    gStartHandshake.phase = StartPhase::Started;
    gStartHandshake.taken.reset();
    SentMessages sent;
    EndRecorder end;
    const NewLogLines logged;
    ScriptedPrompts noBox;
    DataInP("61199");
    EXPECT_TRUE(sent.texts.empty());
    EXPECT_EQ(end.ends, 0);
    EXPECT_EQ(logged().size(), 1u);
}

TEST_F(NewGameStart, TheNamesAreExchangedOnceAndAnEmptyNameLeavesItsCaption)
{
    // The slave takes the master's name and answers with its own at once.
    gbolIsMaster = false;
    // The slave is set in Started with its own setup name.
    beginStartHandshake(StartPhase::Started);
    gstrSetupName = "Bob";
    SentMessages sent;
    // An empty master name leaves the caption as "'s Income", and the slave's answer is sent at
    // once.
    DataInP("18");
    EXPECT_EQ(window->lblPlayer1Income->text().toStdString(), "'s Income");
    EXPECT_EQ(sent.texts, (std::vector<std::string>{"18Bob;6~9;"}));
    const NewLogLines logged;
    // A second 18 is refused and logged; the first, empty name stays.
    DataInP("18Mallory");
    EXPECT_EQ(gstrPlayer1Name, "") << "a second name is refused";
    EXPECT_EQ(logged().size(), 1u);
}

// A port another program took after the dialog closed: the slave names it,
// with the reason, and the player is back in the connection dialog at once,
// which names the port again while it is still taken and keeps it as typed;
// the dialog's Cancel then ends the program, the setup screen being gone.
TEST_F(NewGameStart, ASlaveThatCannotListenNamesThePortAndIsBackInTheConnectionDialog)
{
    QTcpServer otherProgram;
    // Tries ports from 20000 upward until otherProgram holds one, so the slave's own listen on it
    // must fail.
    uint16_t port = 20000;
    while (!otherProgram.listen(QHostAddress::Any, port))
        ++port;
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gintListenPort = static_cast<int16_t>(port);
    const std::string box = "This machine cannot wait for the master on port " + std::to_string(port) +
                            ":\r\nThe bound address is already in use.\r\n\r\nChoose another port and tell it to "
                            "the master player.";
    int dialogs = 0;
    // In the dialog: the second connect-as option, the taken port and a secret code, then Connect.
    // The dialog stays open with the port as typed, and Cancel then closes it.
    const auto chooseTheTakenPortThenCancel = [&dialogs, port](QDialog& d) {
        auto& f = static_cast<FrmConnect&>(d);
        ++dialogs;
        EXPECT_EQ(frmProgress(), nullptr) << "no waiting window stands over the dialog";
        f.optConnectAs[1]->click();
        f.txtSlavePort->setText(QString::number(port));
        f.txtSecretCode->setPlainText("5");
        f.cmdConnect->click();
        EXPECT_FALSE(f.isUnloaded());
        EXPECT_EQ(f.txtSlavePort->text(), QString::number(port));
        f.cmdCancel->click();
        return 0;
    };
    EndRecorder end;
    ScriptedPrompts prompts;
    // The order matters: the first box comes from the start, and the second comes from Connect
    // inside the dialog, before Cancel.
    prompts.expectMessage("CANNOT LISTEN", Mb::Ok, box)
        .expectModal("frmConnect", chooseTheTakenPortThenCancel)
        .expectMessage("CANNOT LISTEN", Mb::Ok, box);
    // Were the slave to wait for a master after all, this ends the wait.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        closeConnectionLink();
        gStartHandshake.failed = true;
    });
    // Fires once after 20,000 ms. It closes the link and marks the start failed, so a slave left
    // listening cannot hold the test.
    guard.start(20000);
    NewGame2PlayerNetSlaveP();
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(end.ends, 1);
    // After Cancel there is one dialog, one end and no link left.
    EXPECT_EQ(connectionLink(), nullptr);
}

TEST_F(NewGameStart, AnAddressThatIsNoAddressEndsTheMastersStart)
{
    gbytGameType = GameType::Network;
    gintMapColumns = gintMapRows = 30;
    // An octet above 255, five parts, a space and an empty string. Each gets its own EndRecorder
    // and prompts, so every address must show the box and end once.
    for (const char* address : {"300.1.2.3", "1.2.3.4.5", "a b", ""}) {
        SCOPED_TRACE(address);
        gstrRemoteIpAddress = address;
        EndRecorder end;
        ScriptedPrompts prompts;
        prompts.expectMessage("INVALID IP ADDRESS", Mb::Ok,
                              "The IP address you entered was wrong.\r\nSearch the online help for \"Invalid IP "
                              "Address\"\r\n\r\nTorvane will have to be shut down.");
        NewGame2PlayerNetMasterP();
        EXPECT_EQ(end.ends, 1);
    }
}

} // namespace
