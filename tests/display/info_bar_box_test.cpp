// The info bar's box shows infoBarText exactly, newest line on top, whether a
// change came in as one new line (with the tail cut or not) or as a new text.

#include "display/info_bar_box.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Builds count lines, each ending in CRLF and numbered first to first + count - 1 in that order;
// lines(200, 3) gives 200, 201, 202, so inserting it at 0 puts 200 on top. Every line is the same
// long sentence, so 120 of them make a text of several thousand characters.
std::string lines(int first, int count)
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += "The enemy is now moving. He is thinking about option 1/3 with variation " + std::to_string(i) +
                "/900\r\n";
    return text;
}

TEST(InfoBarBox, TheBoxAlwaysShowsTheTextAsItStands)
{
    QPlainTextEdit edit;
    edit.resize(400, 40);
    InfoBarBox box(&edit);
    std::string text;
    // Each step changes the text left by the one before, so the order matters: the cuts at 3000
    // and 2001 act on the long text built by the earlier steps.
    const struct {
        const char* name;
        std::function<void(std::string&)> change;
    } steps[] = {
        {"first line", [](std::string& t) { t.insert(0, "Day 1\r\n"); }},
        {"many lines on top", [](std::string& t) { t.insert(0, lines(1, 120)); }},
        {"one more on top", [](std::string& t) { t.insert(0, "The current selected unit is Tank-12\r\n"); }},
        {"three lines on top at once", [](std::string& t) { t.insert(0, lines(200, 3)); }},
        {"cut to 3000, then a line", [](std::string& t) { t.resize(3000); t.insert(0, lines(500, 1)); }},
        {"cut in the middle of a line ending", [](std::string& t) { t.resize(2001); t.insert(0, lines(7, 1)); }},
        {"a whole new text", [](std::string& t) { t = "The war is over!"; }},
        {"a line in front of a text without an ending", [](std::string& t) { t.insert(0, "Saved.\r\n"); }},
        {"a line not in front", [](std::string& t) { t += "and more\r\n"; }},
        {"letters beyond ASCII", [](std::string& t) { t.insert(0, "Zo\xc3\xab's turn\r\n"); }},
        {"cleared", [](std::string& t) { t.clear(); }},
        {"a line after clearing", [](std::string& t) { t.insert(0, "Day 2\r\n"); }},
    };
    // flush makes the box take the pending text at once, so the comparison need not wait for the
    // event loop. The expected text has CRLF turned into LF, the line ending the edit holds, and a
    // scroll value of 0 keeps the newest line, the top one, in view.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(text);
        box.show(text);
        box.flush();
        EXPECT_EQ(edit.toPlainText(), QString::fromStdString(text).replace("\r\n", "\n"));
        EXPECT_EQ(edit.verticalScrollBar()->value(), 0);
    }
}

} // namespace

// Many changes between two turns of the event loop reach the box as one.
TEST(InfoBarBox, TheBoxTakesTheTextOncePerTurnOfTheEventLoop)
{
    QPlainTextEdit edit;
    InfoBarBox box(&edit);
    std::string text = lines(1, 50);
    box.show(text);
    QCoreApplication::processEvents();
    int changes = 0;
    // Connected only after the first load has been processed, so the count holds just what the
    // loop below causes.
    QObject::connect(edit.document(), &QTextDocument::contentsChange, [&] { ++changes; });
    for (int i = 0; i < 80; ++i) {
        // The cut keeps the text bounded the way the info bar's tail cut does, so the batch mixes
        // a cut with new lines on top.
        if (text.size() > 6000)
            text.resize(3000);
        text.insert(0, lines(100 + i, 1));
        box.show(text);
    }
    EXPECT_EQ(changes, 0) << "nothing yet";
    QCoreApplication::processEvents();
    EXPECT_LE(changes, 2) << "the cut and the new lines";
    EXPECT_EQ(edit.toPlainText(), QString::fromStdString(text).replace("\r\n", "\n"));
}
