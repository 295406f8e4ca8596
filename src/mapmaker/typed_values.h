#pragma once
// What the map maker's input boxes accept.

#include <cstdint>
#include <optional>
#include <string>

// A typed number held to low..high and rounded (halves to the even number);
// nothing for a cancelled box or a text that is not a number.
std::optional<int16_t> heldNumber(const std::optional<std::string>& answer, int16_t low, int16_t high);

// A typed city name: without control characters and the network's end mark
// (a name travels in network messages), trimmed, cut to 15 characters.
// Nothing for a cancelled or empty answer; blanks alone give an empty name.
std::optional<std::string> typedCityName(const std::optional<std::string>& answer);
