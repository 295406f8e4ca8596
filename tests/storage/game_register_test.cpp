// The game register: a row per game in tblGames, created on the first pass
// of the turn driver, dated at every later pass, closed at the end; a closed
// one-player game cannot be played on; a game id read from a saved game
// never reaches another game's row.

#include "storage/storage_fixture.h"

#include "model/pieces.h"
#include "model/replay_state.h"
#include "network/two_machines.h"
#include "reports/scores.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "storage/checksum_strength.h"
#include "storage/game_connection.h"
#include "storage/game_register.h"
#include "storage/game_register_state.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QDate>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

class GameRegister : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        // Every register call in these tests, and rows() below, open this same connection, so they
        // all work on the fixture's database file.
        gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()};
        // The local side's loss and both scores feed the winner and score columns that
        // DatabaseEndGameP writes; they are cleared so that only the values a test sets reach the
        // row.
        gbolLocalSideLost = false;
        gbolWatchingMovie = false;
        glngYourScore = glngOpponentScore = 0;
    }
    void TearDown() override
    {
        // The connection is emptied again before the fixture's own teardown, so it does not carry
        // over to tests of other fixtures.
        gstrConnectionString = ConnectionString{};
        StorageFixture::TearDown();
    }

    // Row holds one tblGames row as rows() reads it: the seven text columns first, then the eight
    // integer columns.
    struct Row {
        std::string player, opponent, started, lastPlayed, ended, gameOver, winner;
        int64_t type = 0, skill = 0, width = 0, height = 0, checkSum = 0, turns = 0, yourScore = 0,
                opponentScore = 0;
    };
    // Rows come back ordered by fldId, so [0] is the first game registered and back() is the
    // latest. ifnull turns a missing end date or winner into "" and missing turns or scores into
    // 0, so an open game compares equal to empty strings and zeros.
    static std::vector<Row> rows()
    {
        Database db;
        db.open(gstrConnectionString);
        Statement q = db.prepare("SELECT fldPlayer, fldOpponent, fldDateStarted, fldLastPlayed, "
                                 "ifnull(fldDateEnded, ''), fldGameOver, ifnull(fldWinner, ''), fldGameType, "
                                 "fldSkillLevel, fldMapWidth, fldMapHeight, fldCheckSum, ifnull(fldNumOfTurns, 0), "
                                 "ifnull(fldYourScore, 0), ifnull(fldOpponentScore, 0) FROM tblGames ORDER BY fldId");
        std::vector<Row> out;
        // The braces fill Row in field order: columns 0 to 6 go to the seven strings and 7 to 14
        // to the eight integers. A change to the SELECT's column order must also change Row's
        // field order.
        while (q.step())
            out.push_back({q.columnText(0), q.columnText(1), q.columnText(2), q.columnText(3), q.columnText(4),
                           q.columnText(5), q.columnText(6), q.columnInt(7), q.columnInt(8), q.columnInt(9),
                           q.columnInt(10), q.columnInt(11), q.columnInt(12), q.columnInt(13), q.columnInt(14)});
        return out;
    }
    // The UPDATE has no WHERE clause, so every row gets the date; callers use it while the
    // register holds a single row.
    static void setLastPlayed(const char* date)
    {
        Database db;
        db.open(gstrConnectionString);
        db.prepare("UPDATE tblGames SET fldLastPlayed = ?").bind(1, date).run();
    }
    // ISO form, yyyy-MM-dd, from the local date; the register's date columns are compared against
    // it.
    static std::string today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }
};

TEST_F(GameRegister, ANewOnePlayerGameGetsOneRowAndItsId)
{
    handBuiltGame();
    DatabaseNewGameP();
    const std::vector<Row> r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(glngGameId, 1);
    EXPECT_EQ(r[0].player, "Ada");
    EXPECT_EQ(r[0].opponent, "Computer");
    EXPECT_EQ(r[0].type, 1);
    EXPECT_EQ(r[0].skill, 5);
    EXPECT_EQ(r[0].width, 30);
    EXPECT_EQ(r[0].height, 30);
    EXPECT_EQ(r[0].started, today());
    EXPECT_EQ(r[0].lastPlayed, today());
    // The integrity total is stored as it stands when the row is created.
    EXPECT_EQ(r[0].checkSum, DatabaseCalculateCheckSumStrengthF());
    EXPECT_NE(r[0].gameOver, "Yes");
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

TEST_F(GameRegister, TheNetworkSlaveNamesItsOwnPlayerAndTellsTheMasterItsId)
{
    handBuiltGame();
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gstrPlayer2Name = "Grace";
    SentMessages sent;
    DatabaseNewGameP();
    // The slave flag is only needed during DatabaseNewGameP; restoring it leaves the later checks
    // and the next tests running as master.
    gbolIsMaster = true;
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].player, "Grace");
    EXPECT_EQ(rows()[0].opponent, "Ada");
    ASSERT_EQ(sent.texts.size(), 1u);
    EXPECT_EQ(sent.texts[0], "581;6~9;");
}

// Over the link: the master keeps the slave's id; a damaged id changes nothing.
TEST_F(GameRegister, TheMasterKeepsTheSlavesIdFromItsMessage)
{
    handBuiltGame();
    gbytGameType = GameType::Network;
    Link link{Machine{}};
    // The id is zeroed first, so a value of 1 afterwards can only have come from the slave's
    // message.
    glngSlaveGameId = 0;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    DatabaseNewGameP(); // the slave's first pass
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    ASSERT_EQ(link.texts, (std::vector<std::string>{"581;6~9;"}));
    EXPECT_EQ(glngSlaveGameId, 1);

    const NewLogLines logged;
    // Each malformed text leaves the id at 1 and writes one log line, four in all; the last one
    // has more digits than an int32_t holds.
    for (const char* bad : {"58", "58x1", "58-4", "5899999999999"}) {
        DataInP(bad);
        EXPECT_EQ(glngSlaveGameId, 1) << bad;
    }
    EXPECT_EQ(logged().size(), 4u);
}

TEST_F(GameRegister, EveryLaterPassDatesTheRow)
{
    handBuiltGame();
    DatabaseNewGameP();
    // The row is set to an old date first, so finding today() afterwards shows that the resume
    // pass rewrote it.
    setLastPlayed("2020-01-01");
    DatabasePreventSurrenderCheatP();
    DatabaseResumeGameP();
    EXPECT_EQ(rows()[0].lastPlayed, today());
    // An open game passes the surrender check without ending the program.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(GameRegister, AnIdWithoutARowIsLoggedByEachOperation)
{
    handBuiltGame();
    DatabaseNewGameP();
    // No row has id 9. Resuming and ending each log one line that names the function and the id,
    // and neither one adds a row or closes row 1.
    glngGameId = 9;
    const NewLogLines logged;
    DatabaseResumeGameP();
    DatabaseEndGameP();
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_NE(logged()[0].find("~DatabaseResumeGameP~No row 9 in tblGames~"), std::string::npos) << logged()[0];
    EXPECT_NE(logged()[1].find("~DatabaseEndGameP~No row 9 in tblGames~"), std::string::npos) << logged()[1];
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_NE(rows()[0].gameOver, "Yes");
}

TEST_F(GameRegister, AGameThatEndsBeforeItHasARowClosesNothingAndLogsNothing)
{
    handBuiltGame();
    DatabaseNewGameP();
    // Id 0 means the game never got a row: ending it does nothing and logs nothing.
    glngGameId = 0;
    const NewLogLines logged;
    DatabaseEndGameP();
    EXPECT_EQ(logged(), std::vector<std::string>{});
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_NE(rows()[0].gameOver, "Yes") << "another game's row is left as it was";
}

TEST_F(GameRegister, TheEndClosesTheRowWithTheWinner)
{
    // The winner is "Computer" whenever the local side lost, in either game type; the opponent's
    // score of 310 is stored only for the network game and is 0 for one-player games.
    const struct {
        const char* name;
        uint8_t type;
        bool lost;
        const char* winner;
        int64_t opponentScore;
    } cases[] = {
        {"one-player game won", GameType::OnePlayer, false, "Ada", 0},
        {"one-player game lost", GameType::OnePlayer, true, "Computer", 0},
        {"network game lost", GameType::Network, true, "Computer", 310},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game and a new row are made each round, so rows().back() is the row closed in
        // that round.
        handBuiltGame();
        gbytGameType = c.type;
        DatabaseNewGameP();
        gintDayNumber = 57;
        gbolLocalSideLost = c.lost;
        glngYourScore = 1200;
        glngOpponentScore = 310;
        DatabaseEndGameP();
        const Row r = rows().back();
        EXPECT_EQ(r.gameOver, "Yes");
        EXPECT_EQ(r.ended, today());
        EXPECT_EQ(r.turns, 57);
        EXPECT_EQ(r.yourScore, 1200);
        EXPECT_EQ(r.opponentScore, c.opponentScore);
        EXPECT_EQ(r.winner, c.winner);
    }
}

// A second copy of the game sharing the data folder holds the write lock for
// a second: the register waits for it and the row is still closed.
TEST_F(GameRegister, TheEndClosesTheRowWhileAnotherCopyHoldsTheLock)
{
    handBuiltGame();
    DatabaseNewGameP();
    gintDayNumber = 12;
    // The promise ensures the other connection holds its exclusive lock before DatabaseEndGameP
    // runs, so the close really meets a locked database. It passes only if the register waits out
    // the one-second hold instead of failing, with nothing logged.
    std::promise<void> locked;
    std::thread otherCopy([&] {
        Database other;
        other.open(gstrConnectionString);
        other.execute("BEGIN EXCLUSIVE");
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        other.execute("COMMIT");
    });
    locked.get_future().wait();
    DatabaseEndGameP();
    // The thread is joined after the close, so it is never destroyed while still joinable.
    otherCopy.join();
    EXPECT_EQ(rows().at(0).gameOver, "Yes");
    EXPECT_EQ(rows().at(0).turns, 12);
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

TEST_F(GameRegister, AClosedOnePlayerGameCannotBePlayedOn)
{
    handBuiltGame();
    DatabaseNewGameP();
    DatabaseEndGameP();
    // The script expects this exact title, button and text. The box is shown as OkOnly plus
    // Exclamation and the program ends once.
    ScriptedPrompts script;
    script.expectMessage("GAME OVER!", Mb::Ok,
                         "The game you are trying to resume is\r\nover.  You cannot resume a game once\r\n"
                         "it has ended and the entire map was\r\nmade visible.  You can not resume\r\n"
                         "this game anymore, start a new one. ");
    DatabasePreventSurrenderCheatP();
    EXPECT_EQ(script.asked().at(0).style, Mb::OkOnly + Mb::Exclamation);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(GameRegister, AClosedNetworkGameCanBePlayedOn)
{
    handBuiltGame();
    gbytGameType = GameType::Network;
    DatabaseNewGameP();
    DatabaseEndGameP();
    // For a network game a closed row does not stop play, and programEnds stays 0.
    DatabasePreventSurrenderCheatP();
    EXPECT_EQ(programEnds, 0);
}

// A finished one-player game saved and read back: the first pass of the
// turn driver finds its row closed.
TEST_F(GameRegister, AFinishedGameReadFromItsSaveShowsGameOver)
{
    handBuiltGame();
    DatabaseNewGameP();
    // The save is taken while the row is still open, so the file carries id 1. After the row is
    // closed and the id is zeroed, reading the save restores id 1, and the closed row then raises
    // GAME OVER.
    const std::string bytes = autosave();
    DatabaseEndGameP();
    glngGameId = 0;
    readSavedGame(savedGames() / "Autosave.tvg");
    EXPECT_EQ(glngGameId, 1);
    ScriptedPrompts script;
    script.expectMessage("GAME OVER!");
    DatabasePreventSurrenderCheatP();
    EXPECT_EQ(programEnds, 1);
}

// A saved game's id is kept only when a row with that id exists and matches this game. An id with
// no row, a row with another size and player, or no database file at all all give 0, and the next
// DatabaseNewGameP adds a fresh row.
TEST_F(GameRegister, AGameIdFromAFileNeverReachesAnotherGamesRow)
{
    handBuiltGame();
    DatabaseNewGameP(); // row 1: this game
    autosave();

    const struct {
        const char* name;
        std::function<void()> registerAsItIs;
        int32_t idAfterReading;
    } cases[] = {
        {"the row is this game's", [] {}, 1},
        {"no row has the id",
         [] {
             Database db;
             db.open(gstrConnectionString);
             db.execute("DELETE FROM tblGames");
         },
         0},
        {"the row is another game's",
         [] {
             Database db;
             db.open(gstrConnectionString);
             db.execute("UPDATE tblGames SET fldMapWidth = 120, fldMapHeight = 120, fldPlayer = 'Grace'");
         },
         0},
        {"no register yet", [] { std::filesystem::remove(databasePath()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a register file, so DatabaseNewGameP recreates it with row 1
        // for this game before the case changes it.
        std::filesystem::remove(databasePath());
        glngGameId = 0;
        DatabaseNewGameP();
        c.registerAsItIs();
        // With no database file there is nothing to read, so the earlier row list is empty.
        const std::vector<Row> before = std::filesystem::exists(databasePath()) ? rows() : std::vector<Row>{};
        readSavedGame(savedGames() / "Autosave.tvg");
        EXPECT_EQ(glngGameId, c.idAfterReading);
        if (glngGameId == 0) {
            // The game gets a row of its own; the other game's row is left alone.
            DatabaseNewGameP();
            const std::vector<Row> after = rows();
            ASSERT_EQ(after.size(), before.size() + 1);
            for (size_t k = 0; k < before.size(); ++k)
                EXPECT_EQ(after[k].player, before[k].player);
            EXPECT_EQ(after.back().player, "Ada");
            EXPECT_GE(glngGameId, 1);
        }
    }
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

// An earlier build's network game keeps Green's name as typed, in its save
// and in its register row. Resumed, the master holds the name as the
// messages carry it ("?" for a "~" or a control character) and saves it so;
// the game read again still finds its row.
TEST_F(GameRegister, AnEarlierBuildsNetworkGameKeepsItsRowOnceGreensNameIsCarried)
{
    const struct {
        const char* what;
        const char* typed;
    } names[] = {
        {"a tilde", "Ünal~Green"},
        {"a control character", "Ünal\tGreen"},
        {"a direction control", "Ünal\u202EGreen"},
    };
    // The names hold a tilde, a tab and a right-to-left override, each typed into Green's name.
    for (const auto& name : names) {
        SCOPED_TRACE(name.what);
        handBuiltGame();
        gbytGameType = GameType::Network;
        gstrPlayer1Name = name.typed;
        glngGameId = 0;
        DatabaseNewGameP();
        const int32_t gameId = glngGameId;
        autosave();
        // In the second round the save being read was written after the master carried the name,
        // and it must still lead to the same row.
        for (const char* resume : {"resumed once", "resumed again"}) {
            readSavedGame(savedGames() / "Autosave.tvg");
            EXPECT_EQ(glngGameId, gameId) << resume;
            ResumeGame2PlayerNetMasterInitialize();
            autosave();
        }
    }
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

TEST_F(GameRegister, TheIntegrityTotalFollowsTheLocalSidesStrength)
{
    handBuiltGame();
    int64_t green = 0, red = 0;
    // Strength of living pieces is summed per owner, from the first city index up to the last
    // piece.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Alv && p.Own == Own::Green)
            green += p.Str;
        if (p.Alv && p.Own == Own::Red)
            red += p.Str;
    }
    // The master's total is Green's strength and the slave's is Red's; while a movie is being
    // watched the total is 0.
    EXPECT_EQ(DatabaseCalculateCheckSumStrengthF(), green);
    gbolIsMaster = false;
    EXPECT_EQ(DatabaseCalculateCheckSumStrengthF(), red);
    gbolIsMaster = true;
    gbolWatchingMovie = true;
    EXPECT_EQ(DatabaseCalculateCheckSumStrengthF(), 0);
    gbolWatchingMovie = false;
}

TEST_F(GameRegister, OnlyPlayByMailKeepsTheIntegrityTotalUpToDate)
{
    handBuiltGame();
    for (uint8_t type : {GameType::OnePlayer, GameType::Network, GameType::PlayByMail}) {
        SCOPED_TRACE(int(type));
        gbytGameType = type;
        // The id is zeroed each round so that DatabaseNewGameP adds a new row, and back() is that
        // row. Only a play-by-mail game has 4321 written into it.
        glngGameId = 0;
        DatabaseNewGameP();
        glngCheckSumStrength = 4321;
        DatabaseUpdateCheckSumStrengthP();
        EXPECT_EQ(rows().back().checkSum == 4321, type == GameType::PlayByMail);
    }
}

} // namespace
