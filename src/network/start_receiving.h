#pragma once
// What the receivers of a network start share: each start message is taken
// only in its phase (and some only once), a refusal of what the world is made
// of ends the start, and the slave's progress lines go to its info bar.

#include "network/message_fields.h"
#include "network/new_game_messages.h"
#include "network/new_game_state.h"

#include <initializer_list>
#include <string>

namespace datain {

bool inStartPhase(std::initializer_list<StartPhase> phases);

// Refuses a start message outside its phases, and a second one of a code
// taken once.
void requirePhase(const Fields& f, int code, std::initializer_list<StartPhase> phases, bool once);

// A refusal of what the world is made of ends the start; a message that
// only came at the wrong time is dropped.
template <typename Check>
void orFailStart(Check check)
{
    try {
        check();
    } catch (const BadMessage& e) {
        failNetworkStart(e.what());
        throw;
    }
}

// Progress texts of the slave's info bar: the screen keeps up with them at
// most every 50 ms, and the last of a series always shows.
void showStartProgress(const std::string& text, bool last);

} // namespace datain
