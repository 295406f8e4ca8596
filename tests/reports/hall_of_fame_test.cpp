// The hall of fame store: reading section "HiScores", the test whether a
// score earns a place, the insertion and the lines written back.

#include "model/pieces.h"
#include "platform/ini_file.h"
#include "reports/hall_of_fame.h"
#include "reports/hall_of_fame_state.h"
#include "setup/setup_outputs.h"
#include "support/read_back.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Each test starts with an empty table and an ini file in a fresh temporary folder that does not
// exist yet. Skill 5, a 30 by 30 map and day 10 are what new entries write as "5,", "*30x30" and
// "%10".
class HallOfFame : public ::testing::Test {
protected:
    HallOfFame()
    {
        gstrIniFile = file.string();
        gHighScores = {};
        gintHighScoreCount = 0;
        gbytSkillLevel = 5;
        gintMapColumns = 30;
        gintMapRows = 30;
        gintDayNumber = 10;
    }
    // Skill is a global, so it is put back to 1 for later tests.
    ~HallOfFame() override { gbytSkillLevel = 1; }

    void writeRaw(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // An absent key reads as an empty string, which lets a test tell a missing slot from a written
    // one.
    std::string key(int n) const { return iniRead(file, "HiScores", "Score" + std::to_string(n)).value_or(""); }
    void read() { HighScoreGetScoresP(file.string()); }
    // Today's date in the same text form the store writes, so expected keys can be built from it.
    static std::string today() { return highScoreDateText(QDate::currentDate()); }

    QTemporaryDir dir;
    // dir is declared before file, so the folder exists when the path is built from it.
    std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "Torvane.ini";
};

// Five entries, best first; the fifth is skill 5, score 1000.
const char* const kFullTable = "[HiScores]\r\n"
                               "Score1=9,20000;Ann~1/2/2026*30x30%40\r\n"
                               "Score2=7,30000;Bob~1/3/2026*30x30%41\r\n"
                               "Score3=5,5000;Cid~1/4/2026*30x30%42\r\n"
                               "Score4=5,2000;Dee~1/5/2026*30x30%43\r\n"
                               "Score5=5,1000;Eve~1/6/2026*30x30%44\r\n";

TEST_F(HallOfFame, NoFileAnyScoreEvenANegativeOneBecomesScoreOne)
{
    // With no file the count is 0, and any score qualifies for an empty table, even a negative
    // one.
    read();
    EXPECT_EQ(gintHighScoreCount, 0);
    EXPECT_TRUE(HighScoreIsItAHighScoreF(-265));
    HighScoreAddScoreAndSaveP("Anna", -265);
    EXPECT_EQ(gintHighScoreCount, 1);
    // A line holds skill, score, name, date, map size and days, in that order, between the
    // separators ",", ";", "~", "*" and "%".
    EXPECT_EQ(key(1), "5,-265;Anna~" + today() + "*30x30%10");
    EXPECT_EQ(key(2), "");
}

TEST_F(HallOfFame, AFullTableOffersAPlaceOnlyAboveItsFifth)
{
    writeRaw(kFullTable);
    read();
    ASSERT_EQ(gintHighScoreCount, 5);
    // A place is offered only to a score that ranks strictly above the fifth. Skill ranks first
    // and score second, so a tie loses, and a higher skill wins whatever its score.
    const struct {
        const char* name;
        uint8_t skill;
        int32_t score;
        bool offered;
    } rows[] = {
        {"a tie with the fifth", 5, 1000, false},
        {"one more than the fifth", 5, 1001, true},
        {"below the fifth", 5, 999, false},
        {"a higher skill, a tiny score", 6, 10, true},
        {"a lower skill, a huge score", 4, 900000, false},
    };
    for (const auto& row : rows) {
        // The skill of a candidate comes from gbytSkillLevel, not from an argument.
        gbytSkillLevel = row.skill;
        EXPECT_EQ(HighScoreIsItAHighScoreF(row.score), row.offered) << row.name;
    }
}

TEST_F(HallOfFame, ANewEntryPushesTheFifthOutOrRanksAboveEveryLowerSkill)
{
    writeRaw(kFullTable);
    read();
    // 1001 beats the fifth entry at the same skill. The fifth entry drops out and the count stays
    // at 5.
    HighScoreAddScoreAndSaveP("Fay", 1001);
    EXPECT_EQ(gintHighScoreCount, 5);
    EXPECT_EQ(key(4), "5,2000;Dee~1/5/2026*30x30%43");
    EXPECT_EQ(key(5), "5,1001;Fay~" + today() + "*30x30%10") << "Eve is out";

    gbytSkillLevel = 6;
    // Skill 6 ranks below the single skill 7 entry and above every skill 5 entry, so the former
    // fourth entry now ends the table.
    HighScoreAddScoreAndSaveP("Gus", 10);
    EXPECT_EQ(key(2), "7,30000;Bob~1/3/2026*30x30%41");
    EXPECT_EQ(key(3), "6,10;Gus~" + today() + "*30x30%10") << "above all skill 5 entries";
    EXPECT_EQ(key(4), "5,5000;Cid~1/4/2026*30x30%42");
    EXPECT_EQ(key(5), "5,2000;Dee~1/5/2026*30x30%43");
}

TEST_F(HallOfFame, ANetworkGameStoresSkillZeroBelowEveryGameAgainstTheComputer)
{
    writeRaw("[HiScores]\r\nScore1=1,5;Ann~1/2/2026*30x30%40\r\n");
    read();
    // Skill 0 ranks last whatever the score, so 900000 still lands below an entry with skill 1 and
    // score 5.
    gbytSkillLevel = 0;
    HighScoreAddScoreAndSaveP("Net", 900000);
    EXPECT_EQ(key(1), "1,5;Ann~1/2/2026*30x30%40");
    EXPECT_EQ(key(2), "0,900000;Net~" + today() + "*30x30%10");
}

TEST_F(HallOfFame, AMissingKeyEndsTheTableAndTheLaterKeyComesBackAfterASave)
{
    // Score2 is missing, so reading stops after Score1 and Score3 is not loaded. Saving writes
    // Score2 and leaves Score3 in the file, so a second read finds three entries.
    writeRaw("[HiScores]\r\nScore3=9,7;Old~1/2/2026*30x30%4\r\nScore1=9,50;Ann~1/2/2026*30x30%40\r\n");
    read();
    EXPECT_EQ(gintHighScoreCount, 1);
    HighScoreAddScoreAndSaveP("Bob", 20);
    EXPECT_EQ(key(2), "5,20;Bob~" + today() + "*30x30%10");
    read();
    EXPECT_EQ(gintHighScoreCount, 3);
    EXPECT_EQ(gHighScores[3].Name, "Old");
}

TEST_F(HallOfFame, AnEntryIsReadAndWrittenBackAsItStood)
{
    writeRaw("[HiScores]\r\nScore1=7,499802;Commander~12/10/2026*30x30%10\r\n");
    read();
    ASSERT_EQ(gintHighScoreCount, 1);
    const HighScoreInfo& entry = gHighScores[1];
    EXPECT_EQ(entry.Skill, 7);
    EXPECT_EQ(entry.Score, 499802);
    EXPECT_EQ(entry.Name, "Commander");
    EXPECT_EQ(entry.Date, QDate(2026, 12, 10));
    EXPECT_EQ(entry.MapSize, "30x30");
    EXPECT_EQ(entry.Days, 10);
    // A skill 1 entry ranks below this skill 7 entry, so the stored line is written back
    // unchanged.
    gbytSkillLevel = 1;
    HighScoreAddScoreAndSaveP("Low", 1);
    EXPECT_EQ(key(1), "7,499802;Commander~12/10/2026*30x30%10");
}

// Mend: the date is month/day/year in every locale, so a file written under
// one locale reads back under another.
TEST_F(HallOfFame, TheDateHasOneFormWhateverTheLocale)
{
    // The current default locale is saved so it can be restored at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(highScoreDateText(QDate(2026, 12, 10)), "12/10/2026");
    EXPECT_EQ(highScoreDateText(QDate(2026, 1, 5)), "1/5/2026");
    // Saved under a German default locale and then read under a US one, the date still parses,
    // because its text does not depend on the locale.
    HighScoreAddScoreAndSaveP("Anna", 100);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    gHighScores = {};
    read();
    EXPECT_EQ(gHighScores[1].Date, QDate::currentDate());
    QLocale::setDefault(before);
    // Only month/day/year in digits with a four-digit year is accepted, with or without leading
    // zeros. Impossible days and months, other separators, trailing text and a sign are all
    // rejected.
    for (const char* text : {"12/10/2026", "1/5/2026", "01/05/2026"})
        EXPECT_TRUE(highScoreDateFromText(text).isValid()) << text;
    for (const char* text : {"", "10.12.2026", "13/1/2026", "2/30/2026", "1/5/26", "1/5/2026x", "-1/5/2026"})
        EXPECT_FALSE(highScoreDateFromText(text).isValid()) << text;
}

// The name is kept as typed, the five separators included: they stand
// before the name or in it, never in the date, map size and days after it.
// Only its outer blanks stay out of the file, and a line break, which no line
// of the store can carry, goes in as a blank.
TEST_F(HallOfFame, ANameReadsBackAsTyped)
{
    const struct {
        const char* typed;
        const char* inFile;
    } rows[] = {
        {"Anna", "Anna"},
        {"A,n;n~a*%", "A,n;n~a*%"},
        {"%*~;,", "%*~;,"},
        {"Sgt. 100% ~Ace~", "Sgt. 100% ~Ace~"},
        {"5,77;X~1/1/2026", "5,77;X~1/1/2026"},
        {"  Anna  ", "Anna"},
        {"Two\r\nLines", "Two  Lines"},
        {"Cut\nShort", "Cut Short"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // The file and the table are cleared for each row, so every row's entry becomes Score1.
        std::filesystem::remove(file);
        gHighScores = {};
        gintHighScoreCount = 0;
        HighScoreAddScoreAndSaveP(row.typed, 77);
        // The name in memory keeps its outer blanks and line breaks. Only the text written to the
        // file is trimmed, with CR LF becoming two blanks and LF one.
        EXPECT_EQ(gHighScores[1].Name, row.typed) << "in memory exactly as typed";
        EXPECT_EQ(key(1), std::string("5,77;") + row.inFile + "~" + today() + "*30x30%10");
        gHighScores = {};
        // logged collects the log lines written from here on; an empty result means the read found
        // nothing damaged.
        const NewLogLines logged;
        read();
        ASSERT_EQ(gintHighScoreCount, 1);
        EXPECT_EQ(gHighScores[1], (HighScoreInfo{row.inFile, 77, 5, QDate::currentDate(), "30x30", 10}));
        EXPECT_TRUE(logged().empty());
    }
}

// A hand-edited store may put blanks around the date, as around the numbers.
TEST_F(HallOfFame, ADateWithBlanksAroundItIsRead)
{
    // Blanks around the numbers and the date are ignored when the line is read.
    writeRaw("[HiScores]\r\nScore1=9, 5 ;Ann~ 1/2/2026 *30x30% 4 \r\n");
    const NewLogLines logged;
    read();
    ASSERT_EQ(gintHighScoreCount, 1);
    EXPECT_EQ(gHighScores[1].Score, 5);
    EXPECT_EQ(gHighScores[1].Date, QDate(2026, 1, 2));
    EXPECT_EQ(gHighScores[1].Days, 4);
    EXPECT_TRUE(logged().empty());
}

TEST_F(HallOfFame, AnEmptyNameIsAccepted)
{
    HighScoreAddScoreAndSaveP("", 77);
    EXPECT_EQ(key(1), "5,77;~" + today() + "*30x30%10");
}

TEST_F(HallOfFame, AValueOfThreeHundredCharactersIsReadCutAt254)
{
    // A 300-character name is read only up to 254 characters, which cuts off the "~" after it. The
    // name comes back empty while the score ahead of it still parses, and the cut is logged.
    const std::string name(300, 'n');
    writeRaw("[HiScores]\r\nScore1=9,5;" + name + "~1/2/2026*30x30%4\r\n");
    const NewLogLines logged;
    read();
    ASSERT_EQ(gintHighScoreCount, 1);
    EXPECT_EQ(gHighScores[1].Score, 5);
    EXPECT_EQ(gHighScores[1].Name, "") << "its closing separator was cut off";
    EXPECT_FALSE(logged().empty());
}

TEST_F(HallOfFame, DamagedEntriesKeepWhatTheirSlotHeldAndAreLogged)
{
    // The slots are filled in advance, so each field that fails to parse can be seen keeping its
    // earlier value.
    gHighScores[1] = {"Prev", 11, 3, QDate(2025, 1, 1), "9x9", 6};
    gHighScores[2] = {"Prev2", 22, 3, QDate(2025, 1, 2), "8x8", 7};
    gHighScores[3] = {"Prev3", 33, 3, QDate(2025, 1, 3), "7x7", 8};
    gHighScores[4] = {"Prev4", 44, 3, QDate(2025, 1, 4), "6x6", 9};
    writeRaw("[HiScores]\r\n"
             "Score1=no separators at all\r\n"
             "Score2=x9,12z;Bad~1/2/2026*30x30%4\r\n"
             "Score3=4,13;Cat~yesterday*30x30%4\r\n"
             "Score4=4,99999999999;Dog*30x30~1/2/2026%70000\r\n");
    const NewLogLines logged;
    // Each field is parsed on its own. A field that fails keeps the slot's earlier value and is
    // logged, while the fields that parse replace theirs. A line with no separators changes
    // nothing, a score too large for 32 bits and days too large for 16 bits are refused, and a "~"
    // that follows the "*" leaves the date unchanged.
    read();
    EXPECT_EQ(gintHighScoreCount, 4);
    EXPECT_EQ(gHighScores[1], (HighScoreInfo{"Prev", 11, 3, QDate(2025, 1, 1), "9x9", 6})) << "left as it was";
    EXPECT_EQ(gHighScores[2], (HighScoreInfo{"Bad", 22, 3, QDate(2026, 1, 2), "30x30", 4})) << "numbers kept";
    EXPECT_EQ(gHighScores[3], (HighScoreInfo{"Cat", 13, 4, QDate(2025, 1, 3), "30x30", 4})) << "date kept";
    EXPECT_EQ(gHighScores[4].Skill, 4);
    EXPECT_EQ(gHighScores[4].Score, 44) << "past 32 bits";
    EXPECT_EQ(gHighScores[4].Name, "Dog*30x30");
    EXPECT_EQ(gHighScores[4].Date, QDate(2025, 1, 4)) << "the date's close stands before its open";
    EXPECT_EQ(gHighScores[4].Days, 9) << "past 16 bits";
    const std::vector<std::string> lines = logged();
    // At least six lines are logged, and each one names the reading function.
    EXPECT_GE(lines.size(), 6u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("HighScoreGetScoresP"), std::string::npos) << line;
}

} // namespace
