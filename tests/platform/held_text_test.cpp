// A held text read as letters and cut to a field keeps every U+FEFF it
// holds, so reading it again, or cutting it again, changes nothing: two
// machines that read one name once and twice hold the same name.

#include "platform/held_text.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST(HeldText, ReadingAndCuttingAgainChangeNothing)
{
    constexpr size_t kAny = std::numeric_limits<size_t>::max();
    const struct {
        const char* what;
        std::string text;
        std::string field; // what a 15-byte field keeps
    } rows[] = {
        {"a byte order mark at the start", "\uFEFFZ\u00FCrich", "\uFEFFZ\u00FCrich"},
        {"two at the start", "\uFEFF\uFEFFZ\u00FCrich", "\uFEFF\uFEFFZ\u00FCrich"},
        {"one inside", "Z\u00FC\uFEFFrich", "Z\u00FC\uFEFFrich"},
        {"one at the start of a long name", "\uFEFFZ\u00FCrich-am-See", "\uFEFFZ\u00FCrich-am-S"},
        {"letters and accents", "e\u0301\u00C4\U0001F600", "e\u0301\u00C4\U0001F600"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(lettersOf(row.text).toStdString(), row.text);
        EXPECT_EQ(wholeLettersWithin(row.text, kAny, kAny), row.text);
        const std::string cut = textWithin(row.text, 15, 15);
        EXPECT_EQ(cut, row.field);
        EXPECT_EQ(textWithin(cut, 15, 15), cut);
    }
}

// Qt finds a letter boundary between every two code units of a text that
// holds Devanagari, inside a surrogate pair too; a cut never falls there.
TEST(HeldText, ACutBesideDevanagariKeepsEveryEmojiWhole)
{
    const std::string text = "\u0928\U0001F600\U0001F600x";
    EXPECT_EQ(wholeLettersWithin(text, 10, 9), "\u0928\U0001F600");
    EXPECT_EQ(wholeLettersWithin(text, 10, 6), "\u0928");
    EXPECT_EQ(letterStartAt(QString::fromUtf8(text), 2), 1) << "the emoji's first half";
}
