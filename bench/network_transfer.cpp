// Time of a new world's transfer over loopback, from the slave's message 14
// to its message 52: the master sends every row, the cities and the names,
// and the slave rebuilds and paints the world. This program is the slave;
// it starts itself again as the master for each size. Prints one line per
// map size: columns, squares, cities, milliseconds.

#include "model/pieces.h"
#include "network/connection.h"
#include "network/new_game_roads.h"
#include "network/new_game_setup.h"
#include "network/new_game_state.h"
#include "network/tcp_link.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "support/bench_world.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void runEventsUntil(const bool& flag)
{
    while (!flag && !gStartHandshake.failed)
        PauseP(0.001f);
}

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

// The master's end drops the connection: its box closes at once here.
class ClosingPrompts final : public Prompts {
public:
    int messageBox(const std::string&, int, const std::string&) override { return Mb::Ok; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog&) override { return 0; }
};

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    setPauseScale(0);
    // A failed or ended start stops this program's side, not the bench.
    setProgramEnd([] {});
    ClosingPrompts noBoxes;
    setPrompts(&noBoxes);
    if (argc == 4 && std::string(argv[1]) == "--master")
        return master(static_cast<int16_t>(std::atoi(argv[2])), std::atoi(argv[3]));

    std::printf("%8s %8s %7s %10s\n", "columns", "squares", "cities", "14 to 52 ms");
    for (int16_t columns : {30, 100, 300}) {
        gbytGameType = GameType::Network;
        gbolIsMaster = false;
        gbytMyPlayerNumber = 2;
        gbolIsGameStarted = false;
        gintListenPort = 0;
        closeConnectionLink();
        beginStartHandshake(StartPhase::SlaveListening);
        // The master is started once the listener has its port.
        QProcess masterProcess;
        bool launched = false;
        auto startMaster = [&] {
            if (launched || !connectionLink() || !connectionLink()->isListening())
                return;
            launched = true;
            masterProcess.start(QCoreApplication::applicationFilePath(),
                                {"--master", QString::number(columns), QString::number(connectionLink()->listenPort())});
        };
        QObject::connect(&masterProcess, &QProcess::errorOccurred, [] { std::exit(1); });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, startMaster);
        poll.start(1);
        NewGame2PlayerNetSlaveP();
        poll.stop();
        // The rest of the slave's start runs in the receiver.
        runEventsUntil(gbolIsGameStarted);
        // The slave's 52 leaves with the events that run here.
        const auto started = std::chrono::steady_clock::now();
        while (masterProcess.state() != QProcess::NotRunning && millisecondsSince(started) < 120000)
            PauseP(0.001f);
        const std::string line = masterProcess.readAllStandardOutput().toStdString();
        int cities = 0, squares = 0;
        double ms = 0;
        if (std::sscanf(line.c_str(), "%d %d %lf", &cities, &squares, &ms) == 3)
            std::printf("%8d %8d %7d %10.1f\n", columns, squares, cities, ms);
        else
            std::printf("%8d transfer failed\n", columns);
    }
    closeConnectionLink();
    return 0;
}
