#pragma once
// What the two-process game tests share: a free port for the slave, and one
// run of two network_player programs on loopback, the slave started first
// and the master once the slave listens (or the test itself as the master).
// A run that does not end in time says which side stalled and at what step,
// rather than hang.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

std::string readFile(const QString& path);

// A free loopback port below the system's ephemeral range, where no
// connection another test opens takes it from the slave, and which the
// connection dialog's 16-bit number holds.
uint16_t freePlayerPort();

// Plays both sides with common arguments (PORT COLUMNS SEED DUMP_DIR DAYS
// ...), the master with masterWords after them. Each side keeps its program
// folder in <homes>/<role>-home and its output in <dump>/<role>-output.txt.
// Empty when both ended with 0 in time; otherwise what went wrong, with
// where each side stood.
std::string playBothSides(const QString& homes, const QStringList& common, const QStringList& masterWords = {});

// Plays the slave alone, with the common arguments, against a master this
// test program is itself: master() runs once the slave listens and returns
// what went wrong, or empty. Empty when the slave then ended with 0 in time.
std::string playSlaveAgainst(const QString& homes, const QStringList& common,
                             const std::function<std::string()>& master);
