/*
 * Runs a network-start benchmark with this program as the slave and a copy of itself as the master
 * over loopback. runNetworkBench either hands a "--master" run to the caller's master function or
 * repeats starts as the slave. For each start, runSlaveAgainstMaster listens, launches the master
 * once the port is known, waits for the game to start and then for the master to exit, and returns
 * what the master printed. runEventsUntil is the shared wait, letting events run until a flag is
 * set.
 */
#include "support/bench_network.h"

#include "network/connection.h"
#include "network/new_game_roads.h"
#include "network/new_game_state.h"
#include "network/tcp_link.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "support/bench_world.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

void runEventsUntil(const bool& flag)
{
    // The failed check stops the wait when a start breaks, which would otherwise leave the flag
    // unset forever; each PauseP lets queued events run.
    while (!flag && !gStartHandshake.failed)
        PauseP(0.001f);
}

std::string runSlaveAgainstMaster(const QStringList& masterArguments)
{
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbolIsGameStarted = false;
    gintListenPort = 0;
    // Drops any link left by the previous start, so each start listens again from scratch.
    closeConnectionLink();
    beginStartHandshake(StartPhase::SlaveListening);
    // The master is started once the listener has its port.
    QProcess masterProcess;
    bool launched = false;
    auto startMaster = [&] {
        // The timer calls this every millisecond, so the guard makes the launch happen once, and
        // only after a listener exists and has a port to pass on.
        if (launched || !connectionLink() || !connectionLink()->isListening())
            return;
        launched = true;
        masterProcess.start(QCoreApplication::applicationFilePath(),
                            QStringList(masterArguments) << QString::number(connectionLink()->listenPort()));
    };
    // A master that cannot be launched ends the bench with status 1 instead of leaving the slave
    // waiting.
    QObject::connect(&masterProcess, &QProcess::errorOccurred, [] { std::exit(1); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, startMaster);
    poll.start(1);
    // The poll timer fires while this runs, which is how the master gets started during the
    // slave's listening.
    NewGame2PlayerNetSlaveP();
    poll.stop();
    // The rest of the slave's start runs in the receiver.
    runEventsUntil(gbolIsGameStarted);
    // The slave's 52 leaves with the events that run here.
    const auto started = std::chrono::steady_clock::now();
    // Waits at most 120000 ms for the master to exit. If it is still running, whatever it printed
    // so far is returned, possibly nothing, and that start is then dropped by the sscanf check.
    while (masterProcess.state() != QProcess::NotRunning && millisecondsSince(started) < 120000)
        PauseP(0.001f);
    return masterProcess.readAllStandardOutput().toStdString();
}

int runNetworkBench(int argc, char* argv[], int (*master)(int16_t columns, int port), const char* counted,
                    void (*beforeEachStart)())
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    setPauseScale(0);
    // A failed or ended start stops this program's side, not the bench.
    setProgramEnd([] {});
    ClosingPrompts noBoxes;
    setPrompts(&noBoxes);
    // The master's copy sees exactly four arguments: "--master", the columns, and the port
    // appended by startMaster.
    if (argc == 4 && std::string(argv[1]) == "--master")
        return master(static_cast<int16_t>(std::atoi(argv[2])), std::atoi(argv[3]));

    struct Start {
        int count = 0, squares = 0;
        double ms = 0;
    };
    auto start = [&](int16_t columns) -> std::optional<Start> {
        beforeEachStart();
        const std::string line = runSlaveAgainstMaster({"--master", QString::number(columns)});
        Start s;
        // A line without all three numbers, such as an empty output, makes the start count as
        // failed rather than time it.
        if (std::sscanf(line.c_str(), "%d %d %lf", &s.count, &s.squares, &s.ms) != 3)
            return std::nullopt;
        return s;
    };
    // The first start of this program also reads the sprite sheet and makes
    // the windows that later starts find ready: it is not counted.
    start(30);
    constexpr int kRuns = 5;
    std::printf("%8s %8s %7s %10s %10s\n", "columns", "squares", counted, "best ms", "median ms");
    for (int16_t columns : {30, 100, 300}) {
        Timings times;
        // Keeps the count and squares of the last successful start, which are printed beside the
        // timings.
        Start last;
        for (int run = 0; run < kRuns; ++run)
            if (const std::optional<Start> s = start(columns)) {
                times.add(s->ms);
                last = *s;
            }
        // Checked first, since best and median need at least one time; this happens when all five
        // starts failed.
        if (times.empty())
            std::printf("%8d transfer failed\n", columns);
        else
            std::printf("%8d %8d %7d %10.1f %10.1f\n", columns, last.squares, last.count, times.best(),
                        times.median());
    }
    closeConnectionLink();
    return 0;
}
