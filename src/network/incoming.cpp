#include "network/incoming.h"

#include "network/connection.h"
#include "network/data_in.h"
#include "network/tcp_link.h"
#include "turns/surrender.h"

#include <QTimer>

#include <algorithm>
#include <deque>

namespace {

std::deque<std::string> gWaiting;
// The memory the waiting messages hold, each counted with its string.
size_t gWaitingBytes = 0;
bool gReplaying = false;
bool gLookAgainArmed = false;

// The end of this side's action sends no event of its own: a held surrender
// looks again this often.
constexpr int kLookAgainMs = 50;

bool runsAtOnce(const std::string& text)
{
    return text.starts_with("10") || text.starts_with("44") || text.starts_with("45") || text.starts_with("53");
}

bool isSurrender(const std::string& text) { return text.starts_with("48"); }

// A surrender ends the game, and this side's move, attack, purchase or
// removal, and every action of its player that pauses in the middle, lets
// events in at every pause: taken there, the action would go on over a
// finished game. It waits as this side's own surrender does.
bool waitsForOwnAction(const std::string& text) { return isSurrender(text) && surrenderWaitsForOwnAction(); }

void replayWaiting();

void lookAgainLater()
{
    if (gLookAgainArmed)
        return;
    gLookAgainArmed = true;
    QTimer::singleShot(kLookAgainMs, [] {
        gLookAgainArmed = false;
        replayWaiting();
    });
}

void replayWaiting()
{
    if (gReplaying)
        return;
    gReplaying = true;
    while (!gWaiting.empty()) {
        // What came after a held surrender waits behind it, in order.
        if (waitsForOwnAction(gWaiting.front())) {
            lookAgainLater();
            break;
        }
        const std::string next = std::move(gWaiting.front());
        gWaiting.pop_front();
        gWaitingBytes -= sizeof(std::string) + next.size();
        DataInP(next);
    }
    gReplaying = false;
}

} // namespace

void receiveMessageP(const std::string& text)
{
    if (runsAtOnce(text)) {
        DataInP(text);
        return;
    }
    gWaiting.push_back(text);
    gWaitingBytes += sizeof(std::string) + text.size();
    // A window of a replay may stay open as long as the player likes, and
    // the other machine may send without end meanwhile.
    if (gWaitingBytes > TcpLink::kMostWaiting) {
        gWaiting.clear();
        gWaitingBytes = 0;
        if (TcpLink* link = connectionLink())
            link->dropPeer("The other machine's messages waiting to be taken hold more than " +
                               std::to_string(TcpLink::kMostWaiting) + " bytes; connection dropped",
                           "DataInP");
        return;
    }
    replayWaiting();
}

bool otherSideSurrenderWaits() { return std::any_of(gWaiting.begin(), gWaiting.end(), isSurrender); }
