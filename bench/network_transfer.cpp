// Time of a new world's transfer over loopback, from the slave's message 14
// to its message 52: the master sends every row, the cities and the names,
// and the slave rebuilds and paints the world. This program is the slave;
// it starts itself again as the master for each start. Prints one line per
// map size: columns, squares, cities, best and median milliseconds.

#include "model/pieces.h"
#include "network/connection.h"
#include "network/new_game_roads.h"
#include "network/new_game_setup.h"
#include "network/new_game_state.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "support/bench_network.h"
#include "support/bench_world.h"

#include <chrono>
#include <cstdio>

namespace {

// The master's side: generate, wait for the slave's water, send the world,
// wait for the slave's readiness; print the milliseconds between.
int master(int16_t columns, int port)
{
    gbytGameType = GameType::Network;
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gintMapColumns = gintMapRows = columns;
    gbytLandDensity = 2;
    gbytCityDensity = 3;
    gbolIsEconomicBalancingOn = true;
    gstrRemoteIpAddress = "127.0.0.1";
    gintRemotePort = static_cast<int16_t>(port);
    seedRandom(7);
    beginStartHandshake(StartPhase::MasterConnected);
    SocketSetUpMasterP();
    NewGame2PlayerNetInitializeP();
    NewGame2PlayerNetMasterBuildMapPart1P();
    runEventsUntil(gbolSlaveOceansDone);
    const auto start = std::chrono::steady_clock::now();
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    NewGame2PlayerNetMasterBuildSlaveP();
    runEventsUntil(gbolSlavePaintingDone);
    std::printf("%d %d %.1f\n", int{gbytTotNumOfCities}, int{columns} * columns, millisecondsSince(start));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return runNetworkBench(argc, argv, master, "cities", [] {});
}
