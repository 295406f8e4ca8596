/*
 * Builds the step and kill messages as text: the two-digit code, then each piece or square number
 * zero-padded to five digits, then the end mark. Codes 21, 35 and 36 carry two such numbers and
 * code 43 carries three.
 */
#include "network/movement_messages.h"

#include "network/data_out.h"
#include "network/messages.h"

namespace {

std::string withPieces(const char* code, std::initializer_list<int32_t> pieces)
{
    std::string text = code;
    for (int32_t p : pieces)
        text += zeroPadded(p, 5);
    return text + kMessageEnd;
}

} // namespace

std::string unitMovedMessage(int32_t piece, int32_t square) { return withPieces("21", {piece, square}); }
std::string departureMessage(int32_t square, int32_t occupant) { return withPieces("35", {square, occupant}); }
std::string unitLostMessage(int32_t aircraft, int32_t target) { return withPieces("36", {aircraft, target}); }
std::string killUnitMessage(int32_t current, int32_t target, int32_t removed)
{
    return withPieces("43", {current, target, removed});
}
