#pragma once
// What the map maker's input boxes accept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// A typed number held to low..high and rounded (halves to the even number);
// nothing for a cancelled box or a text that is not a number.
std::optional<int16_t> heldNumber(const std::optional<std::string>& answer, int16_t low, int16_t high);

// A typed name without its control characters, trimmed, and cut after its
// first maxCharacters whole characters, or before the one that would take
// it past maxBytes: a letter keeps its accents and a character is never cut
// inside, so the bytes kept are always valid text. withoutEndMark also takes
// out the network's end mark (a city name travels in network messages).
std::string typedName(const std::string& answer, size_t maxCharacters, size_t maxBytes, bool withoutEndMark);

// A typed city name: its first 15 characters, within the 255 bytes its
// counted string holds, with no end mark. Nothing for a cancelled or empty
// answer; blanks alone give an empty name.
std::optional<std::string> typedCityName(const std::optional<std::string>& answer);
