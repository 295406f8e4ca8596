// Two copies of the game on loopback, each a headless player of one side:
// the slave rebuilds the master's world, both reach Green's first turn, and
// after every turn of three days (purchases, a sentry order, an engineer's
// build, ends of turn) both hold the same world, funds and statistics.

#include "network/loopback.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// The owners of the Air Bases in a written world, in piece order.
std::string airBaseOwners(const std::string& world)
{
    std::istringstream lines(world);
    std::string owners;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int index = 0, cat = 0, typ = 0, loc = 0, own = 0;
        if (fields >> index >> cat >> typ >> loc >> own && typ == 24)
            owners += std::to_string(own);
    }
    return owners;
}

uint16_t freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST(TwoPlayers, BothMachinesHoldTheSameWorldAfterEveryTurnOfThreeDays)
{
    QTemporaryDir dump;
    const QString port = QString::number(freePort());
    const QStringList common = {port, "30", "5", dump.path(), "3"};
    QProcess slave;
    QProcess master;
    slave.start(NETWORK_PLAYER, QStringList{"slave"} + common);
    ASSERT_TRUE(runEventsUntil([&] { return QFile::exists(dump.path() + "/slave-listening"); }));
    master.start(NETWORK_PLAYER, QStringList{"master"} + common);
    ASSERT_TRUE(master.waitForFinished(120000));
    ASSERT_TRUE(slave.waitForFinished(120000));
    EXPECT_EQ(master.exitCode(), 0);
    EXPECT_EQ(slave.exitCode(), 0);

    EXPECT_EQ(readFile(dump.path() + "/slave-start.txt"),
              "Connection process complete! Its now the master player's turn.\nSave Game disabled\nAutoSave disabled\n");
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const std::string there = readFile(dump.path() + "/slave-" + QString::number(turn) + ".txt");
        const std::string here = readFile(dump.path() + "/master-" + QString::number(turn) + ".txt");
        ASSERT_FALSE(here.empty());
        EXPECT_TRUE(here == there) << "the two worlds differ after turn " << turn;
    }
    const std::string last = readFile(dump.path() + "/master-6.txt");
    EXPECT_NE(last.find("stats 1 2 0 0 2 0 0"), std::string::npos) << "two Infantry bought on each side";
    EXPECT_NE(last.find("stats 2 1 0 0 1 0 0"), std::string::npos) << "an Engineer bought on each side";
    EXPECT_EQ(airBaseOwners(last), "12") << "each side's Engineer built an Air Base";
}

} // namespace
