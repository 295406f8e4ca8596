#pragma once
// What the network benchmarks share: this program as the slave of a network
// start, with a copy of itself started as the master over loopback.

#include "platform/prompts.h"

#include <QStringList>

#include <cstdint>
#include <string>

// Events run until flag is set or the start has failed.
void runEventsUntil(const bool& flag);

// The boxes of an ended start close at once.
class ClosingPrompts final : public Prompts {
public:
    int messageBox(const std::string&, int, const std::string&) override { return Mb::Ok; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog&) override { return 0; }
};

// This program as a new-game slave listening on a free loopback port; once
// it listens, a copy of it starts with masterArguments and the port last.
// Returns what the master printed once it has ended.
std::string runSlaveAgainstMaster(const QStringList& masterArguments);

// A network benchmark's whole program. Started with "--master COLUMNS PORT"
// it is the master's side and returns what master returns; master prints
// one line: the count named by `counted`, the squares, the milliseconds.
// Otherwise it is the slave of one uncounted start, then of five starts per
// map size, each prepared by beforeEachStart, and prints a line per size
// with the best and the median milliseconds.
int runNetworkBench(int argc, char* argv[], int (*master)(int16_t columns, int port), const char* counted,
                    void (*beforeEachStart)());
