// Time of a saved game's transfer over loopback, from the slave's message
// 14 to its message 52: the master streams the game state, every row and
// every piece's record of a full piece array, and the slave checks,
// rebuilds and paints the world. This program is the slave; it starts
// itself again as the master for each start. Prints one line per map size:
// columns, squares, pieces sent, best and median milliseconds.

#include "display/sprite_images.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "network/connection.h"
#include "network/new_game_state.h"
#include "network/resume_roads.h"
#include "network/secret_code.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "support/bench_network.h"
#include "support/bench_world.h"
#include "turns/turn_state.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int32_t kGameId = 1;
constexpr int16_t kMasterNumber = 11, kSlaveNumber = 22;
constexpr int kCities = 190;

// Every piece on a square of its own, on top of it, spread over the map.
int32_t pieceSquare(int n)
{
    const int32_t room = glngGpieceUpperBound - glngNumOfSquares;
    return 1 + n * (glngNumOfSquares / room);
}

// A saved game of side x side as the reader leaves it: all land, this
// side's view half explored, the most cities a world holds, the capitals first, and units in
// every slot after them up to the array's end.
void readSavedGame(int16_t side)
{
    buildBenchTerrain(side, 6, 2);
    imgPiece.assign(static_cast<size_t>(glngGpieceUpperBound - glngNumOfSquares) + 1, SpriteImage{});
    gstrCityNames.assign(1, std::string());
    for (int n = 0; n < kCities; ++n) {
        const int32_t index = ++glngTotNumOfPieces;
        const bool capital = n < 2;
        AssignPieceInfoP(index, capital ? Typ::City : Typ::NeutralCity, Cat::CityOrStructure, pieceSquare(n),
                         capital ? static_cast<uint8_t>(n + 1) : Own::Neutral, capital ? 20 : 5, 0, 100, Ord::None,
                         Mis::None, 0);
        piece(pieceSquare(n)).OcT = OcT::City;
        piece(pieceSquare(n)).OcI = index;
        gstrCityNames.push_back("City " + std::to_string(n + 1));
    }
    gbytTotNumOfCities = kCities;
    for (int n = kCities; glngTotNumOfPieces < glngGpieceUpperBound; ++n) {
        const int32_t index = addBenchInfantry(n, pieceSquare(n));
        piece(pieceSquare(n)).OcT = OcT::Unit;
        piece(pieceSquare(n)).OcI = index;
    }
    glngNextPieceIndex = glngLastUsedIndex = glngTotNumOfPieces;
    gbytGameType = GameType::Network;
    gbytStartMode = 1;
    gbytWhosTurn = 1;
    gintDayNumber = 40;
    glngPlayer1BankAccount = glngPlayer2BankAccount = 5000;
    gstrPlayer1Name = "Green";
    gstrPlayer2Name = "Red";
    glngSecretCodeGameId = kGameId;
    glngSlaveGameId = 2;
    glngMasterSecretCode = SecretLongCodeF(kGameId, SecretRole::Master, kMasterNumber);
    glngSlaveSecretCode = SecretLongCodeF(kGameId, SecretRole::Slave, kSlaveNumber);
    gintMasterSecretNumber = kMasterNumber;
}

// The master's side: its own world rebuilt, the slave's water awaited, the
// world streamed, the slave's readiness awaited; prints the milliseconds
// between.
int master(int16_t columns, int port)
{
    readSavedGame(columns);
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gstrRemoteIpAddress = "127.0.0.1";
    gintRemotePort = static_cast<int16_t>(port);
    beginStartHandshake(StartPhase::MasterConnected);
    gStartHandshake.fromFile = true;
    SocketSetUpMasterP();
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    runEventsUntil(gbolSlaveOceansDone);
    const auto start = std::chrono::steady_clock::now();
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    if (!ResumeGame2PlayerNetMasterBuildSlaveP())
        return 1;
    runEventsUntil(gbolSlavePaintingDone);
    if (!gbolSlavePaintingDone)
        return 1;
    std::printf("%d %d %.1f\n", glngTotNumOfPieces - glngFirstCityIndex + 1, int{columns} * columns,
                millisecondsSince(start));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return runNetworkBench(argc, argv, master, "pieces", [] { gintSlaveSecretNumber = kSlaveNumber; });
}
