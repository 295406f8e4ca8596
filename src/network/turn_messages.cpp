/*
 * Builds the outgoing text of each turn message: a two-digit code, each number zero-padded to five
 * digits, then the end mark, in the fixed positions the receiving side reads.
 */
#include "network/turn_messages.h"

#include "network/data_out.h"
#include "network/messages.h"

namespace {

std::string withPiece(const char* code, int32_t piece) { return code + zeroPadded(piece, 5) + kMessageEnd; }

} // namespace

std::string endTurnMessage() { return std::string("22") + kMessageEnd; }

// The sentry key is always 83, the only key the receiver accepts.
std::string sentryOrderMessage(int32_t piece) { return "24" + zeroPadded(piece, 5) + "83" + kMessageEnd; }

std::string currentUnitMessage(int32_t piece, int32_t walkIndex)
{
    return "25" + zeroPadded(piece, 5) + zeroPadded(walkIndex, 5) + kMessageEnd;
}

std::string activateUnitMessage(int32_t piece) { return withPiece("28", piece); }
std::string waitOrderMessage(int32_t piece) { return withPiece("40", piece); }
std::string visibilityCheckMessage(int32_t piece) { return withPiece("46", piece); }
