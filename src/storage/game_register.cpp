#include "storage/game_register.h"

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/database.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "reports/scores.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/checksum_strength.h"
#include "storage/file_bytes.h"
#include "storage/game_connection.h"
#include "storage/game_register_state.h"
#include "storage/register_messages.h"
#include "turns/end_game.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <QDate>

#include <string>

namespace {

std::string today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

bool isNetworkSlave() { return gbytGameType == GameType::Network && !gbolIsMaster; }

const std::string& localPlayerName() { return gbolIsMaster ? gstrPlayer1Name : gstrPlayer2Name; }
const std::string& otherPlayerName() { return gbolIsMaster ? gstrPlayer2Name : gstrPlayer1Name; }

ConnectionString registerConnection()
{
    // Before the main window has loaded (a saved game being read on the
    // setup screen) the string is built as the load will build it.
    if (!gstrConnectionString.dataSource.empty())
        return gstrConnectionString;
    return ConnectionString{databasePath(), databasePasswordSetting()};
}

Database gobjRegisterConnection;

// A saved game keeps of a name what its fixed field holds. A network game's
// master holds its name as the messages carry it ("?" for a "~", a control
// character or a direction control), where a row an earlier build made keeps
// the name as typed.
bool samePlayer(const std::string& rowName, const std::string& savedName, uint8_t gameType)
{
    if (fixedTextOf(rowName) == fixedTextOf(savedName))
        return true;
    return gameType == GameType::Network && carriedName(rowName) == carriedName(savedName);
}

// AUTOINCREMENT: an id once given is never given again, so a saved game
// cannot come to name a later game's row. IF NOT EXISTS: another copy of the
// game sharing the data folder may have made it a moment ago.
void ensureGamesTable(Database& db)
{
    db.execute("CREATE TABLE IF NOT EXISTS tblGames (fldId INTEGER PRIMARY KEY AUTOINCREMENT, fldPlayer TEXT, "
               "fldOpponent TEXT, fldGameType INTEGER, fldDateStarted TEXT, fldSkillLevel INTEGER, "
               "fldMapWidth INTEGER, fldMapHeight INTEGER, fldCheckSum INTEGER, fldLastPlayed TEXT, "
               "fldDateEnded TEXT, fldNumOfTurns INTEGER, fldGameOver TEXT DEFAULT 'No', fldYourScore INTEGER, "
               "fldOpponentScore INTEGER, fldWinner TEXT)");
}

} // namespace

Database& registerDatabase()
{
    const ConnectionString connection = registerConnection();
    if (!gobjRegisterConnection.isOpenOn(connection)) {
        gobjRegisterConnection.open(connection, true);
        ensureGamesTable(gobjRegisterConnection);
    }
    return gobjRegisterConnection;
}

void requireRowChanged(Database& db)
{
    Statement changed = db.prepare("SELECT changes()");
    if (!changed.step() || changed.columnInt(0) == 0)
        throw RuntimeError("No row " + std::to_string(glngGameId) + " in tblGames");
}

void DatabaseNewGameP()
{
    guardP("DatabaseNewGameP", [] {
        glngCheckSumStrength = DatabaseCalculateCheckSumStrengthF();
        Database& db = registerDatabase();
        Statement add = db.prepare(
            "INSERT INTO tblGames (fldPlayer, fldOpponent, fldGameType, fldDateStarted, fldSkillLevel, "
            "fldMapWidth, fldMapHeight, fldCheckSum, fldLastPlayed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        add.bind(1, localPlayerName()).bind(2, otherPlayerName()).bind(3, gbytGameType).bind(4, today());
        add.bind(5, gbytSkillLevel).bind(6, gintMapColumns).bind(7, gintMapRows).bind(8, glngCheckSumStrength);
        add.bind(9, today()).run();
        Statement id = db.prepare("SELECT last_insert_rowid()");
        if (id.step())
            glngGameId = checkedNarrow<int32_t>(id.columnInt(0));
        if (isNetworkSlave()) {
            std::string text = slaveGameIdMessage(glngGameId);
            DataOutP(text);
        }
    });
}

void DatabaseResumeGameP()
{
    guardP("DatabaseResumeGameP", [] {
        Database& db = registerDatabase();
        Statement touch = db.prepare("UPDATE tblGames SET fldLastPlayed = ? WHERE fldId = ?");
        touch.bind(1, today()).bind(2, glngGameId).run();
        requireRowChanged(db);
    });
}

void DatabasePreventSurrenderCheatP()
{
    guardP("DatabasePreventSurrenderCheatP", [] {
        if (gbytGameType != GameType::OnePlayer)
            return;
        std::string over;
        {
            Database& db = registerDatabase();
            Statement row = db.prepare("SELECT fldGameOver FROM tblGames WHERE fldId = ?");
            row.bind(1, glngGameId);
            if (row.step())
                over = row.columnText(0);
        }
        if (over != "Yes")
            return;
        prompts().messageBox("The game you are trying to resume is\r\n"
                             "over.  You cannot resume a game once\r\n"
                             "it has ended and the entire map was\r\n"
                             "made visible.  You can not resume\r\n"
                             "this game anymore, start a new one. ",
                             Mb::OkOnly + Mb::Exclamation, "GAME OVER!");
        EndGameImediatelyP();
    });
}

void DatabaseEndGameP()
{
    guardP("DatabaseEndGameP", [] {
        // A network slave makes its row on its first turn: a game that ends
        // before it has none to close.
        if (glngGameId == 0)
            return;
        const std::string& winner = gbolLocalSideLost ? otherPlayerName() : localPlayerName();
        Database& db = registerDatabase();
        if (gbytGameType == GameType::OnePlayer)
            glngOpponentScore = 0;
        Statement close = db.prepare(
            "UPDATE tblGames SET fldDateEnded = ?, fldNumOfTurns = ?, fldGameOver = 'Yes', fldYourScore = ?, "
            "fldOpponentScore = ?, fldWinner = ? WHERE fldId = ?");
        close.bind(1, today()).bind(2, gintDayNumber).bind(3, glngYourScore).bind(4, glngOpponentScore);
        close.bind(5, winner).bind(6, glngGameId).run();
        requireRowChanged(db);
    });
}

int32_t DatabaseCheckGameIdF(int32_t gameId, uint8_t gameType, int16_t columns, int16_t rows,
                             const std::string& playerName)
{
    return guardF("DatabaseCheckGameIdF", gameId, [&]() -> int32_t {
        if (gameId <= 0)
            return 0;
        Database& db = registerDatabase();
        Statement row = db.prepare("SELECT fldGameType, fldMapWidth, fldMapHeight, fldPlayer FROM tblGames "
                                   "WHERE fldId = ?");
        row.bind(1, gameId);
        if (!row.step())
            return 0;
        const bool same = row.columnInt(0) == gameType && row.columnInt(1) == columns &&
                          row.columnInt(2) == rows && samePlayer(row.columnText(3), playerName, gameType);
        return same ? gameId : 0;
    });
}
