#pragma once
// The settings file Torvane.ini, read and written the way the Windows
// private-profile calls do: raw "key=value" lines under "[section]" heads,
// names matched without regard to case, every other line kept as it was.
// QSettings would quote values and rewrite the whole file, which the hall of
// fame's lines and hand edits must survive.

#include <filesystem>
#include <optional>
#include <string>

// Torvane.ini in the program folder.
std::filesystem::path settingsPath();

// The value of key in section, blanks around it removed; empty when the file,
// the section or the key is missing.
std::optional<std::string> iniRead(const std::filesystem::path& file, const std::string& section,
                                   const std::string& key);

// Sets key in section to value: replaces the key's line, or adds it at the end
// of its section, or adds the section at the end of the file; every other
// line stays byte for byte, line ends included (CR LF, LF or CR, read alike).
// A new file is readable by its owner only, as it may hold the database
// password. False, with the file untouched, when it cannot be read or
// written, or for a name iniRead could not find again: empty or with blanks
// around it, a line break, "=" or "]" in it, or a key starting with ";" or
// "["; and for a value with a line break.
bool iniWrite(const std::filesystem::path& file, const std::string& section, const std::string& key,
              const std::string& value);
