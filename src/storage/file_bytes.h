#pragma once
// The fields of the game's binary files (saved games and maps): little-endian,
// no padding, each at a 1-based byte position. Flags are one byte (1 or 0);
// fixed text is 15 bytes padded with zeros; counted text is a length byte and
// that many bytes.

#include "platform/guard.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A file that cannot be what it claims: what is wrong, in the player's words.
// The reader that meets it changes nothing of the game.
struct BadFile : RuntimeError {
    using RuntimeError::RuntimeError;
};

inline constexpr size_t kFixedTextWidth = 15;
inline constexpr size_t kCountedTextWidth = 255;

// What a fixed text field keeps of a text: its whole letters within the
// field's 15 bytes, without the blanks a cut leaves at the end; of a first
// letter longer than the field, its whole code points.
std::string fixedTextOf(std::string_view text);
// What a counted text field keeps of a text, by the same rule within its 255
// bytes.
std::string countedTextOf(std::string_view text);

class ByteWriter {
public:
    void byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void flag(bool value) { byte(value ? 1 : 0); }
    void int16(int16_t value);
    void int32(int32_t value);
    // fixedTextOf(text), zero-padded.
    void fixedText(std::string_view text);
    // The bytes as they stand; throws Overflow past 255 of them.
    void countedText(std::string_view text);
    // countedTextOf(text): a name the game holds never keeps a save from
    // being written.
    void countedLetters(std::string_view text);

    std::string& bytes() { return bytes_; }
    void reserve(size_t size) { bytes_.reserve(size); }

private:
    std::string bytes_;
};

// Reads fields front to back; a field that would run past the end throws
// BadFile naming the field and where the file ends.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    uint8_t byte(const char* what);
    // 1 or 0; any other byte throws BadFile.
    bool flag(const char* what);
    int16_t int16(const char* what);
    int32_t int32(const char* what);
    // Cut at the first zero byte, as the game holds text (an earlier build
    // wrote a player's name in one-byte letters, and cut a text that filled
    // the field at its 15th byte, maybe inside a letter).
    std::string fixedText(const char* what);
    // The bytes as they stand.
    std::string countedText(const char* what);
    // Held as the game holds text, then as countedTextOf keeps it: an
    // earlier build wrote a city name one byte a letter, which held as
    // letters can take twice the field's bytes.
    std::string countedLetters(const char* what);

    size_t position() const { return at_ + 1; }
    size_t remaining() const { return bytes_.size() - at_; }
    size_t size() const { return bytes_.size(); }

private:
    std::string_view take(size_t width, const char* what);

    std::string_view bytes_;
    size_t at_ = 0;
};
