/*
 * Writes and reads the little-endian byte layout of files. ByteWriter appends bytes, 16- and
 * 32-bit integers, NUL-padded fixed-width text and text led by a length byte, and ByteReader takes
 * them back in the same order. Every read goes through take, which refuses to pass the end and
 * throws a BadFile naming the field, its byte and the file length.
 */
#include "storage/file_bytes.h"

#include "platform/held_text.h"

#include <limits>

std::string fixedTextOf(std::string_view text) { return textWithin(text, kFixedTextWidth, kFixedTextWidth); }

std::string countedTextOf(std::string_view text)
{
    return textWithin(text, std::numeric_limits<size_t>::max(), kCountedTextWidth);
}

void ByteWriter::int16(int16_t value)
{
    // Low byte first: -2 becomes 0xFFFE and is written FE FF.
    const auto v = static_cast<uint16_t>(value);
    byte(static_cast<uint8_t>(v & 0xFF));
    byte(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::int32(int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        byte(static_cast<uint8_t>((v >> shift) & 0xFF));
}

void ByteWriter::fixedText(std::string_view text)
{
    const std::string kept = fixedTextOf(text);
    bytes_.append(kept);
    // The NUL padding brings the field to kFixedTextWidth bytes after the kept text.
    bytes_.append(kFixedTextWidth - kept.size(), '\0');
}

void ByteWriter::countedText(std::string_view text)
{
    byte(checkedNarrow<uint8_t>(text.size()));
    bytes_.append(text);
}

void ByteWriter::countedLetters(std::string_view text) { countedText(countedTextOf(text)); }

std::string_view ByteReader::take(size_t width, const char* what)
{
    if (width > remaining())
        throw BadFile("the file ends inside " + std::string(what) + " (byte " + std::to_string(position()) +
                      ", file length " + std::to_string(bytes_.size()) + ")");
    const std::string_view field = bytes_.substr(at_, width);
    at_ += width;
    return field;
}

uint8_t ByteReader::byte(const char* what) { return static_cast<uint8_t>(take(1, what)[0]); }

bool ByteReader::flag(const char* what)
{
    const size_t at = position();
    // The position is taken before the read, so the message names the flag's own byte.
    const uint8_t value = byte(what);
    if (value > 1)
        throw BadFile(std::string(what) + " at byte " + std::to_string(at) + " is " + std::to_string(value) +
                      ", neither 1 nor 0");
    return value == 1;
}

int16_t ByteReader::int16(const char* what)
{
    const std::string_view b = take(2, what);
    const auto v = static_cast<uint16_t>(static_cast<uint8_t>(b[0]) | (static_cast<uint8_t>(b[1]) << 8));
    return static_cast<int16_t>(v);
}

int32_t ByteReader::int32(const char* what)
{
    const std::string_view b = take(4, what);
    uint32_t v = 0;
    // Reading from byte 3 down to byte 0 puts byte 0 lowest: the bytes 78 56 34 12 give
    // 0x12345678.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}

std::string ByteReader::fixedText(const char* what)
{
    const std::string_view field = take(kFixedTextWidth, what);
    // The first NUL marks where a padded text ends.
    const size_t end = field.find('\0');
    // Only a text that filled its field can have been cut inside a letter.
    return end == std::string_view::npos ? heldFullFieldText(field) : heldText(field.substr(0, end));
}

std::string ByteReader::countedText(const char* what)
{
    const uint8_t length = byte(what);
    return std::string(take(length, what));
}

// This mirrors the writer's countedLetters: the text read is also passed through countedTextOf, so
// the same width limit holds.
std::string ByteReader::countedLetters(const char* what) { return countedTextOf(heldText(countedText(what))); }
