#pragma once
// The whole-record update: one piece's record travels to the other machine,
// which overwrites its copy. Callers decide whether to send (game type,
// remote-action flag).

#include "model/pieces.h"

#include <cstdint>
#include <string>

// Message 34 with the record, then, unless the piece is a map square, 27
// with its mission.
void RemoteUpdatePropertiesP(int32_t piece);

namespace datain {
class Fields;
// The receiving side (network/remote_update_in.cpp): 34 overwrites the
// record, 27 the mission.
void receivePieceRecord(const Fields& f);
void receiveMission(const Fields& f);

// One 34 read field by field, every field within its width's range; the
// fields it does not carry are the receiver's own.
struct ReceivedRecord {
    int32_t index = 0;
    PieceInfo record;
    uint8_t ord = 0; // taken only for a piece that is no map square
    bool alive = false;
};
ReceivedRecord readPieceRecord(const Fields& f);
// Checks a record read from f against this side's world and stores it.
void takePieceRecord(const Fields& f, const ReceivedRecord& rec);
// The world transfer of a network start follows a row with the whole record
// of each of its squares whose value is too wide for the row: true for a
// square of a row already received, on the slave, before the cities (new
// game) or the pieces' records (a world from a file).
bool isStartSquareRecord(int32_t index);
// A cargo text: empty, or the carried flag "A" / "B" followed by five-digit
// indexes.
void checkCargoText(const Fields& f, const std::string& cry);
} // namespace datain
