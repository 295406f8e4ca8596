#pragma once
// The messages of the end of a turn and of the game's end that the other
// machine replays: a piece the sweep removed (50), an engineer's build (29),
// the surrender notice (48) and its acknowledgement (49).

#include "network/message_fields.h"

#include <cstdint>
#include <string>

// "50": index(5).
std::string pieceDiedMessage(int32_t index);
// "29": index(5) choice(2), then the structure's name ("" for terrain).
std::string buildMessage(int32_t index, uint8_t choice, const std::string& name);
// "49": no fields.
std::string surrenderAcknowledgedMessage();

namespace datain {
void receivePieceDied(const Fields& f);
void receiveBuild(const Fields& f);
void receiveSurrenderNotice(const Fields& f);
void receiveSurrenderAcknowledged(const Fields& f);
} // namespace datain
