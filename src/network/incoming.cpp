#include "network/incoming.h"

#include "network/connection.h"
#include "network/data_in.h"
#include "network/tcp_link.h"
#include "platform/once_idle.h"
#include "turns/player_action.h"

#include <algorithm>
#include <deque>

namespace {

std::deque<std::string> gWaiting;
// The memory the waiting messages hold, each counted with its string.
size_t gWaitingBytes = 0;
bool gReplaying = false;
bool gLookAgainArmed = false;

bool runsAtOnce(const std::string& text)
{
    return text.starts_with("10") || text.starts_with("44") || text.starts_with("45") || text.starts_with("53");
}

bool isSurrender(const std::string& text) { return text.starts_with("48"); }

// A surrender ends the game, and the game's work under way lets events in
// at every pause: taken there, that work would go on over a finished game.
// It waits as this side's own surrender does.
bool waitsForTheAction(const std::string& text) { return isSurrender(text) && isActionUnderWay(); }

void replayWaiting();

void replayOnceIdle()
{
    if (gLookAgainArmed)
        return;
    gLookAgainArmed = true;
    runOnceIdle([] { return !gWaiting.empty() && waitsForTheAction(gWaiting.front()); },
                [] {
                    gLookAgainArmed = false;
                    replayWaiting();
                });
}

void takeNext()
{
    const std::string next = std::move(gWaiting.front());
    gWaiting.pop_front();
    gWaitingBytes -= sizeof(std::string) + next.size();
    DataInP(next);
}

void replayWaiting()
{
    if (gReplaying) {
        // The replay of the other side's end of turn runs this side's turn
        // up to its question, and waits there for the player: its work has
        // ended up to there, and a surrender that came meanwhile is taken
        // there, once no work of the question's own is under way.
        if (gWaiting.empty() || !isSurrender(gWaiting.front()) || !isAtTurnQuestion())
            return;
        if (isActionUnderWay())
            replayOnceIdle();
        else
            takeNext();
        return;
    }
    gReplaying = true;
    while (!gWaiting.empty()) {
        // What came after a held surrender waits behind it, in order.
        if (waitsForTheAction(gWaiting.front())) {
            replayOnceIdle();
            break;
        }
        takeNext();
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
