#pragma once
// What the loopback connection tests share: letting the sockets' events run
// until a condition holds, the texts one side received, and a mixed run of
// messages of every size.

#include <QCoreApplication>
#include <QDeadlineTimer>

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
