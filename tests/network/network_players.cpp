#include "network/network_players.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>

namespace {

// Far above a run's few seconds (tens under a loaded machine), and twice
// over still inside the test runner's limit: a stalled run is reported by
// the test, not killed by the runner.
constexpr int kRunLimitMs = 120000;

class Side {
public:
    Side(const char* role, const QString& homes, const QString& dump) : role_(role), dump_(dump)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TORVANE_HOME", homes + "/" + role_ + "-home");
        process_.setProcessEnvironment(env);
        // Into a file, not a pipe: a side whose pipe is not read while the
        // test waits on the other never blocks on its output.
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardOutputFile(path("output.txt"));
    }
    ~Side()
    {
        process_.kill();
        process_.waitForFinished();
    }

    void start(const QStringList& arguments) { process_.start(NETWORK_PLAYER, QStringList{role_} + arguments); }
    // Waits a little for the end; true once ended.
    bool ended(int ms)
    {
        return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms) ||
               process_.state() == QProcess::NotRunning;
    }
    bool endedWell() const
    {
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0 &&
               process_.error() != QProcess::FailedToStart;
    }

    // How the side ended or where it stands, with what it printed and logged.
    std::string report()
    {
        std::string text = role_.toStdString() + ": ";
        if (process_.error() == QProcess::FailedToStart)
            text += "did not start";
        else if (process_.state() != QProcess::NotRunning)
            text += "still running";
        else if (process_.exitStatus() == QProcess::CrashExit)
            text += "crashed";
        else
            text += "ended with " + std::to_string(process_.exitCode());
        const auto shown = [](const QString& file) {
            return QString::fromStdString(readFile(file)).trimmed().toStdString();
        };
        text += "; step: " + shown(path("step.txt"));
        text += "\n  output: " + shown(path("output.txt"));
        text += "\n  error log: " + shown(home() + "/TvErrorLog.txt") + "\n";
        return text;
    }

private:
    QString path(const QString& what) const { return dump_ + "/" + role_ + "-" + what; }
    QString home() const { return process_.processEnvironment().value("TORVANE_HOME"); }

    QString role_;
    QString dump_;
    QProcess process_;
};

} // namespace

std::string readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

uint16_t freePlayerPort()
{
    for (uint16_t port = static_cast<uint16_t>(20000 + QCoreApplication::applicationPid() % 10000); port < 32767;
         ++port) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::Any, port))
            return port;
    }
    return 0;
}

namespace {

// Starts the slave and waits until it listens; false when it never did.
bool startListeningSlave(Side& slave, const QStringList& common, const QElapsedTimer& clock)
{
    slave.start(common);
    while (!QFile::exists(common.at(3) + "/slave-listening"))
        if (slave.ended(20) || clock.hasExpired(kRunLimitMs))
            return false;
    return true;
}

} // namespace

std::string playSlaveAgainst(const QString& homes, const QStringList& common,
                             const std::function<std::string()>& master)
{
    Side slave("slave", homes, common.at(3));
    QElapsedTimer clock;
    clock.start();
    const auto failed = [&](const std::string& what) {
        return what + " after " + std::to_string(clock.elapsed() / 1000) + " s\n" + slave.report();
    };
    if (!startListeningSlave(slave, common, clock))
        return failed("the slave never listened");
    const std::string masterFailure = master();
    if (!masterFailure.empty())
        return failed("the master: " + masterFailure);
    while (!slave.ended(50))
        if (clock.hasExpired(kRunLimitMs))
            return failed("the slave had not ended");
    return slave.endedWell() ? std::string() : failed("the slave ended badly");
}

std::string playBothSides(const QString& homes, const QStringList& common, const QStringList& masterWords)
{
    const QString dump = common.at(3);
    Side slave("slave", homes, dump);
    Side master("master", homes, dump);
    QElapsedTimer clock;
    clock.start();
    const auto failed = [&](const std::string& what) {
        return what + " after " + std::to_string(clock.elapsed() / 1000) + " s\n" + slave.report() +
               master.report();
    };
    if (!startListeningSlave(slave, common, clock))
        return failed("the slave never listened");
    master.start(common + masterWords);
    // Each side is waited on in turn, briefly: either may stall the other,
    // and one that ends badly ends the run.
    for (;;) {
        const bool masterEnded = master.ended(50);
        const bool slaveEnded = slave.ended(50);
        if ((masterEnded && !master.endedWell()) || (slaveEnded && !slave.endedWell()))
            return failed("a side ended badly");
        if (masterEnded && slaveEnded)
            return {};
        if (clock.hasExpired(kRunLimitMs))
            return failed("the two sides had not both ended");
    }
}
