#pragma once
// The whole of a saved game or map file, read before any of it is decoded.

#include <filesystem>
#include <string>

// The file's bytes. A file that is missing, cannot be read, or is larger
// than any game file could be is BadFile, saying which.
std::string readGameFile(const std::filesystem::path& file);
