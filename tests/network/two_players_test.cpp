// Two copies of the game on loopback, each a headless player of one side:
// the slave rebuilds the master's world, both reach Green's first turn, and
// after every turn of three days (purchases, a sentry order, ends of turn)
// both hold the same world, funds and statistics.

#include "network/loopback.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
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
}

} // namespace
