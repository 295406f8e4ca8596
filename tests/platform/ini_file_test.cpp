/*
 * Checks the settings reader and writer against the raw bytes of the file. The reader matches
 * section and key names in any case, trims the blanks around a value and gives nullopt for
 * anything absent, including a missing file. The writer replaces a key in place, adds a new key at
 * the end of its section and a new section at the end of the file, and keeps each file's line
 * ends. It refuses names or values that would change the file's line structure and then leaves the
 * file untouched.
 */
#include "platform/ini_file.h"

#include "platform/ini_file_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class IniFile : public IniFileFixture {};

TEST_F(IniFile, ReadsRawValuesWithNamesInAnyCase)
{
    // The data covers a leading comment line, CRLF line ends, and blanks around both the key and
    // the value of score2.
    writeRaw("; the hall of fame\r\n[HiScores]\r\nScore1=1200,Ada,Green\r\n  score2 =  77  \r\n"
             "[Database]\r\nPassword=a=b;c\r\n");
    struct Row {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } rows[] = {
        {"HiScores", "Score1", "1200,Ada,Green"}, // commas stay: no quoting
        {"hiscores", "SCORE2", "77"},             // blanks around the value go
        {"Database", "Password", "a=b;c"},        // only the first "=" splits
        {"HiScores", "Score3", std::nullopt},
        {"Missing", "Score1", std::nullopt},
        {"Database", "Score1", std::nullopt},     // a key of another section
    };
    for (const Row& row : rows)
        EXPECT_EQ(iniRead(file, row.section, row.key), row.expected) << row.section << "/" << row.key;
    EXPECT_EQ(iniRead(dir.path().toStdString() + "/none.ini", "HiScores", "Score1"), std::nullopt);
}

TEST_F(IniFile, WriteReplacesAddsKeysAndSectionsAndKeepsEverythingElse)
{
    writeRaw("; kept comment\n[HiScores]\nScore1=10\n\n[Other]\nx=1\n");
    ASSERT_TRUE(iniWrite(file, "HiScores", "Score1", "20"));
    // "hiscores" finds the existing section, so Score2 goes right after Score1 and before the
    // blank line.
    ASSERT_TRUE(iniWrite(file, "hiscores", "Score2", "30"));
    // A section that is not in the file is added at the end, after a blank line.
    ASSERT_TRUE(iniWrite(file, "Database", "Password", "pw"));
    EXPECT_EQ(readRaw(), "; kept comment\n[HiScores]\nScore1=20\nScore2=30\n\n[Other]\nx=1\n\n"
                         "[Database]\nPassword=pw\n");
}

TEST_F(IniFile, WriteKeepsWindowsLineEndsAndMakesNewFilesPrivate)
{
    ASSERT_TRUE(iniWrite(file, "Database", "Password", "pw"));
    // A file the writer creates has no group or other permission bits.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    writeRaw("[A]\r\nk=1\r\n");
    ASSERT_TRUE(iniWrite(file, "A", "j", "2"));
    // The added line takes the CRLF ending of the file it joins.
    EXPECT_EQ(readRaw(), "[A]\r\nk=1\r\nj=2\r\n");
}

TEST_F(IniFile, WriteRefusesNamesAndValuesThatWouldBreakTheLines)
{
    writeRaw("[A]\nk=1\n");
    // A newline in the value would start a section head, a "]" would close the section name early,
    // and a "=" in the key would split it; an empty section name is refused too.
    EXPECT_FALSE(iniWrite(file, "A", "k", "1\n[B]"));
    EXPECT_FALSE(iniWrite(file, "A]", "k", "1"));
    EXPECT_FALSE(iniWrite(file, "A", "k=", "1"));
    EXPECT_FALSE(iniWrite(file, "", "k", "1"));
    EXPECT_EQ(readRaw(), "[A]\nk=1\n");
    // A missing folder gives false instead of an exception.
    EXPECT_FALSE(iniWrite(fs::path(dir.path().toStdString()) / "no" / "such" / "x.ini", "A", "k", "1"));
}

} // namespace
