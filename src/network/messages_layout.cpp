#include "network/messages_layout.h"

#include "network/data_out.h"
#include "network/frame_reader.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "platform/held_text.h"

#include <array>
#include <limits>

namespace wire {

namespace {

constexpr Field d(uint8_t width) { return {Kind::Digits, width}; }
constexpr Field flag{Kind::Flag, 1};
constexpr Field digit{Kind::Digit, 1};
constexpr Field number{Kind::Number, 0};

std::vector<Field> fives(int count) { return std::vector<Field>(static_cast<size_t>(count), d(5)); }

// The saved game's state: its header, then three counters of each side for
// unit types 1 to 26, then the two names.
std::vector<Field> savedGameStateHead()
{
    std::vector<Field> head{digit, d(3), d(6), d(6), digit, d(5), d(3), d(3), d(6), d(6), d(2), d(5), d(5),
                            d(5),  d(5), flag, flag, flag, d(5), d(5), d(8), d(8)};
    head.insert(head.end(), 26 * 6, d(4));
    return head;
}

std::vector<Layout> catalogue()
{
    const auto either = From::Either;
    const auto master = From::Master;
    const auto slave = From::Slave;
    return {
        {10, "ChatMessage", either, false, {}, {}, true},
        {11, "GameSettingsMessage", master, true, {d(3), flag, flag, d(1), d(5), flag}, {}, false},
        {12, "NewTerrainRowMessage", master, true, {d(3)}, {d(5), d(2), d(2)}, false, true},
        {14, "OceansDugMessage", slave, true, {}, {}, false},
        {15, "ProgressValueMessage", master, true, {number}, {}, false},
        {16, "MasterRowMessage", master, true, {}, {}, true},
        {17, "NewCitiesMessage", master, true, {d(5)}, {d(5), d(3)}, false},
        {18, "PlayerNameMessage", either, false, {}, {}, true},
        {19, "PieceImageMessage", either, false, {d(2), d(4), d(4), d(5), d(1)}, {}, false},
        {20, "PieceCreatedMessage", either, false,
         {d(5), d(2), digit, d(5), digit, d(2), d(2), d(3), digit, digit, digit}, {}, false},
        {21, "UnitMovedMessage", either, false, fives(2), {}, false},
        {22, "EndTurnMessage", either, false, {}, {}, false},
        {23, "AttackResultMessage", either, false, {d(5), d(5), d(2), d(2), flag, digit}, {}, false},
        {24, "SentryOrderMessage", either, false, {d(5), d(2)}, {}, false},
        {25, "CurrentUnitMessage", either, false, fives(2), {}, false},
        {26, "CityNamesMessage", master, false, {}, {}, true},
        {27, "MissionMessage", either, false, {d(5), d(2)}, {}, false},
        {28, "ActivateUnitMessage", either, false, fives(1), {}, false},
        {29, "BuildMessage", either, false, {d(5), d(2)}, {}, true},
        {30, "CargoMessage", either, false, fives(1), {}, true},
        {31, "CityBombedMessage", either, false, fives(3), {}, false},
        {32, "OwnFundsMessage", either, false, {number}, {}, false},
        {33, "YourFundsMessage", either, false, {number}, {}, false},
        {34, "PieceRecordMessage", either, false,
         {d(5), digit, d(2), d(5), digit, d(2), d(2), d(2), d(3), digit, d(5), d(5), d(5), flag, d(4), d(5), digit,
          d(5)},
         {}, true},
        {35, "DepartureMessage", either, false, fives(2), {}, false},
        {36, "UnitLostMessage", either, false, fives(2), {}, false},
        {37, "NuclearBlastMessage", either, false, fives(2), {}, false},
        {38, "MissileOnCityMessage", either, false, fives(2), {}, false},
        {39, "PatriotKillMessage", either, false, fives(2), {}, false},
        {40, "WaitOrderMessage", either, false, fives(1), {}, false},
        {41, "MineBlastMessage", either, false, fives(2), {}, false},
        {42, "MissileOnUnitMessage", either, false, fives(2), {}, false},
        {43, "KillUnitMessage", either, false, fives(3), {}, false},
        {44, "IndexQueryMessage", either, false, fives(1), {}, false},
        {45, "IndexReplyMessage", either, false, {digit}, {}, false},
        {46, "VisibilityCheckMessage", either, false, fives(1), {}, false},
        {48, "SurrenderMessage", either, false, {}, {}, false},
        {49, "SurrenderAckMessage", either, false, {}, {}, false},
        {50, "PieceDiedMessage", either, false, fives(1), {}, false},
        {51, "MasterProgressMessage", master, true, fives(2), {}, true},
        {52, "SlaveReadyMessage", slave, false, {}, {}, false},
        {53, "ConnectionTestMessage", either, false, {digit}, {}, false},
        {54, "DarknessRemovedMessage", either, false, fives(1), {}, false},
        {55, "StatisticMessage", either, false, {d(2), digit, d(4)}, {}, false},
        {56, "SecretNumberMessage", slave, true, fives(1), {}, false},
        {57, "SavedTerrainRowMessage", master, true, {d(3)}, {d(5), d(2), d(2), digit, digit, d(5)}, false},
        {58, "SlaveGameIdMessage", slave, false, {number}, {}, false},
        {59, "SavedGameStateMessage", master, true, savedGameStateHead(), {}, true},
        {60, "InvalidSecretMessage", slave, true, {}, {}, false},
        {61, "VersionMessage", master, false, {number}, {}, false},
        {62, "VersionReplyMessage", either, false, {number}, {}, false},
        {63, "AllowanceReportMessage", slave, false, fives(1), {}, false},
        {64, "AllowanceRestoreMessage", master, true, fives(1), {}, false},
        {65, "TheftMessage", either, false, {d(3), d(2)}, {}, false},
        {66, "MapAuthorMessage", master, true, {}, {}, true},
    };
}

const std::array<const Layout*, 100>& layoutsByCode()
{
    static const std::vector<Layout> all = catalogue();
    static const std::array<const Layout*, 100> byCode = [] {
        std::array<const Layout*, 100> table{};
        for (const Layout& l : all)
            table[l.code] = &l;
        return table;
    }();
    return byCode;
}

size_t widthOf(const std::vector<Field>& fields)
{
    size_t sum = 0;
    for (const Field& f : fields)
        sum += f.width;
    return sum;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void refuse(int code, const std::string& why)
{
    throw datain::BadMessage("Bad message " + std::to_string(code) + ": " + why);
}

// Reads one fixed-width field at at; the caller made sure it is there.
int64_t readField(int code, const Field& f, const std::string& payload, size_t at)
{
    const std::string s = payload.substr(at, f.width);
    if (f.kind == Kind::Flag && s != "0" && s != "1")
        refuse(code, "flag at " + std::to_string(at + 1) + " is not 0 or 1");
    int64_t value = 0;
    for (char c : s) {
        if (!isDigit(c))
            refuse(code, "no digits at " + std::to_string(at + 1));
        value = value * 10 + (c - '0');
    }
    return value;
}

// The whole payload as a signed 32-bit number.
int64_t readNumber(int code, const std::string& payload)
{
    const bool negative = !payload.empty() && payload[0] == '-';
    const std::string digits = negative ? payload.substr(1) : payload;
    if (digits.empty())
        refuse(code, "no number");
    int64_t value = 0;
    for (char c : digits) {
        if (!isDigit(c))
            refuse(code, "not a number");
        value = value * 10 + (c - '0');
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            refuse(code, "number out of range");
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max())
        refuse(code, "number out of range");
    return value;
}

void appendField(std::string& out, const Field& f, int64_t value)
{
    if (f.kind == Kind::Flag)
        out += value ? "1" : "0";
    else if (f.kind == Kind::Number)
        out += std::to_string(value);
    else
        out += zeroPadded(value, f.width);
}

size_t roomAfter(size_t messageBytes)
{
    // The whole message, its end mark included, fits the other machine's
    // frame reader even when that machine runs an earlier build, whose
    // reader counted an end mark arriving in pieces as part of the frame.
    const size_t used = messageBytes + std::string_view(kMessageEnd).size();
    return used < FrameReader::kMaxFrame ? FrameReader::kMaxFrame - used : 0;
}

// text as the last field of a message with room bytes left for it: the
// other machine cuts the stream at the first end mark, so none may start
// inside the text, not even one that the end mark written after it
// finishes; and it drops the connection on a message longer than its frame
// reader takes, so a longer text (a chat box of 32,767 letters) is cut at a
// whole letter; of a first letter longer than the room (a letter with
// thousands of accents), its whole code points that fit, so a line the
// player typed never crosses empty.
std::string lastField(const std::string& text, size_t room)
{
    std::string kept = withoutEndMark(text);
    if (kept.size() > room) {
        const std::string letters = wholeLettersWithin(kept, std::numeric_limits<size_t>::max(), room);
        kept = letters.empty() ? wholeCodePointsWithin(kept, room) : letters;
    }
    const std::string_view mark = kMessageEnd;
    // The mark begins as it ends, with ";": a text ending in all of it but
    // that ";" would take the real end mark's first character as its own.
    if (kept.ends_with(mark.substr(0, mark.size() - 1)))
        kept.pop_back();
    return kept;
}

} // namespace

std::string withoutEndMark(std::string text)
{
    // Removing one mark can join the pieces of another around it.
    const std::string mark = kMessageEnd;
    for (size_t at; (at = text.find(mark)) != std::string::npos;)
        text.erase(at, mark.size());
    return text;
}

const Layout* layoutOf(int code)
{
    return code >= 0 && code < 100 ? layoutsByCode()[static_cast<size_t>(code)] : nullptr;
}

Parsed parseMessage(const std::string& text)
{
    if (text.size() < 2 || !isDigit(text[0]) || !isDigit(text[1]))
        throw datain::BadMessage("Message code not handled: " + datain::printable(text.substr(0, 2)));
    Parsed m;
    m.code = (text[0] - '0') * 10 + (text[1] - '0');
    const Layout* l = layoutOf(m.code);
    if (!l)
        throw datain::BadMessage("Message code not handled: " + text.substr(0, 2));
    const std::string payload = text.substr(2);
    if (l->head.size() == 1 && l->head[0].kind == Kind::Number) {
        m.numbers.push_back(readNumber(m.code, payload));
        return m;
    }
    const size_t headWidth = widthOf(l->head);
    const size_t groupWidth = widthOf(l->group);
    if (payload.size() < headWidth || (!l->text && l->group.empty() && payload.size() != headWidth))
        refuse(m.code, "wrong length " + std::to_string(payload.size()));
    size_t at = 0;
    for (const Field& f : l->head) {
        m.numbers.push_back(readField(m.code, f, payload, at));
        at += f.width;
    }
    if (groupWidth > 0) {
        if ((payload.size() - headWidth) % groupWidth != 0 && !l->partialGroupIgnored)
            refuse(m.code, "wrong length " + std::to_string(payload.size()));
        for (; at + groupWidth <= payload.size(); ++m.groups)
            for (const Field& f : l->group) {
                m.numbers.push_back(readField(m.code, f, payload, at));
                at += f.width;
            }
    }
    if (l->text)
        m.text = payload.substr(at);
    return m;
}

size_t textRoom(int code)
{
    const Layout* l = layoutOf(code);
    return roomAfter(2 + (l ? widthOf(l->head) : 0));
}

std::string buildMessage(int code, const std::vector<int64_t>& numbers, const std::string& text)
{
    const Layout* l = layoutOf(code);
    const size_t head = l ? l->head.size() : 0;
    const size_t group = l ? l->group.size() : 0;
    if (!l || numbers.size() < head || (group == 0 && numbers.size() != head) ||
        (group > 0 && (numbers.size() - head) % group != 0) || (!l->text && !text.empty()))
        throw RuntimeError("Message " + std::to_string(code) + " built against its layout");
    std::string out = zeroPadded(code, 2);
    for (size_t i = 0; i < numbers.size(); ++i)
        appendField(out, i < head ? l->head[i] : l->group[(i - head) % group], numbers[i]);
    return out + lastField(text, roomAfter(out.size())) + kMessageEnd;
}

} // namespace wire
