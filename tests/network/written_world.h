#pragma once
// The world a network_player program writes (<role>-<turn>.txt,
// <role>-resumed.txt) read back: the live pieces' lines, squares left out.

#include <string>
#include <vector>

// A piece's line of a written world: index, then the record's fields in
// the player program's order.
struct Record {
    int index = 0, cat = 0, typ = 0, loc = 0, own = 0, bat = 0, ord = 0;
    std::string cry;
};

std::vector<Record> liveRecords(const std::string& world);
