#pragma once
// What every receiver of the other machine's messages shares: the checked
// reading of fixed-position fields and the index ranges a message may name.
// A field that fails a check throws BadMessage; DataInP logs it and drops
// the message whole.

#include "model/pieces.h"
#include "network/messages_layout.h"
#include "platform/guard.h"

#include <algorithm>
#include <string>

namespace datain {

struct BadMessage : PeerFault {
    using PeerFault::PeerFault;
};

inline bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A peer's bytes as the error log may show them: a line break or the log's
// own "~" would forge or split its lines.
inline std::string printable(std::string text)
{
    for (char& c : text)
        if (c < ' ' || c > '}')
            c = '?';
    return text;
}

// Fixed-position fields of one payload; positions count from 1.
class Fields {
public:
    Fields(std::string code, std::string payload) : code_(std::move(code)), payload_(std::move(payload)) {}
    // A message its layout has read: every field has its width and kind.
    Fields(std::string code, std::string payload, wire::Parsed parsed)
        : code_(std::move(code)), payload_(std::move(payload)), parsed_(std::move(parsed))
    {
    }

    const std::string& payload() const { return payload_; }
    // The layout's text field.
    const std::string& text() const { return parsed_.text; }

    // The n-th number field of the layout (from 1), within low to high.
    int64_t field(size_t n, int64_t low, int64_t high, const char* what) const
    {
        if (n < 1 || n > parsed_.numbers.size())
            fail(std::string(what) + " missing");
        const int64_t value = parsed_.numbers[n - 1];
        if (value < low || value > high)
            fail(std::string(what) + " out of range");
        return value;
    }

    void requireLength(size_t exact) const
    {
        if (payload_.size() != exact)
            fail("wrong length");
    }
    void requireAtLeast(size_t least) const
    {
        if (payload_.size() < least)
            fail("too short");
    }

    int64_t number(size_t position, size_t width, int64_t low, int64_t high, const char* what) const
    {
        if (position < 1 || position - 1 + width > payload_.size())
            fail(std::string(what) + " missing");
        const std::string digits = payload_.substr(position - 1, width);
        if (!allDigits(digits))
            fail(std::string(what) + " not a number");
        const int64_t value = bounded(digits, high, what);
        if (value < low)
            fail(std::string(what) + " out of range");
        return value;
    }
    // The whole payload as a signed decimal number.
    int64_t wholeNumber(int64_t low, int64_t high) const
    {
        const bool negative = !payload_.empty() && payload_[0] == '-';
        const std::string digits = negative ? payload_.substr(1) : payload_;
        if (!allDigits(digits))
            fail("not a number");
        const int64_t value = negative ? -bounded(digits, -low, "number") : bounded(digits, high, "number");
        if (value < low || value > high)
            fail("number out of range");
        return value;
    }

    [[noreturn]] void fail(const std::string& why) const
    {
        throw BadMessage("Bad message " + code_ + ": " + why);
    }

private:
    // The digits' value, failing as soon as it passes high: a field may be
    // any length (leading zeros included) and must never overflow.
    int64_t bounded(const std::string& digits, int64_t high, const char* what) const
    {
        int64_t value = 0;
        for (char c : digits) {
            value = value * 10 + (c - '0');
            if (value > high)
                fail(std::string(what) + " out of range");
        }
        return value;
    }

    std::string code_;
    std::string payload_;
    wire::Parsed parsed_;
};

inline int32_t lastIndex() { return static_cast<int32_t>(Gpiece.size()) - 1; }
// Pieces above the squares that a new unit, mine or structure may take.
inline int32_t lastUnitIndex() { return std::min(glngGpieceUpperBound - 1, lastIndex()); }

// The index at position of a live city, structure or unit of this array.
inline int32_t livePiece(const Fields& f, size_t position, const char* what)
{
    const auto index = static_cast<int32_t>(f.number(position, 5, squareCount() + 1, lastIndex(), what));
    if (!piece(index).Alv)
        f.fail(std::string(what) + " not alive");
    return index;
}

} // namespace datain
