#pragma once
// Seeded texts of the kinds players type and maps carry, for the tests that
// send them between the two machines: letters of many scripts (those of
// Latin-1's range among them), emoji and family emoji, combining marks, the
// network's end mark and its "~", control characters, direction controls,
// U+FEFF leading and inside, markup, and the blanks of other scripts where a
// 15-byte field cuts them. The same seed gives the same texts, so a game is
// played again from it.

#include "support/fuzz_random.h"

#include <cstddef>
#include <string>

class RandomTexts : public FuzzRandom {
public:
    using FuzzRandom::FuzzRandom;

    bool chance(double p) { return between(0, 999) < static_cast<int64_t>(p * 1000); }

    // Pieces of every kind, in UTF-8, up to maxBytes.
    std::string text(size_t maxBytes);
    // A name as a player types it on the setup screen: some run a blank of
    // another script, or a U+FEFF, over the 15-byte cut.
    std::string name();
    // A line longer than the chat box holds (32,767 UTF-16 code units), of
    // one many-byte letter or emoji again and again after a short start.
    std::string boxFilling();
    // count letters of Latin-1's upper half (0xA0 to 0xFF), one byte each,
    // as an earlier build wrote a text.
    std::string oneByteLetters(size_t count);
};
