/*
 * Parses a written world line by line into Records, keeping only lines whose fields all read, up
 * to the cry text, and whose alive field is 1, so non-piece lines drop out.
 */
#include "network/written_world.h"

#include <sstream>

std::vector<Record> liveRecords(const std::string& world)
{
    std::istringstream lines(world);
    std::vector<Record> records;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Record r;
        int str = 0, spd = 0, fue = 0, val = 0, des = 0, pat = 0, hnt = 0, alv = 0, age = 0, ocT = 0, ocI = 0;
        if (fields >> r.index >> r.cat >> r.typ >> r.loc >> r.own >> str >> spd >> fue >> val >> des >> pat >> hnt >>
                alv >> age >> r.bat >> ocT >> ocI >> r.cry && alv == 1) {
            // The order field is optional at the end of a line; without it ord keeps its default
            // 0.
            fields >> r.ord;
            records.push_back(r);
        }
    }
    return records;
}
