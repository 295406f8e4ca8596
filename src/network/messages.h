#pragma once
// Builders of the messages the piece, money, statistics, cargo and buying
// code sends. Each text is the two-digit code, fixed-position fields and the
// end mark; numbers are zero-padded to their field's width unless noted.

#include <cstdint>
#include <string>

struct PieceInfo;

// Zero-padded decimal of at least width digits; a negative number keeps its
// sign in front of the padding, a wider number keeps all its digits.
std::string zeroPadded(int64_t value, int width);

// "19": sprite code(2) top(4) left(4) index(5) owner(1).
std::string pieceImageMessage(uint8_t spriteCode, int16_t top, int16_t left, int32_t index, uint8_t owner);
// "20": index(5) Typ(2) Cat(1) Loc(5) Own(1) Str(2) Spd(2) Val(3) Ord(1) Mis(1) Hnt(rest, unpadded).
std::string pieceCreatedMessage(int32_t index, uint8_t Typ, uint8_t Cat, int32_t Loc, uint8_t Own, int16_t Str,
                                int16_t Spd, int16_t Val, uint8_t Ord, uint8_t Mis, int32_t Hnt);
// "27": index(5) Mis(2).
std::string missionMessage(int32_t index, uint8_t Mis);
// "30": container index(5), then its cargo string.
std::string cargoMessage(int32_t container, const std::string& cargo);
// "32" / "33": the balance, unpadded, as the rest of the message.
std::string ownFundsMessage(int32_t balance);
std::string yourFundsMessage(int32_t balance);
// "44": index(5); "45": "2" live there, "3" free.
std::string indexQueryMessage(int32_t index);
std::string indexReplyMessage(bool live);
// "55": type(2) column(1) value(4).
std::string statisticMessage(uint8_t type, uint8_t column, int16_t value);
// "63": the remaining Invasion Craft allowance(5).
std::string allowanceReportMessage(int16_t allowance);
// "34": the whole record: index(5) Cat(1) Typ(2) Loc(5) Own(1) Str(2) Spd(2)
// Fue(2) Val(3) Ord(1) Des(5) Pat(5) Hnt(5) alive(1) Age(4) Bat(5) OcT(1)
// OcI(5), then Cry as the rest.
std::string pieceRecordMessage(int32_t index, const PieceInfo& p);
// "31": victim(5) bomber(5) city(5).
std::string cityBombedMessage(int32_t victim, int32_t bomber, int32_t city);
