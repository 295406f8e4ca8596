#include "network/messages.h"

#include "model/pieces.h"
#include "network/data_out.h"

std::string zeroPadded(int64_t value, int width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

namespace {
std::string framed(const char* code, const std::string& payload) { return code + payload + kMessageEnd; }
} // namespace

std::string pieceImageMessage(uint8_t spriteCode, int16_t top, int16_t left, int32_t index, uint8_t owner)
{
    return framed("19", zeroPadded(spriteCode, 2) + zeroPadded(top, 4) + zeroPadded(left, 4) +
                            zeroPadded(index, 5) + std::to_string(owner));
}

std::string pieceCreatedMessage(int32_t index, uint8_t Typ, uint8_t Cat, int32_t Loc, uint8_t Own, int16_t Str,
                                int16_t Spd, int16_t Val, uint8_t Ord, uint8_t Mis, int32_t Hnt)
{
    return framed("20", zeroPadded(index, 5) + zeroPadded(Typ, 2) + std::to_string(Cat) + zeroPadded(Loc, 5) +
                            std::to_string(Own) + zeroPadded(Str, 2) + zeroPadded(Spd, 2) + zeroPadded(Val, 3) +
                            std::to_string(Ord) + std::to_string(Mis) + std::to_string(Hnt));
}

std::string missionMessage(int32_t index, uint8_t Mis)
{
    return framed("27", zeroPadded(index, 5) + zeroPadded(Mis, 2));
}

std::string cargoMessage(int32_t container, const std::string& cargo)
{
    return framed("30", zeroPadded(container, 5) + cargo);
}

std::string ownFundsMessage(int32_t balance) { return framed("32", std::to_string(balance)); }
std::string yourFundsMessage(int32_t balance) { return framed("33", std::to_string(balance)); }

std::string indexQueryMessage(int32_t index) { return framed("44", zeroPadded(index, 5)); }
std::string indexReplyMessage(bool live) { return framed("45", live ? "2" : "3"); }

std::string statisticMessage(uint8_t type, uint8_t column, int16_t value)
{
    return framed("55", zeroPadded(type, 2) + std::to_string(column) + zeroPadded(value, 4));
}

std::string allowanceReportMessage(int16_t allowance) { return framed("63", zeroPadded(allowance, 5)); }

std::string pieceRecordMessage(int32_t index, const PieceInfo& p)
{
    return framed("34", zeroPadded(index, 5) + std::to_string(p.Cat) + zeroPadded(p.Typ, 2) + zeroPadded(p.Loc, 5) +
                            std::to_string(p.Own) + zeroPadded(p.Str, 2) + zeroPadded(p.Spd, 2) +
                            zeroPadded(p.Fue, 2) + zeroPadded(p.Val, 3) + std::to_string(p.Ord) +
                            zeroPadded(p.Des, 5) + zeroPadded(p.Pat, 5) + zeroPadded(p.Hnt, 5) +
                            (p.Alv ? "1" : "0") + zeroPadded(p.Age, 4) + zeroPadded(p.Bat, 5) +
                            std::to_string(p.OcT) + zeroPadded(p.OcI, 5) + p.Cry);
}

std::string cityBombedMessage(int32_t victim, int32_t bomber, int32_t city)
{
    return framed("31", zeroPadded(victim, 5) + zeroPadded(bomber, 5) + zeroPadded(city, 5));
}
