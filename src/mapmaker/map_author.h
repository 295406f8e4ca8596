#pragma once
// The creator name Save Map asks for once and stores in the map: its first
// 15 characters, with two built-in names read from Torvane.ini (section
// [MapMaker]): typing the reserved name gives "Imposter", typing the code
// word gives the maker's own name.

#include <string>

// The maker's name the code word stands for.
inline constexpr const char* kMapMakerName = "Torvane Team";

// The name stored for an answer of the prompt: without control characters,
// trimmed, cut to 15 whole characters within 15 bytes, and the two built-in
// names replaced (letter case ignored).
std::string mapAuthorFromAnswer(const std::string& answer);

// While gstrMapAuthor is empty, asks for the creator name and keeps it; a
// cancelled or blank answer leaves it empty, to be asked again next time.
void askForMapAuthor();
