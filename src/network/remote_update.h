#pragma once
// The whole-record update: one piece's record travels to the other machine,
// which overwrites its copy. Callers decide whether to send (game type,
// remote-action flag).

#include <cstdint>

// Message 34 with the record, then, unless the piece is a map square, 27
// with its mission.
void RemoteUpdatePropertiesP(int32_t piece);

namespace datain {
class Fields;
// The receiving side (network/remote_update_in.cpp): 34 overwrites the
// record, 27 the mission.
void receivePieceRecord(const Fields& f);
void receiveMission(const Fields& f);
} // namespace datain
