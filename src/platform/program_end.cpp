#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
std::function<void()> gInstead;
std::function<void()> gFirst;
} // namespace

void endProgram()
{
    if (gFirst)
        gFirst();
    if (gInstead) {
        gInstead();
        return;
    }
    // No destructors run: the windows, timers and sound devices would
    // otherwise still be handling events while they are torn down.
    std::fflush(nullptr);
    std::_Exit(0);
}

void setProgramEnd(std::function<void()> instead) { gInstead = std::move(instead); }

void setBeforeProgramEnd(std::function<void()> first) { gFirst = std::move(first); }
