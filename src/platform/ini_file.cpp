#include "platform/ini_file.h"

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

struct IniText {
    std::vector<std::string> lines;
    std::string lineEnd = "\n";
};

IniText load(const fs::path& file)
{
    IniText ini;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return ini;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (text.find("\r\n") != std::string::npos)
        ini.lineEnd = "\r\n";
    std::string line;
    std::istringstream lines(text);
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ini.lines.push_back(line);
    }
    return ini;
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

bool validName(const std::string& name)
{
    return !trimmed(name).empty() && name.find_first_of("\r\n=]") == std::string::npos;
}

// Written beside the file and renamed over it, so a failed write never
// leaves half a settings file behind. A new file is its owner's alone.
bool save(const fs::path& file, const IniText& ini)
{
    std::error_code ec;
    const bool existed = fs::exists(file, ec);
    const fs::perms perms = existed ? fs::status(file, ec).permissions()
                                    : fs::perms::owner_read | fs::perms::owner_write;
    fs::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        fs::permissions(temp, perms, ec);
        for (const std::string& line : ini.lines)
            out << line << ini.lineEnd;
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

fs::path settingsPath() { return programFolder() / "Torvane.ini"; }

std::optional<std::string> iniRead(const fs::path& file, const std::string& section, const std::string& key)
{
    bool inSection = false;
    for (const std::string& line : load(file).lines) {
        if (const auto head = sectionHead(line)) {
            inSection = sameName(*head, section);
            continue;
        }
        if (inSection) {
            if (const auto k = keyOf(line); k && sameName(*k, key))
                return trimmed(line.substr(line.find('=') + 1));
        }
    }
    return std::nullopt;
}

bool iniWrite(const fs::path& file, const std::string& section, const std::string& key, const std::string& value)
{
    if (!validName(section) || !validName(key) || value.find_first_of("\r\n") != std::string::npos)
        return false;
    IniText ini = load(file);
    const std::string entry = key + "=" + value;

    bool inSection = false;
    bool done = false;
    std::ptrdiff_t sectionEnd = -1; // where a missing key goes: after the section's last entry
    for (std::size_t i = 0; i < ini.lines.size() && !done; ++i) {
        if (const auto head = sectionHead(ini.lines[i])) {
            inSection = sameName(*head, section);
            if (inSection)
                sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto k = keyOf(ini.lines[i]); k && sameName(*k, key)) {
            ini.lines[i] = entry;
            done = true;
        } else if (!trimmed(ini.lines[i]).empty()) {
            sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
        }
    }
    if (!done && sectionEnd >= 0) {
        ini.lines.insert(ini.lines.begin() + sectionEnd, entry);
    } else if (!done) {
        if (!ini.lines.empty() && !trimmed(ini.lines.back()).empty())
            ini.lines.emplace_back();
        ini.lines.push_back("[" + section + "]");
        ini.lines.push_back(entry);
    }

    return save(file, ini);
}
