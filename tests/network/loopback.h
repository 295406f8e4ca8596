#pragma once
// What the loopback connection tests share: letting the sockets' events run
// until a condition holds, two links connected on loopback and what each
// received, and a mixed run of messages of every size.

#include "network/tcp_link.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Runs events until done() or, as a guard against a hang, a minute passed.
inline bool runEventsUntil(const std::function<bool()>& done)
{
    QDeadlineTimer guard(60000);
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The n-th of a run of mixed messages (without end marks): moves, records,
// chat lines, funds and world rows of up to 300 squares.
std::string mixedMessage(int n);

// One end of a loopback link: what it received, and its connection events.
struct LinkSide {
    std::vector<std::string> received;
    int connected = 0;
    int failed = 0;
    int lost = 0;
    // What this side does with a message once it has kept it.
    std::function<void(const std::string&)> handle;
    TcpLink link{{[this](int status, const std::string&) { status == 0 ? ++connected : ++failed; },
                  [this](const std::string& text) {
                      received.push_back(text);
                      if (handle)
                          handle(text);
                  },
                  [this] { ++lost; }}};
};

// A slave listening on a free loopback port and a master connected to it.
struct LinkPair {
    LinkSide slave;
    LinkSide master;
    LinkPair()
    {
        EXPECT_TRUE(slave.link.listen(0));
        master.link.connectTo("127.0.0.1", slave.link.listenPort());
        EXPECT_TRUE(runEventsUntil([this] { return slave.connected == 1 && master.connected == 1; }));
    }
};
