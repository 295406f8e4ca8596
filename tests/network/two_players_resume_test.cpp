// Two copies of the game on loopback, played, saved, quit and started
// again: the master resumes its saved game, the slave starts as ever and
// takes the world from it, and both hold the same world and values at the
// start and after every turn played on, whichever side was to move.

#include "network/loopback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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

// A free port the connection dialog takes: it holds a 16-bit number.
uint16_t freePort()
{
    for (uint16_t port = static_cast<uint16_t>(20000 + QCoreApplication::applicationPid() % 10000); port < 32767;
         ++port) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}

// The text up to the line that starts with marker (all of it without one).
std::string before(const std::string& text, const std::string& marker)
{
    const size_t at = text.find("\n" + marker);
    return at == std::string::npos ? text : text.substr(0, at + 1);
}

// Each machine keeps its own program folder (its register, its saves) from
// one run to the next.
class Machines {
public:
    explicit Machines(const QTemporaryDir& root) : root_(root.path()) {}

    // One run of both players in dump; false when either did not end well.
    bool play(const QString& dump, const QString& days, const QStringList& masterWords)
    {
        const QStringList common = {QString::number(freePort()), "30", "3", dump, days, "0"};
        QProcess slave;
        QProcess master;
        slave.setProcessEnvironment(home("slave"));
        master.setProcessEnvironment(home("master"));
        slave.start(NETWORK_PLAYER, QStringList{"slave"} + common);
        if (!runEventsUntil([&] { return QFile::exists(dump + "/slave-listening"); }))
            return false;
        master.start(NETWORK_PLAYER, QStringList{"master"} + common + masterWords);
        return master.waitForFinished(120000) && slave.waitForFinished(120000) && master.exitCode() == 0 &&
               slave.exitCode() == 0;
    }

private:
    QProcessEnvironment home(const QString& role) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TORVANE_HOME", root_ + "/" + role + "-home");
        return env;
    }
    QString root_;
};

struct SavedOn {
    const char* what;
    const char* saveWord;
    const char* dayAndTurn;
};

} // namespace

TEST(TwoPlayersResume, BothMachinesGoOnWithTheSavedWorldAfterBothQuit)
{
    const SavedOn cases[] = {
        {"saved on Green's turn of day 4", "save", "day 4 turn 1"},
        {"saved on Red's turn of day 3", "save-red", "day 3 turn 2"},
    };
    for (const SavedOn& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        Machines machines(root);
        const QString first = root.path() + "/first";
        const QString again = root.path() + "/again";
        ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(again));
        ASSERT_TRUE(machines.play(first, "3", {c.saveWord}));
        ASSERT_TRUE(QFile::copy(first + "/resume.tvg", again + "/resume.tvg"));
        ASSERT_TRUE(machines.play(again, "1", {"resume"}));

        const std::string master = readFile(again + "/master-resumed.txt");
        const std::string slave = readFile(again + "/slave-resumed.txt");
        ASSERT_FALSE(master.empty());
        EXPECT_TRUE(master == slave) << "the slave holds what the master resumed";
        EXPECT_NE(master.find(c.dayAndTurn), std::string::npos);
        EXPECT_NE(master.find("names Anna|Bob"), std::string::npos);
        // The master resumed what it saved.
        const std::string saved = readFile(first + "/master-saved.txt");
        ASSERT_FALSE(saved.empty());
        EXPECT_TRUE(before(master, "day ") == saved) << "the saved world came back";
        const std::string slaveId = readFile(again + "/slave-resumed.txt.id");
        EXPECT_EQ(slaveId, readFile(again + "/master-resumed.txt.id")) << "the slave plays under its saved id";
        EXPECT_NE(slaveId, "0\n");
        for (int turn = 1; turn <= 2; ++turn) {
            const std::string here = readFile(again + "/master-" + QString::number(turn) + ".txt");
            ASSERT_FALSE(here.empty()) << "turn " << turn << " played on";
            EXPECT_TRUE(here == readFile(again + "/slave-" + QString::number(turn) + ".txt"))
                << "the two worlds differ after turn " << turn;
        }
    }
}
