// The master's road of a new network game, its connect result and its
// world transfer.

#include "network/new_game_roads.h"

#include "display/frm_map.h"
#include "model/pieces.h"
#include "network/connection.h"
#include "network/connection_controls.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_messages.h"
#include "network/new_game_setup.h"
#include "network/new_game_state.h"
#include "network/secret_code.h"
#include "network/messages_layout.h"
#include "platform/guard.h"
#include "platform/held_text.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "reports/shared_timer.h"
#include "setup/city_names.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "setup/start_steps.h"
#include "setup/world_generator.h"
#include "storage/file_bytes.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// The shared timer's first tick starts the game loop.
constexpr int kFirstTickMs = 1000;

// Hands one built message to DataOutP, which is the path every message of the master's start
// takes.
void send(std::string text) { DataOutP(text); }

// A connection that cannot be made ends the program: the player is told
// why, and nothing is left waiting.
void connectionError(bool invalidAddress)
{
    if (invalidAddress)
        prompts().messageBox("The IP address you entered was wrong.\r\nSearch the online help for \"Invalid IP "
                             "Address\"\r\n\r\nTorvane will have to be shut down.",
                             Mb::OkOnly + Mb::Exclamation, "INVALID IP ADDRESS");
    else
        prompts().messageBox("An unknown error occured in\r\nthe connection process\r\n\r\nTorvane will have to be "
                             "shut down.",
                             Mb::OkOnly + Mb::Exclamation, "UNKNOWN ERROR");
    // Setting failed before the program ends means any waitForStartFlag loop still running stops
    // waiting.
    gStartHandshake.failed = true;
    endProgram();
}

// An address the connection cannot even try: neither an IP address nor a
// host name.
bool isUsableAddress(const std::string& address)
{
    // A literal IPv4 or IPv6 address parses to a non-null QHostAddress, so it is accepted at once.
    if (!QHostAddress(QString::fromStdString(address)).isNull())
        return true;
    // Dotted numbers that are no IP address are no host name either.
    static const QRegularExpression numbers(QStringLiteral("^[0-9.]+$"));
    static const QRegularExpression hostName(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    const QString text = QString::fromStdString(address);
    // For example "300.1" is not an IP address and is all digits and dots, so it is refused.
    // "my-host" passes, because each dot-separated label starts and ends with a letter or digit
    // and has hyphens only inside; "-host" fails.
    return !numbers.match(text).hasMatch() && hostName.match(text).hasMatch();
}

// Lists one map row as the entries of the terrain-row message: each square's index, its type and
// its value clamped by rowValue.
std::vector<TerrainEntry> terrainRow(int32_t row)
{
    std::vector<TerrainEntry> entries;
    entries.reserve(static_cast<size_t>(gintMapColumns));
    for (int32_t column = 1; column <= gintMapColumns; ++column) {
        // Squares are numbered row by row from 1: with 50 columns, row 2 column 3 is square
        // (2-1)*50+3 = 53.
        const int32_t square = (row - 1) * gintMapColumns + column;
        entries.push_back({square, piece(square).Typ, rowValue(piece(square))});
    }
    return entries;
}

} // namespace

// Clamps a square's value into the 0 to 99 that the terrain row's two-digit value field holds; 150
// becomes 99 and -4 becomes 0.
int16_t rowValue(const PieceInfo& square) { return std::clamp<int16_t>(square.Val, 0, 99); }

// Follows a row with a full piece record for each square whose value the clamp changed; squares
// already inside 0 to 99 send nothing extra.
void sendWideSquareRecordsP(int32_t row)
{
    for (int32_t column = 1; column <= gintMapColumns; ++column) {
        const int32_t square = (row - 1) * gintMapColumns + column;
        if (rowValue(piece(square)) != piece(square).Val)
            send(pieceRecordMessage(square, piece(square)));
    }
}

// Returns true only when the socket is connected and the start has not failed. An unusable address
// or a set-up that throws shows its box and ends the program through connectionError.
bool masterConnectP()
{
    if (!isUsableAddress(gstrRemoteIpAddress)) {
        connectionError(true);
        return false;
    }
    try {
        SocketSetUpMasterP();
    } catch (const std::exception&) {
        connectionError(false);
        return false;
    }
    // A failed connection ends the program from its connected event.
    return gbolIsConnected && !gStartHandshake.failed;
}

// Entry 0 of gstrCityNames is skipped. The names are entries 1 to gbytTotNumOfCities, and they are
// rewritten in place: first by carriedText, then by the cut when the join is too long.
void sendCityNamesP()
{
    // This machine keeps each name as the other one will hold it.
    const auto first = gstrCityNames.begin() + 1;
    const auto last = first + gbytTotNumOfCities;
    std::transform(first, last, first, [](const std::string& name) { return carriedText(name); });
    // No map made to be played comes near it, but 255 names of 255 bytes that
    // the join doubles ("-" and "\" are escaped) would not fit one message:
    // then every name is cut to half its field, here as there.
    if (joinCityNames({first, last}).size() > wire::textRoom(26))
        std::transform(first, last, first, [](const std::string& name) {
            return textWithin(name, std::numeric_limits<size_t>::max(), kCountedTextWidth / 2);
        });
    // The join is made again from the rewritten names. The slave splits it with splitCityNames and
    // refuses it unless it yields exactly gbytTotNumOfCities names.
    send(cityNamesMessage(joinCityNames({first, last})));
}

// Ends the master's start: it sends Green's name, marks the game started, closes the progress and
// set-up forms, shows the map window, and starts the shared timer in its start-game mode, one
// second to the first tick.
void masterStartPlayP(const char* procedureName)
{
    // The slave answers the name at once: it is taken from now on.
    gStartHandshake.phase = StartPhase::Started;
    // receivePlayerName on the master refuses a reply once namesTaken reaches namesSent, so each
    // name sent allows one answer.
    ++gStartHandshake.namesSent;
    // The timer mode is set before the timer gets its interval and is started, so the first tick
    // finds the start-game mode.
    runGuardedSteps({
        {procedureName, [] { send(playerNameMessage(gstrPlayer1Name)); }},
        {procedureName, [] { gbolIsGameStarted = true; }},
        {procedureName,
         [] {
             progressWindow().unloadProgress();
             StartingAnyGameReleaseSetUpFormsP();
         }},
        {procedureName, [] { mainWindow().show(); }},
        {procedureName, [] { gbytSharedTimerMode = SharedTimerMode::StartGame; }},
        {procedureName, [] { mainWindow().tmrShared->setInterval(kFirstTickMs); }},
        {procedureName, [] { mainWindow().tmrShared->start(); }},
    });
}

// Sets the connecting text, shows the progress form, pauses one second, then calls
// StartingAnyGameFirstStepP.
void masterShowConnectingP(const char* procedureName)
{
    runGuardedSteps({
        {procedureName, [] { gstrProgressText = "Connecting To Slave Player"; }},
        {procedureName, [] { showFrmProgress(); }},
        {procedureName, [] { PauseP(1.0f); }},
        {procedureName, [] { StartingAnyGameFirstStepP(); }},
    });
}

// Blocks until the slave's code 14 sets gbolSlaveOceansDone. Only then does the phase become
// MasterWorldSent, the phase that accepts the slave's 52 and the name replies.
bool masterAwaitSlaveOceansP(const char* procedureName)
{
    runGuardedSteps({
        {procedureName,
         [] {
             progressWindow().setProgressText("Waiting For Slave To Finish Digging Oceans.");
             progressWindow().refreshProgress();
         }},
    });
    if (!waitForStartFlag(gbolSlaveOceansDone))
        return false;
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    return true;
}

// Polls every hundredth of a second until the flag is set or the start fails. It returns false
// whenever failed is set, even if the flag is set too.
bool waitForStartFlag(const bool& flag)
{
    while (!flag && !gStartHandshake.failed)
        PauseP(0.01f);
    return !gStartHandshake.failed;
}

// Sends the world in the order the slave takes it: one terrain row message per row, each followed
// by its wide-value records, then the city list, then the names. The slave refuses rows out of
// order and cities before the last row.
void NewGame2PlayerNetMasterBuildSlaveP()
{
    guardP("NewGame2PlayerNetMasterBuildSlaveP", [] {
        progressWindow().setProgressMax(gintMapRows);
        progressWindow().setProgressValue(0);
        std::vector<int32_t> wideValues;
        for (int32_t row = 1; row <= gintMapRows; ++row) {
            std::vector<TerrainEntry> entries = terrainRow(row);
            send(newTerrainRowMessage(static_cast<int16_t>(row), entries));
            sendWideSquareRecordsP(row);
            progressWindow().setProgressText("Sending Terrain Data To Slave For Row " + std::to_string(row) + "/" +
                                             std::to_string(gintMapRows));
            progressWindow().setProgressValue(row);
        }
        std::vector<CityEntry> cities;
        // Cities are the pieces from glngFirstCityIndex to glngTotNumOfPieces. The slave makes the
        // first two the capitals of players 1 and 2 and the rest neutral.
        for (int32_t k = glngFirstCityIndex; k <= glngTotNumOfPieces; ++k)
            cities.push_back({piece(k).Loc, piece(k).Val});
        // The total lets the slave check the count: with a first index of 100 and a total of 103,
        // four cities of 8 bytes follow.
        send(newCitiesMessage(glngTotNumOfPieces, cities));
        sendCityNamesP();
    });
}

// The master's new-game road: it connects, builds the first part of the map, waits for the slave's
// oceans, sends the world, builds the second part, and waits for the slave's painting before play.
// A failed connect or a failed wait returns early.
void NewGame2PlayerNetMasterP()
{
    static constexpr const char* kName = "NewGame2PlayerNetMasterP";
    masterShowConnectingP(kName);
    // The handshake is reset into MasterConnected before the socket opens, so the slave's 56 and
    // 14, which that phase accepts, are not refused if they arrive at once.
    beginStartHandshake(StartPhase::MasterConnected);
    if (!masterConnectP())
        return;
    runGuardedSteps({
        {kName, [] { NewGame2PlayerNetInitializeP(); }},
        {kName, [] { NewGame2PlayerNetMasterBuildMapPart1P(); }},
    });
    if (!masterAwaitSlaveOceansP(kName))
        return;
    runGuardedSteps({
        {kName, [] { NewGame2PlayerNetMasterBuildSlaveP(); }},
        {kName, [] { NewGame2PlayerNetMasterPBuildMapPart2P(); }},
        {kName,
         [] {
             progressWindow().setProgressMax(gintMapRows);
             progressWindow().setProgressValue(0);
         }},
        {kName, [] { ConnectionEnableControlsP(); }},
        {kName, [] { progressWindow().setProgressText("Waiting for slave to finish painting his world."); }},
    });
    // The slave's code 52 sets gbolSlavePaintingDone through receiveSlaveReady.
    if (!waitForStartFlag(gbolSlavePaintingDone))
        return;
    masterStartPlayP(kName);
}
