#include "support/bench_network.h"

#include "network/connection.h"
#include "network/new_game_roads.h"
#include "network/new_game_state.h"
#include "network/tcp_link.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "support/bench_world.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <cstdlib>

void runEventsUntil(const bool& flag)
{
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
                            QStringList(masterArguments) << QString::number(connectionLink()->listenPort()));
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
    return masterProcess.readAllStandardOutput().toStdString();
}
