#include "platform/ini_file.h"

#include "platform/file_replace.h"
#include "platform/program_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& text)
{
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A line's text and the line end it had in the file ("" for a last line
// without one): a write changes one line and leaves the others byte for byte.
struct IniLine {
    std::string text;
    std::string end;
};

struct IniText {
    std::vector<IniLine> lines;
    std::string lineEnd = "\n"; // for new lines: the file's first line end
};

// CR LF, LF and a lone CR all end a line, as editors on every system write
// them; a file read as one long line would lose every key after its first.
IniText split(const std::string& text)
{
    IniText ini;
    bool lineEndKnown = false;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        std::string end(1, c);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            end = "\r\n";
            ++i;
        }
        if (!lineEndKnown) {
            ini.lineEnd = end;
            lineEndKnown = true;
        }
        ini.lines.push_back({std::move(line), std::move(end)});
        line.clear();
    }
    if (!line.empty())
        ini.lines.push_back({std::move(line), std::string()});
    return ini;
}

// The file's lines; empty for a missing file, nothing at all for a file that
// exists but cannot be read (writing over it would lose what it holds).
std::optional<IniText> load(const fs::path& file)
{
    std::error_code ec;
    if (!fs::exists(file, ec))
        return IniText{};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return split(buffer.str());
}

// The section name when the line is a "[section]" head.
std::optional<std::string> sectionHead(const std::string& line)
{
    const std::string t = trimmed(line);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

// The key of a "key=value" line; comments and other lines have none.
std::optional<std::string> keyOf(const std::string& line)
{
    const std::string t = trimmed(line);
    if (t.empty() || t.front() == ';')
        return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    return trimmed(t.substr(0, eq));
}

bool hasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A section the reader can find again: its head line gives back exactly this
// name.
bool validSection(const std::string& name)
{
    return !name.empty() && trimmed(name) == name && !hasLineBreak(name) && name.find_first_of("=]") == std::string::npos;
}

// A key the reader can find again: its line is neither a comment nor a
// section head, and splits at the "=" after the whole key.
bool validKey(const std::string& key)
{
    return validSection(key) && key.front() != ';' && key.front() != '[';
}

// A new file is its owner's alone: it may hold the database password.
bool save(const fs::path& file, const IniText& ini)
{
    std::string text;
    for (const IniLine& line : ini.lines)
        text += line.text + line.end;
    try {
        replaceFile(file, text, fs::perms::owner_read | fs::perms::owner_write);
    } catch (const FileWriteError&) {
        return false;
    }
    return true;
}

} // namespace

fs::path settingsPath() { return programFolder() / "Torvane.ini"; }

std::optional<std::string> iniRead(const fs::path& file, const std::string& section, const std::string& key)
{
    const std::optional<IniText> ini = load(file);
    if (!ini)
        return std::nullopt;
    bool inSection = false;
    for (const IniLine& line : ini->lines) {
        if (const auto head = sectionHead(line.text)) {
            inSection = sameName(*head, section);
            continue;
        }
        if (inSection) {
            if (const auto k = keyOf(line.text); k && sameName(*k, key))
                return trimmed(line.text.substr(line.text.find('=') + 1));
        }
    }
    return std::nullopt;
}

bool iniWrite(const fs::path& file, const std::string& section, const std::string& key, const std::string& value)
{
    if (!validSection(section) || !validKey(key) || hasLineBreak(value))
        return false;
    std::optional<IniText> loaded = load(file);
    if (!loaded)
        return false;
    IniText& ini = *loaded;
    const std::string entry = key + "=" + value;
    // A line put after the file's last line first gives that line its end.
    const auto insertAt = [&ini](size_t at, std::string text) {
        if (at > 0 && ini.lines[at - 1].end.empty())
            ini.lines[at - 1].end = ini.lineEnd;
        ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(at), IniLine{std::move(text), ini.lineEnd});
    };

    bool inSection = false;
    std::ptrdiff_t sectionEnd = -1; // where a missing key goes: after the section's last entry
    for (size_t i = 0; i < ini.lines.size(); ++i) {
        const std::string& text = ini.lines[i].text;
        if (const auto head = sectionHead(text)) {
            inSection = sameName(*head, section);
            if (inSection)
                sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto k = keyOf(text); k && sameName(*k, key)) {
            ini.lines[i].text = entry;
            return save(file, ini);
        }
        if (!trimmed(text).empty())
            sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
    }
    if (sectionEnd >= 0) {
        insertAt(static_cast<size_t>(sectionEnd), entry);
    } else {
        if (!ini.lines.empty() && !trimmed(ini.lines.back().text).empty())
            insertAt(ini.lines.size(), std::string());
        insertAt(ini.lines.size(), "[" + section + "]");
        insertAt(ini.lines.size(), entry);
    }
    return save(file, ini);
}
