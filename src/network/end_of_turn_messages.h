#pragma once
// The receiving side of the end of a turn and of the game's end: a piece the
// sweep removed (50), an engineer's build (29), the surrender notice (48) and
// its acknowledgement (49).

#include "network/message_fields.h"

#include <cstdint>
#include <string>

namespace datain {
void receivePieceDied(const Fields& f);
void receiveBuild(const Fields& f);
void receiveSurrenderNotice(const Fields& f);
void receiveSurrenderAcknowledged(const Fields& f);
} // namespace datain
