// The game's memory under a peer that floods it. This program is the peer;
// for each run it starts itself again as the game (a network game's slave
// in play, on loopback, the master to move) and floods it with N frames:
// connection tests whose answers it never reads, bad frames sent as fast as
// the game lets it while it reads whatever comes back, index answers no
// query asked for, or one unit's image again and again. The game measures
// itself, so the peer's own memory is not counted. Prints one line per run:
// the flood, N, the frames sent before the game dropped the link, the
// game's memory at rest and at its peak, its error log's lines and bytes,
// and, for the reading peer, the milliseconds to the answer of one more
// connection test, counted from when the peer's system took the flood's
// last frame and from when the whole flood had reached the game's system.

#include "network/connection.h"
#include "network/data_out.h"
#include "network/tcp_link.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "support/bench_network.h"
#include "support/bench_world.h"
#include "turns/turn_state.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A line of /proc/self/status in kilobytes, such as VmHWM (the peak).
long statusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":"))
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

struct LogSize {
    long lines = 0, bytes = 0;
};

LogSize errorLogSize()
{
    std::ifstream log(errorLogPath(), std::ios::binary);
    LogSize size;
    for (std::string line; std::getline(log, line);) {
        ++size.lines;
        size.bytes += static_cast<long>(line.size()) + 1;
    }
    return size;
}

// The game's side: a slave listening on a free loopback port, in play on a
// 30 x 30 map without cities once the peer has connected, until the peer is
// gone. Prints its port once it listens, then its memory at rest and at its
// peak and its log's lines and bytes.
int game(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    setPauseScale(0);
    bool ended = false;
    setProgramEnd([&ended] { ended = true; });
    ClosingPrompts noBoxes;
    setPrompts(&noBoxes);
    buildBenchTerrain(30, 1, 30 * 30 + 1);
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = 1;
    gbolIsGameStarted = true;
    gintListenPort = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (!connectionLink() || !connectionLink()->isListening())
            return;
        poll.stop();
        std::printf("%d\n", int{connectionLink()->listenPort()});
        std::fflush(stdout);
    });
    poll.start(1);
    if (!SocketSetUpSlaveP())
        return 1;
    const long rest = statusKilobytes("VmRSS");
    while (!ended)
        PauseP(0.001f);
    const LogSize log = errorLogSize();
    std::printf("%ld %ld %ld %ld\n", rest, statusKilobytes("VmHWM"), log.lines, log.bytes);
    std::fflush(stdout);
    closeConnectionLink();
    return 0;
}

struct Flood {
    const char* name;
    // The frames sent in turn, end marks included.
    std::vector<std::string> frames;
    // Whether the peer reads what the game sends.
    bool reads;
    // The runs' frame counts.
    std::vector<long> counts;
};

const std::string kTest = "531" + std::string(kMessageEnd);
const std::string kAnswer = "532" + std::string(kMessageEnd);

// Milliseconds from the flood's last frame to the answer of the connection
// test sent after it: from when the peer's system took the last frame, and
// from when the whole flood had reached the game's system.
struct Answer {
    double afterSent = 0, afterArrived = 0;
};

struct Run {
    long sent = 0;
    std::optional<Answer> answer;
    long restKb = 0, peakKb = 0, logLines = 0, logBytes = 0;
};

// Sends the flood's first n frames through fd in blocks; the count the
// game took before it dropped the link.
long sendFlood(int fd, const Flood& flood, long n)
{
    constexpr size_t kBlock = 64 * 1024;
    long sent = 0;
    std::string block;
    while (sent < n) {
        block.clear();
        long inBlock = 0;
        while (sent + inBlock < n && block.size() < kBlock)
            block += flood.frames[static_cast<size_t>(sent + inBlock++) % flood.frames.size()];
        for (size_t at = 0; at < block.size();) {
            const ssize_t put = ::send(fd, block.data() + at, block.size() - at, MSG_NOSIGNAL);
            if (put <= 0)
                return sent;
            at += static_cast<size_t>(put);
        }
        sent += inBlock;
    }
    return sent;
}

std::optional<Run> floodTheGame(const Flood& flood, long n)
{
    QProcess gameProcess;
    gameProcess.start(QCoreApplication::applicationFilePath(), {"--game"});
    if (!gameProcess.waitForReadyRead(60000))
        return std::nullopt;
    const int port = gameProcess.readLine().trimmed().toInt();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;
    Run run;
    std::atomic<bool> answered = false;
    std::atomic<Clock::rep> answeredAt = 0;
    std::thread reader;
    if (flood.reads)
        reader = std::thread([&] {
            std::string seen;
            char buffer[64 * 1024];
            for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
                seen.append(buffer, static_cast<size_t>(got));
                if (!answered && seen.find(kAnswer) != std::string::npos) {
                    answeredAt = Clock::now().time_since_epoch().count();
                    answered = true;
                }
                // Only an answer's length is kept to search across reads.
                if (seen.size() > kAnswer.size())
                    seen.erase(0, seen.size() - kAnswer.size());
            }
        });
    run.sent = sendFlood(fd, flood, n);
    const Clock::time_point sent = Clock::now();
    if (flood.reads && run.sent == n) {
        // The peer's own system may still hold megabytes of the flood: it
        // has arrived once nothing waits unsent or unacknowledged there.
        for (int waiting = 1; waiting > 0 && millisecondsSince(sent) < 120000;)
            if (::ioctl(fd, SIOCOUTQ, &waiting) != 0)
                waiting = 0;
            else if (waiting > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Clock::time_point arrived = Clock::now();
        if (::send(fd, kTest.data(), kTest.size(), MSG_NOSIGNAL) > 0) {
            while (!answered && millisecondsSince(sent) < 120000)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (answered) {
                const Clock::time_point answer(Clock::duration(answeredAt.load()));
                run.answer = Answer{std::chrono::duration<double, std::milli>(answer - sent).count(),
                                    std::chrono::duration<double, std::milli>(answer - arrived).count()};
            }
        }
    }
    ::shutdown(fd, SHUT_WR);
    const bool finished = gameProcess.waitForFinished(120000);
    if (reader.joinable())
        reader.join();
    ::close(fd);
    if (!finished)
        return std::nullopt;
    const QByteArray line = gameProcess.readAllStandardOutput();
    if (std::sscanf(line.constData(), "%ld %ld %ld %ld", &run.restKb, &run.peakKb, &run.logLines,
                    &run.logBytes) != 4)
        return std::nullopt;
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::string(argv[1]) == "--game")
        return game(argc, argv);
    QCoreApplication app(argc, argv);
    const std::vector<long> growing = {1'000'000L, 4'000'000L, 16'000'000L};
    const Flood floods[] = {
        {"unread tests", {kTest}, false, growing},
        // A code not handled, a move without its fields, an index answer out of range.
        {"bad frames", {"13" + std::string(kMessageEnd), "21" + std::string(kMessageEnd),
                        "459" + std::string(kMessageEnd)}, true, growing},
        {"unasked 45s", {"452" + std::string(kMessageEnd)}, false, {1'000'000L}},
        // An Infantry of the master's in the first unit slot.
        {"repeated 19s", {"19" "01" "0064" "0064" "00901" "1" + std::string(kMessageEnd)}, false, {200'000L}},
    };
    std::printf("%-13s %9s %9s %8s %8s %9s %10s %21s\n", "flood", "frames", "sent", "rest MB", "peak MB",
                "log lines", "log bytes", "answer ms sent/came");
    for (const Flood& flood : floods)
        for (long n : flood.counts) {
            const std::optional<Run> run = floodTheGame(flood, n);
            if (!run) {
                std::printf("%-13s %9ld failed\n", flood.name, n);
                continue;
            }
            char answer[32] = "-";
            if (run->answer)
                std::snprintf(answer, sizeof answer, "%.0f / %.0f", run->answer->afterSent,
                              run->answer->afterArrived);
            std::printf("%-13s %9ld %9ld %8.1f %8.1f %9ld %10ld %21s\n", flood.name, n, run->sent,
                        run->restKb / 1024.0, run->peakKb / 1024.0, run->logLines, run->logBytes, answer);
            std::fflush(stdout);
        }
    return 0;
}
