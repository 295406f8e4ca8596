// The settings file's reader and writer agree: whatever the writer accepts
// the reader finds again, a write changes only its own line, and files with
// any line ends read alike. Random files and names, seeded.

#include "platform/ini_file.h"

#include "platform/ini_file_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class IniRoundTrip : public IniFileFixture {};

TEST_F(IniRoundTrip, CrOnlyAndMixedLineEndsReadAlike)
{
    for (const char* end : {"\r", "\n", "\r\n"}) {
        const std::string e = end;
        writeRaw("[Database]" + e + "Password=secret" + e + "[Other]" + e + "x=1");
        EXPECT_EQ(iniRead(file, "Database", "Password"), "secret") << "line end " << int(e.back());
        EXPECT_EQ(iniRead(file, "Other", "x"), "1");
        ASSERT_TRUE(iniWrite(file, "Other", "y", "2"));
        EXPECT_EQ(readRaw(), "[Database]" + e + "Password=secret" + e + "[Other]" + e + "x=1" + e + "y=2" + e);
    }
    // A CR inside a line ends it: the value read back can be written back.
    writeRaw("[A]\nk=a\rb=c\n");
    EXPECT_EQ(iniRead(file, "A", "k"), "a");
    EXPECT_EQ(iniRead(file, "A", "b"), "c");
    ASSERT_TRUE(iniWrite(file, "A", "k", *iniRead(file, "A", "k")));
    EXPECT_EQ(readRaw(), "[A]\nk=a\rb=c\n");
}

TEST_F(IniRoundTrip, NamesTheReaderCouldNotFindAreRefused)
{
    const std::string original = "[Database]\r\nOther=1\r\nPassword=secret\r\n";
    struct Row {
        const char* what;
        std::string section, key, value;
    } rows[] = {
        {"key with a trailing blank", "Database", "Key ", "v"},
        {"key with a leading blank", "Database", " Key", "v"},
        {"key starting a comment", "Database", ";Key", "v"},
        {"key that makes a section head", "Database", "[Key", "x]"},
        {"key starting a head, plain value", "Database", "[Key", "x"},
        {"section with a trailing blank", "Database ", "Key", "v"},
        {"key with a CR", "Database", "K\rey", "v"},
        {"value with a lone CR", "Database", "Key", "a\rb"},
    };
    for (const Row& r : rows) {
        writeRaw(original);
        EXPECT_FALSE(iniWrite(file, r.section, r.key, r.value)) << r.what;
        EXPECT_EQ(readRaw(), original) << r.what;
        EXPECT_EQ(iniRead(file, "Database", "Password"), "secret") << r.what;
    }
}

TEST_F(IniRoundTrip, AFileThatCannotBeReadIsNotWrittenOver)
{
    fs::create_directory(file); // exists, yet no file to read
    EXPECT_FALSE(iniWrite(file, "A", "k", "1"));
    EXPECT_TRUE(fs::is_directory(file));
}

// Random files made of the lines a settings file may hold (and damaged
// ones), random names and values; after every write the reader agrees.
class RandomIni {
public:
    explicit RandomIni(uint32_t seed) : rng_(seed) {}

    std::string file()
    {
        static const char* const lines[] = {"[a]", " [b] ", "[A]x", "[[a]", "k=1", " K = 2 ", ";k=3", "[k=4]",
                                            "k", "", "j=5=6", "  ", "a b=7", "[a", "=8", "k\t=\t9"};
        std::string text;
        for (int n = between(0, 12); n > 0; --n) {
            text += pick(lines);
            text += between(0, 5) == 0 ? pick({"\r", "\n", "\r\n"}) : std::string(lineEnd_);
        }
        if (between(0, 3) == 0)
            text += pick(lines); // a last line without an end
        return text;
    }
    std::string name() { return pick({"a", "A", "b", "k", "K", "j", "a b", "[a", "[k", ";k", "k ", " k", "x]", "", "k=", "[b"}); }
    std::string value() { return pick({"", "v", " v ", "x]", "a=b", ";c", "[d]", "e\r", "1\n2", "\t"}); }
    void newFileStyle() { lineEnd_ = pick({"\r", "\n", "\r\n"}); }

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    std::string pick(std::initializer_list<const char*> items)
    {
        return *(items.begin() + between(0, static_cast<int>(items.size()) - 1));
    }
    template <size_t N>
    std::string pick(const char* const (&items)[N])
    {
        return items[between(0, N - 1)];
    }
    std::mt19937 rng_;
    std::string lineEnd_ = "\n";
};

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\v\f");
    const auto last = s.find_last_not_of(" \t\v\f");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// Every line of text with its end, as the reader splits them.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        line += text[i];
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool sameName(std::string a, std::string b)
{
    for (char& c : a)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a == b;
}

TEST_F(IniRoundTrip, RandomFilesAndNamesKeepReaderAndWriterInStep)
{
    RandomIni random(777);
    static const char* const probes[] = {"a", "b", "k", "j", "a b", "[a", ""};
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        random.newFileStyle();
        const std::string before = random.file();
        writeRaw(before);
        std::map<std::pair<std::string, std::string>, std::optional<std::string>> seen;
        for (const char* s : probes)
            for (const char* k : probes)
                seen[{s, k}] = iniRead(file, s, k);

        const std::string section = random.name(), key = random.name(), value = random.value();
        const bool written = iniWrite(file, section, key, value);
        const std::string after = readRaw();
        const std::string trace = "round " + std::to_string(round) + " [" + section + "] " + key + "=" + value +
                                  "\nbefore: " + before + "\nafter: " + after;
        if (!written) {
            ASSERT_EQ(after, before) << trace;
            continue;
        }
        ++accepted;
        ASSERT_EQ(iniRead(file, section, key), trim(value)) << trace;
        // Every other name reads as it did.
        for (const auto& [names, was] : seen) {
            if (!(sameName(names.first, section) && sameName(names.second, key))) {
                ASSERT_EQ(iniRead(file, names.first, names.second), was)
                    << trace << "\nother name [" << names.first << "] " << names.second;
            }
        }
        // The old lines all stand, in order, line ends included; at most the
        // written key's line changed, or up to three lines came in.
        const auto old = linesOf(before), now = linesOf(after);
        ASSERT_GE(now.size(), old.size()) << trace;
        ASSERT_LE(now.size(), old.size() + 3) << trace;
        size_t differing = 0;
        for (size_t i = 0, j = 0; i < old.size(); ++i, ++j) {
            while (j < now.size() && old[i] != now[j] && now.size() - j > old.size() - i)
                ++j; // a line put in
            if (j >= now.size() || old[i] != now[j])
                ++differing; // the replaced line, or the last line given its end
        }
        ASSERT_LE(differing, 1u) << trace;

        // Read -> write -> read: writing a value read back changes nothing.
        const std::string settled = readRaw();
        ASSERT_TRUE(iniWrite(file, section, key, *iniRead(file, section, key))) << trace;
        ASSERT_EQ(iniRead(file, section, key), trim(value)) << trace;
        if (trim(value) == value) {
            ASSERT_EQ(readRaw(), settled) << trace;
        }
    }
    EXPECT_GT(accepted, 200);
}

} // namespace
