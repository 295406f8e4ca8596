#pragma once
// The layout of every message code the two machines exchange: the kind and
// width of each field, in order. The builders write a message from its
// layout and the receiver reads it back by the same layout, so the two sides
// cannot disagree on a position. A text that does not match its code's
// layout (length, digits where digits belong) is refused before any field
// is used.

#include <cstdint>
#include <string>
#include <vector>

namespace wire {

enum class Kind : uint8_t {
    Digits, // exactly width decimal digits, zero-padded
    Flag,   // "1" or "0"
    Digit,  // one decimal digit
    Number, // the whole payload: decimal digits, "-" in front when negative
};

struct Field {
    Kind kind;
    uint8_t width = 1;
};

// Who may send a code: the master (Green), the slave (Red) or either.
enum class From : uint8_t { Either, Master, Slave };

struct Layout {
    uint8_t code = 0;
    const char* name = "";
    From from = From::Either;
    // Only during the set-up of a game: refused once play has begun.
    bool setUpOnly = false;
    std::vector<Field> head;
    // Repeated after the head, whole groups only (map rows, city lists).
    std::vector<Field> group;
    // A text runs to the end after the head (and the groups).
    bool text = false;
    // A trailing partial group is ignored rather than refused.
    bool partialGroupIgnored = false;
};

// The layout of a code, or nullptr for a code no message has (13, 47,
// anything outside 10 to 66).
const Layout* layoutOf(int code);

// The fields of one received message, read by its layout.
struct Parsed {
    int code = 0;
    std::vector<int64_t> numbers; // head fields, then every group's fields
    std::string text;
    size_t groups = 0;
};

// Reads text (two code digits, then the payload, no end mark). Throws
// BadMessage (network/message_fields.h) naming what is wrong: an unknown
// code, a wrong length, a field of the wrong kind.
Parsed parseMessage(const std::string& text);

// text with every end mark taken out, also those that the removal of one
// brings together: a typed text must not cut its message in two.
std::string withoutEndMark(std::string text);

// The bytes a text can take in code's message, whose head fields are of
// fixed width, for the whole to fit the other machine's frame reader.
size_t textRoom(int code);

// Writes code's message with the end mark: numbers fill the head and then
// whole groups; text goes last where the layout has one, kept from making
// an end mark with anything around it (withoutEndMark, and no start of one
// at its end that the end mark written after it would finish), and cut at a
// whole letter where the message would be longer than the other machine's
// frame reader takes. A value wider than its field is written in full, as
// the other machine's own senders do.
std::string buildMessage(int code, const std::vector<int64_t>& numbers, const std::string& text = {});

} // namespace wire
