#pragma once
// A map made from a seed and saved as the map maker saves it, for two
// players to play: land inside a ring of water, both capitals in opposite
// corners, neutral cities and a few units of each side here and there; its
// city names and author random texts (support/random_texts.h), or, in some
// maps, written as an earlier build wrote them: one byte a letter, names
// long enough to pass a counted string's 255 bytes once read into UTF-8.
// The world the map was made of is left in the game's globals.

#include <cstdint>
#include <filesystem>

// Writes the map, columns by columns squares, to file; true when its texts
// are an earlier build's.
bool writeSeededMap(const std::filesystem::path& file, uint32_t seed, int16_t columns);
