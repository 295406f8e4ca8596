#pragma once
// The messages of a unit's step and of the kill pick: each text is the
// two-digit code, five-digit fields and the end mark. The weapons' messages
// of a step (37, 38, 39, 41, 42) live with their weapons.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// "21": piece(5) the square it stands on now(5).
std::string unitMovedMessage(int32_t piece, int32_t square);
// "35": the square left(5) its top piece before the step(5).
std::string departureMessage(int32_t square, int32_t occupant);
// "36": the aircraft out of fuel(5) the target of its step(5).
std::string unitLostMessage(int32_t aircraft, int32_t target);
// "43": current unit(5) target piece(5) the piece removed(5).
std::string killUnitMessage(int32_t current, int32_t target, int32_t removed);

// The receiving side (network/movement_messages_in.cpp).
void receiveDeparture(const datain::Fields& f);
void receiveUnitLost(const datain::Fields& f);
void receiveKillUnit(const datain::Fields& f);
