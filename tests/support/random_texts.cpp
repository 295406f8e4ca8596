#include "support/random_texts.h"

#include <array>
#include <string_view>

namespace {

// The pieces a text is made of, each whole: a cut between two pieces never
// falls inside a letter.
constexpr std::array<std::string_view, 48> kPieces{{
    "Anna",      "x",         " ",          "é",          "Ü",          "ß",           "ø",          "ÿ",
    "Æ",         "Ωμέγα",     "Жизнь",      "سلام",       "שלום",       "नमस्ते",      "สวัสดี",      "漢字",
    "한국",      "ひらがな",  "😀",         "🎉",         "🇩🇪",         "👍🏽",          "👨‍👩‍👧‍👦",        "👩‍❤️‍👩",
    "e\u0301",   "a\u0308\u0323", "\u0301", "~",          ";6~9",       ";6~9;",       "~23~",       "\t",
    "\r\n",      "\x01",      "\x1B[0m",    "\x7F",       "\u0085",     "\u009F",      "\u202A",     "\u202E",
    "\u2066",    "\u2069",    "\uFEFF",     "<b>x</b>",   "&amp;",      "\u3000",      "\u00A0",     "\u200B",
}};

// The letters one box-filling line repeats: three bytes, four, and a family
// of seven code points.
constexpr std::array<std::string_view, 5> kFillers{{"漢", "한", "😀", "👨‍👩‍👧‍👦", "é"}};

// UTF-16 code units of a UTF-8 text: what the chat box counts.
size_t codeUnits(std::string_view utf8)
{
    size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

std::string RandomTexts::text(size_t maxBytes)
{
    std::string made = chance(0.1) ? "\uFEFF" : "";
    for (int tries = 0; tries < 64; ++tries) {
        const std::string_view piece = kPieces[static_cast<size_t>(between(0, kPieces.size() - 1))];
        if (made.size() + piece.size() <= maxBytes)
            made += piece;
        if (made.size() == maxBytes || chance(0.08))
            break;
    }
    return made;
}

std::string RandomTexts::name()
{
    if (!chance(0.3))
        return text(static_cast<size_t>(between(1, 40)));
    // Bytes up to just before the 15th, then a piece that crosses it.
    static constexpr std::array<std::string_view, 4> kOverTheCut{{"\u3000", "\u00A0", "\uFEFF", "😀"}};
    std::string made(static_cast<size_t>(between(12, 14)), 'a');
    made += kOverTheCut[static_cast<size_t>(between(0, kOverTheCut.size() - 1))];
    return made + text(static_cast<size_t>(between(0, 10)));
}

std::string RandomTexts::boxFilling()
{
    const std::string_view filler = kFillers[static_cast<size_t>(between(0, kFillers.size() - 1))];
    std::string made = text(static_cast<size_t>(between(0, 30)));
    constexpr size_t kBoxLength = 32767;
    for (size_t units = codeUnits(made); units <= kBoxLength; units += codeUnits(filler))
        made += filler;
    return made;
}

std::string RandomTexts::oneByteLetters(size_t count)
{
    std::string made;
    for (size_t k = 0; k < count; ++k)
        made += static_cast<char>(between(0xA0, 0xFF));
    return made;
}
