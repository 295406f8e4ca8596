#pragma once
// The two machines of a fake link hold the same records: every piece, and
// every square but its two views of the map, which each machine keeps as
// its own.

#include "two_machines.h"

// Expects the records of this machine (the globals) and of there alike; a
// record that differs names its fields on both.
void expectSameRecords(const Machine& there);
