// Chat and the connection test on the main window of a network game: a line
// sent on Enter, lines received while the player has not read them, the
// reading, and the test's ticks, time-out and answer.

#include "display/frm_map.h"
#include "network/chat.h"
#include "network/chat_box_room.h"
#include "network/data_in.h"
#include "network/loopback.h"
#include "network/messages.h"
#include "network/messages_layout.h"
#include "platform/held_text.h"
#include "reports/shared_timer.h"
#include "setup/game_state.h"
#include "support/sounds_asked.h"
#include "support/world.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class Chat : public ::testing::Test {
protected:
    Chat()
    {
        gbytGameType = GameType::Network;
        gstrPendingChatText.clear();
        gbytSharedTimerMode = 0;
    }
    ~Chat() override { gbytGameType = GameType::OnePlayer; }

    std::string box() const { return f->txtMessage->text().toStdString(); }
    bool boxBold() const { return f->txtMessage->font().bold(); }
    QColor boxText() const { return f->txtMessage->palette().color(QPalette::Text); }
    QColor boxBackground() const { return f->txtMessage->palette().color(QPalette::Base); }
    QTimer* testTimer() const { return f->findChild<QTimer*>("tmrTestConnection"); }

    std::unique_ptr<FrmMap> f = std::make_unique<FrmMap>();
    SentMessages sent;
    SoundsAsked sounds;
};

const char* const kHint = "Type message here, then hit <ENTER> to send.";

// A player's click with button at a point of a widget.
void clickAt(QWidget* widget, const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// A player's left click at the middle of a box.
void click(QWidget* box) { clickAt(box, QRectF(box->rect()).center()); }

// A player's typing, lower-case letters and Enter.
void type(QWidget* box, const std::string& letters)
{
    for (char c : letters) {
        const auto key = static_cast<int>(c == '\r' ? Qt::Key_Return : Qt::Key_A + (c - 'a'));
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, c == '\r' ? QString() : QString(QChar(c)));
        QCoreApplication::sendEvent(box, &event);
    }
}

// A key the player presses in a box, with the letters it types.
void press(QWidget* box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(box, &event);
}

// The player's paste of text over what is selected, with the keys.
void paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    press(box, Qt::Key_V, Qt::ControlModifier);
}

// The player's paste of text over all the box holds.
void pasteOverAll(QWidget* box, const QString& text)
{
    press(box, Qt::Key_A, Qt::ControlModifier);
    paste(box, text);
}

// The player's paste of text with a right click on the box and a click on
// Paste in the menu it opens, before the game's loop runs again.
void pasteFromMenuBeforeTheLoop(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    const QPoint middle = box->rect().center();
    QContextMenuEvent right(QContextMenuEvent::Mouse, middle, box->mapToGlobal(middle));
    QCoreApplication::sendEvent(box, &right);
    QMenu* menu = box->findChild<QMenu*>();
    ASSERT_TRUE(menu != nullptr && menu->isVisible()) << "the box opens its menu";
    const QString pasteKeys = "\t" + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu->actions();
    const auto paste =
        std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text().endsWith(pasteKeys); });
    ASSERT_NE(paste, actions.end()) << "the menu offers Paste";
    clickAt(menu, QRectF(menu->actionGeometry(*paste)).center());
}

// The same paste, and the game's loop runs.
void pasteFromMenu(QLineEdit* box, const QString& text)
{
    pasteFromMenuBeforeTheLoop(box, text);
    QCoreApplication::processEvents();
}

// A box that pastes with the middle button inside the button's release, as
// a line edit pastes the selection where the window system keeps one; the
// platform the tests run on keeps none, and this box pastes the clipboard.
class SelectionPastingBox final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::MiddleButton) {
            QLineEdit::mouseReleaseEvent(event);
            return;
        }
        deselect();
        paste();
    }
};

// The chat box under the map.
QLineEdit* chatBox(FrmMap& f) { return f.txtMessage; }

// A box of the window with the chat box's room, which pastes with the
// middle button.
QLineEdit* selectionPastingBox(FrmMap& f)
{
    auto* box = new SelectionPastingBox(&f);
    new ChatBoxRoom(box);
    return box;
}

// The player's paste of the selection with the middle button, at the end of
// what a selection pasting box holds.
void pasteSelection(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    clickAt(box, QPointF(box->rect().right() - 2, box->rect().center().y()), Qt::MiddleButton);
}

// A paste into an empty box where the player typed "hello" (all of it
// selected, or the cursor at its end) shows what the box takes of it, Ctrl+Z
// gives "hello" back and Ctrl+Shift+Z the paste again.
void expectAPasteUndoneWhole(QLineEdit* box, const std::function<void(QLineEdit*, const QString&)>& pasteBy,
                             bool overAll, const QString& text)
{
    type(box, "hello");
    if (overAll)
        press(box, Qt::Key_A, Qt::ControlModifier);
    pasteBy(box, text);
    const QString pasted = ((overAll ? QString() : QStringLiteral("hello")) + text).left(32767);
    EXPECT_EQ(box->text().size(), pasted.size()) << "what the box takes of the paste";
    EXPECT_TRUE(box->text() == pasted);
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text().size(), 5) << "Ctrl+Z gives back what the box held";
    EXPECT_TRUE(box->text() == "hello") << box->text().left(20).toStdString() << "...";
    press(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text().size(), pasted.size()) << "Ctrl+Shift+Z gives the paste again";
}

// The UTF-8 of n copies of one letter.
std::string letters(const char* letter, int n)
{
    std::string text;
    for (int k = 0; k < n; ++k)
        text += letter;
    return text;
}

} // namespace

// The hint is no text of the box: a click, typing and Enter send what was
// typed, and the empty box shows the hint again.
TEST_F(Chat, AClickTypingAndEnterSendExactlyWhatWasTyped)
{
    EXPECT_EQ(box(), "");
    EXPECT_EQ(f->txtMessage->placeholderText().toStdString(), kHint) << "the hint shows while the box is empty";
    click(f->txtMessage);
    type(f->txtMessage, "hello\r");
    EXPECT_EQ(sent.texts, std::vector<std::string>{"10hello;6~9;"});
    EXPECT_EQ(box(), "");
    EXPECT_EQ(f->txtMessage->placeholderText().toStdString(), kHint);
}

TEST_F(Chat, EnterSendsTheLineAndEmptiesTheBox)
{
    f->txtMessage->setText(QString::fromUtf8("Attack at dawn \xc3\xa9 \xe2\x82\xac"));
    frmMap_txtMessage_KeyDown(65, 0);
    EXPECT_TRUE(sent.texts.empty()) << "only Enter sends";
    frmMap_txtMessage_KeyDown(13, 0);
    ASSERT_EQ(sent.texts.size(), 1u);
    EXPECT_EQ(sent.texts[0], "10Attack at dawn \xc3\xa9 \xe2\x82\xac;6~9;") << "every letter as typed, in UTF-8";
    EXPECT_EQ(box(), "");
    EXPECT_TRUE(sounds.played(16));
    f->txtMessage->setText("x;6~9;y");
    emit f->txtMessage->returnPressed();
    EXPECT_EQ(sent.texts.back(), "10x;6?9;y;6~9;") << "a typed \"~\" crosses as \"?\", so no end mark can cut the line";
}

TEST_F(Chat, LinesReceivedBeforeReadingAreJoinedByBlanks)
{
    DataInP("10first");
    DataInP("10second");
    EXPECT_EQ(sounds.count(6), 2);
    EXPECT_EQ(gbytSharedTimerMode, SharedTimerMode::BlinkChat);
    EXPECT_TRUE(f->tmrShared->isActive());
    EXPECT_EQ(f->tmrShared->interval(), 50);
    f->cmdReadMessage->click();
    EXPECT_EQ(box(), " first second");
    EXPECT_EQ(gstrPendingChatText, "");
    EXPECT_FALSE(f->tmrShared->isActive());
    EXPECT_EQ(f->cmdReadMessage->text().toStdString(), "Read/Clear Message");
    EXPECT_FALSE(boxBold());
    EXPECT_EQ(boxText(), QColor(0, 0, 0));
    EXPECT_EQ(boxBackground(), QColor(255, 255, 255));
    f->cmdReadMessage->click();
    EXPECT_EQ(box(), "") << "nothing waiting empties the box";
}

// A peer that sends line after line while nobody reads them fills the
// waiting text only up to what the chat box can show.
TEST_F(Chat, TextWaitingToBeReadStopsAtWhatTheBoxShows)
{
    std::string joined;
    for (int n = 0; n < 100; ++n) {
        const std::string line = std::to_string(n) + std::string(1000, static_cast<char>('a' + n % 26));
        DataInP("10" + line);
        joined += " " + line;
    }
    const size_t shown = 65536;
    EXPECT_EQ(gstrPendingChatText.size(), shown);
    EXPECT_TRUE(gstrPendingChatText == joined.substr(0, shown));
    EXPECT_EQ(sounds.count(6), 100) << "every line still rings";
    f->cmdReadMessage->click();
    EXPECT_TRUE(box() == joined.substr(0, shown));
}

// A line that the other machine's box held and one message carries shows
// whole when read, with its blank, also behind a short line waiting unread.
TEST_F(Chat, AReceivedLineThatOneMessageCarriesShowsWholeWhenRead)
{
    const struct {
        const char* what;
        std::vector<std::string> lines;
    } rows[] = {
        {"a box of three-byte letters as long as one message carries", {letters("\u20AC", 21843)}},
        {"a full box of one-byte letters", {std::string(32767, 'a')}},
        {"a long line behind a short one", {"gg", letters("\u20AC", 21000)}},
        {"two full boxes of one-byte letters", {std::string(32767, 'a'), std::string(32767, 'b')}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::string joined;
        for (const std::string& line : row.lines) {
            DataInP("10" + line);
            joined += " " + line;
        }
        f->cmdReadMessage->click();
        EXPECT_EQ(box().size(), joined.size());
        EXPECT_TRUE(box() == joined) << "the lines as they came";
    }
}

// What the box is given to read may be longer than a line the player types:
// until a line is sent, typing never makes it longer, and an undo keeps it.
TEST_F(Chat, TypingNeverLengthensALongTextShownToRead)
{
    DataInP("10" + std::string(40000, 'a'));
    f->cmdReadMessage->click();
    const std::string shown = box();
    ASSERT_EQ(shown.size(), 40001u);
    f->txtMessage->end(false);
    type(f->txtMessage, "b");
    EXPECT_TRUE(box() == shown) << "nothing typed past what is shown";
    f->txtMessage->backspace();
    type(f->txtMessage, "bc");
    const std::string edited = shown.substr(0, 40000) + "b";
    EXPECT_TRUE(box() == edited) << "as much as was taken away";
    f->txtMessage->clear();
    f->txtMessage->undo();
    EXPECT_TRUE(box() == edited) << "an undo brings it back whole";
    type(f->txtMessage, "\r");
    EXPECT_TRUE(sent.texts.back() == "10" + edited + ";6~9;");
    paste(f->txtMessage, QString(40000, u'c'));
    EXPECT_EQ(box(), std::string(32767, 'c')) << "once a line is sent, the box takes a line again";
}

TEST_F(Chat, TheTestCountsTwentySecondsThenGivesUp)
{
    f->cmdTestConnection->click();
    EXPECT_EQ(sent.texts, std::vector<std::string>{"531;6~9;"});
    EXPECT_FALSE(f->cmdTestConnection->isEnabled());
    EXPECT_TRUE(testTimer()->isActive());
    EXPECT_EQ(box(), "Testing connection with remote system.");
    EXPECT_TRUE(boxBold());
    EXPECT_EQ(boxText(), QColor(255, 0, 0));
    EXPECT_EQ(boxBackground(), QColor(0, 0, 0));
    for (int tick = 1; tick <= 20; ++tick)
        frmMap_tmrTestConnection_Timer();
    EXPECT_EQ(box(), "Testing connection with remote system. Elasped time = 20 seconds.");
    EXPECT_TRUE(testTimer()->isActive());
    frmMap_tmrTestConnection_Timer();
    EXPECT_EQ(box(), "More than 20 seconds have elasped and no reply was received. "
                     "Its possible that the connection was lost.");
    EXPECT_FALSE(testTimer()->isActive());
    EXPECT_TRUE(f->cmdTestConnection->isEnabled());
}

TEST_F(Chat, TheOtherSideAnswersATestAndItsAnswerEndsOurs)
{
    DataInP("531");
    EXPECT_EQ(sent.texts, std::vector<std::string>{"532;6~9;"});
    EXPECT_EQ(box(), "") << "an answer shows nothing";
    f->cmdTestConnection->click();
    frmMap_tmrTestConnection_Timer();
    DataInP("532");
    EXPECT_EQ(box(), "A reply was received from the remote system. You are connected.");
    EXPECT_EQ(boxBackground(), QColor(255, 255, 0));
    EXPECT_EQ(boxText(), QColor(255, 0, 0));
    EXPECT_FALSE(testTimer()->isActive());
    EXPECT_TRUE(f->cmdTestConnection->isEnabled());
    DataInP("539");
    EXPECT_EQ(sent.texts.size(), 2u) << "another digit does nothing";
}

TEST_F(Chat, ClickingIntoTheBoxPutsItBackToNormal)
{
    f->cmdTestConnection->click();
    frmMap_txtMessage_Click();
    EXPECT_FALSE(boxBold());
    EXPECT_EQ(boxText(), QColor(0, 0, 0));
    EXPECT_EQ(boxBackground(), QColor(255, 255, 255));
}

// The box holds 32,767 characters and cuts what a paste or a key adds past
// them at a whole letter: a letter that crosses the end goes whole, as half
// an emoji or half a family would cross as "?" or as another letter.
TEST_F(Chat, TheBoxCutsWhatGoesPastItsEndAtAWholeLetter)
{
    const struct {
        const char* what;
        int before;
        const char* added;
        const char* kept;
    } rows[] = {
        {"an emoji past the last character", 32766, "\U0001F600", ""},
        {"a family emoji across the end", 32760, "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", ""},
        {"a letter with its accent across the end", 32766, "e\u0301", ""},
        {"an emoji past the end after a Devanagari letter", 32765, "\u0928\U0001F600", "\u0928"},
        {"letters that reach the end", 32765, "\U0001F600", "\U0001F600"},
        {"plain letters past the end", 32765, "abcd", "ab"},
        {"a family emoji with six left", 32761, "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", ""},
        {"a family emoji with three left", 32764, "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", ""},
        {"a family emoji that reaches the end", 32756, "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466",
         "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
        {"a flag with two left", 32765, "\U0001F1EB\U0001F1F7", ""},
        {"a flag that reaches the end", 32763, "\U0001F1EB\U0001F1F7", "\U0001F1EB\U0001F1F7"},
        {"a keycap with one left", 32766, "1\uFE0F\u20E3", ""},
        {"a keycap with two left", 32765, "1\uFE0F\u20E3", ""},
        {"a keycap that reaches the end", 32764, "1\uFE0F\u20E3", "1\uFE0F\u20E3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        f->txtMessage->setText(QString(row.before, u'x'));
        paste(f->txtMessage, QString::fromUtf8(row.added));
        const std::string filled(static_cast<size_t>(row.before), 'x');
        ASSERT_TRUE(box().starts_with(filled));
        EXPECT_EQ(box().substr(filled.size()), row.kept);
    }
}

// A box full of letters UTF-8 writes in three bytes is longer than one
// message carries: over a real link the other machine takes one chat line,
// a whole-letter beginning of what was typed, and the game goes on.
TEST_F(Chat, AFullBoxOfThreeByteLettersCrossesAsOneLineAndTheLinkHolds)
{
    LinkPair pair;
    pair.slave.handle = [&pair](const std::string& text) {
        if (text == wire::withoutEndMark(connectionTestMessage(1)))
            pair.slave.link.send(connectionTestMessage(2));
        else
            DataInP(text);
    };
    pair.master.handle = [](const std::string& text) { DataInP(text); };
    setMessageTransport(&pair.master.link);
    // The link goes before the fixture's recorder sends nothing.
    const std::unique_ptr<void, void (*)(void*)> back(&sent, [](void* s) {
        setMessageTransport(static_cast<SentMessages*>(s));
    });
    const std::string typed = letters("\u20AC", 32767);
    f->txtMessage->setText(QString::fromStdString(typed));
    ASSERT_EQ(box(), typed) << "the box takes 32,767 letters";
    type(f->txtMessage, "\r");
    ASSERT_TRUE(runEventsUntil([&pair] { return !pair.slave.received.empty(); }));
    f->cmdTestConnection->click();
    const std::string answered = "A reply was received from the remote system. You are connected.";
    EXPECT_TRUE(runEventsUntil([this, &answered] { return box() == answered; })) << box().substr(0, 80);

    ASSERT_EQ(pair.slave.received.size(), 2u) << "one chat line and the test";
    const std::string line = wire::parseMessage(pair.slave.received[0]).text;
    EXPECT_GT(line.size(), 60000u) << "as much as one message carries";
    EXPECT_EQ(wholeLettersWithin(typed, typed.size(), line.size()), line) << "a whole-letter beginning";
    EXPECT_TRUE(gstrPendingChatText == " " + line) << "the line waits whole";
    EXPECT_EQ(pair.master.lost + pair.slave.lost, 0) << "no connection dropped";
}

// A line whose first letter is longer than one message carries (a letter
// with thousands of accents, a run of Hangul leading jamo, each one letter)
// crosses as that letter's whole code points that fit, never as an empty line.
TEST_F(Chat, ALineWhoseFirstLetterIsLongerThanAMessageCrossesAsItsFirstCodePoints)
{
    const struct {
        const char* what;
        std::string typed;
    } rows[] = {
        {"a letter and 32,766 combining accents", "a" + letters("\u0301", 32766)},
        {"32,767 Hangul leading jamo", letters("\u1100", 32767)},
        {"32,767 three-byte letters, each a letter of its own", letters("\u20AC", 32767)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        f = std::make_unique<FrmMap>();
        paste(f->txtMessage, QString::fromStdString(row.typed));
        ASSERT_TRUE(box() == row.typed) << "the box takes it whole";
        type(f->txtMessage, "\r");
        ASSERT_FALSE(sent.texts.empty());
        const std::string line = wire::parseMessage(wire::withoutEndMark(sent.texts.back())).text;
        EXPECT_GT(line.size(), 60000u) << "as much as one message carries";
        EXPECT_TRUE(row.typed.starts_with(line)) << "a beginning of what was typed";
        EXPECT_TRUE(lettersOf(line).toStdString() == line) << "whole code points";
        gstrPendingChatText.clear();
        DataInP(wire::withoutEndMark(sent.texts.back()));
        EXPECT_TRUE(gstrPendingChatText == " " + line) << "the other machine holds the line";
    }
}

// What the player types or pastes never makes the box longer than a line; a
// text given to read may be longer and stays as shown while the player edits
// it without lengthening it, until the box holds something else. An undo or
// a redo gives back a text the box held, whole; and a letter or mark that
// does not fit is refused alone, never with what the box held before it. A
// paste the box cut is undone like any paste, a refused letter leaves the
// undo as it was, a paste over a selection that an undo gave back replaces
// all of it, and a paste through the box's menu goes where it was pasted
// however soon the player clicks into the box.
TEST_F(Chat, TheBoxTakesALineOfTypingKeepsWhatItHeldAndGivesItBackWhole)
{
    const QString aLine(32767, u'x');
    const QString aPaste(70000, u'x');
    const QString readLong = " " + QString(20000, u'a') + QString(20000, u'b');
    using Keys = std::function<void(QLineEdit*, FrmMap&)>;
    const auto enterThenUndoAt = [](int cursor) -> Keys {
        return [cursor](QLineEdit* b, FrmMap&) {
            b->setCursorPosition(cursor);
            press(b, Qt::Key_Return);
            press(b, Qt::Key_Z, Qt::ControlModifier);
        };
    };
    const struct {
        const char* what;
        std::vector<std::string> received;
        Keys keys;
        QString kept;
    } rows[] = {
        {"Enter then Ctrl+Z after reading a long line, the cursor inside",
         {readLong.mid(1).toStdString()},
         enterThenUndoAt(20001),
         readLong},
        {"Enter then Ctrl+Z after reading a long line, the cursor at the start",
         {readLong.mid(1).toStdString()},
         enterThenUndoAt(0),
         readLong},
        {"a paste over a read text of two full boxes",
         {std::string(32767, 'a'), std::string(32767, 'a')},
         [&](QLineEdit* b, FrmMap&) {
             pasteOverAll(b, aPaste);
         },
         aLine},
        {"a paste over a read text that begins as the read text does",
         {std::string(32767, 'a'), std::string(32767, 'a')},
         [&](QLineEdit* b, FrmMap&) {
             pasteOverAll(b, " " + aPaste);
         },
         " " + aLine.left(32766)},
        {"a paste over the connection test's line after a long read text",
         {std::string(60000, 'a')},
         [&](QLineEdit* b, FrmMap& f) {
             f.cmdTestConnection->click();
             pasteOverAll(b, aPaste);
         },
         aLine},
        {"a paste after the connection test's line after a long read text",
         {std::string(60000, 'a')},
         [&](QLineEdit* b, FrmMap& f) {
             f.cmdTestConnection->click();
             press(b, Qt::Key_End);
             paste(b, aPaste);
         },
         "Testing connection with remote system." + aLine.left(32767 - 38)},
        {"a combining accent typed into a full box",
         {},
         [&](QLineEdit* b, FrmMap&) {
             paste(b, aLine.left(32766) + "a");
             press(b, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0301)));
         },
         aLine.left(32766) + "a"},
        {"an edit of a read text that does not lengthen it",
         {readLong.mid(1).toStdString()},
         [](QLineEdit* b, FrmMap&) {
             b->setCursorPosition(20001);
             press(b, Qt::Key_Backspace);
             type(b, "zz");
         },
         readLong.left(20000) + "z" + readLong.mid(20001)},
        {"the read text pasted back over a paste over it",
         {readLong.mid(1).toStdString()},
         [&](QLineEdit* b, FrmMap&) {
             pasteOverAll(b, "hello");
             pasteOverAll(b, readLong);
         },
         readLong.left(32767)},
        {"an undo of a paste over a long read text, and its redo",
         {readLong.mid(1).toStdString()},
         [&](QLineEdit* b, FrmMap&) {
             pasteOverAll(b, "hello");
             press(b, Qt::Key_Z, Qt::ControlModifier);
             EXPECT_TRUE(b->text() == readLong) << "the undo gives the read text back whole";
             press(b, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "hello"},
        {"a paste over all of a read text, selected with Ctrl+A",
         {readLong.mid(1).toStdString()},
         [&](QLineEdit* b, FrmMap&) {
             pasteOverAll(b, " " + aPaste);
         },
         " " + aLine.left(32766)},
        {"a paste over a read text that an undo selected again",
         {readLong.mid(1).toStdString()},
         [&](QLineEdit* b, FrmMap&) {
             pasteOverAll(b, "hello");
             press(b, Qt::Key_Z, Qt::ControlModifier);
             paste(b, " " + aPaste);
         },
         " " + aLine.left(32766)},
        {"Ctrl+Z after a short paste",
         {},
         [&](QLineEdit* b, FrmMap&) {
             type(b, "hello");
             paste(b, "abc");
             press(b, Qt::Key_Z, Qt::ControlModifier);
         },
         "hello"},
        {"Ctrl+Z after a paste the box cut",
         {},
         [&](QLineEdit* b, FrmMap&) {
             type(b, "hello");
             paste(b, QString(40000, u'x'));
             press(b, Qt::Key_Z, Qt::ControlModifier);
         },
         "hello"},
        {"Ctrl+Z then Ctrl+Shift+Z after a paste the box cut",
         {},
         [&](QLineEdit* b, FrmMap&) {
             type(b, "hello");
             paste(b, QString(40000, u'x'));
             press(b, Qt::Key_Z, Qt::ControlModifier);
             press(b, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "hello" + aLine.left(32762)},
        {"Ctrl+Z after a letter typed after a paste the box cut",
         {},
         [&](QLineEdit* b, FrmMap&) {
             type(b, "hello");
             paste(b, aLine.left(32761) + QString::fromUtf8("\U0001F600"));
             type(b, "z");
             press(b, Qt::Key_Z, Qt::ControlModifier);
         },
         "hello" + aLine.left(32761)},
        {"a click at the start of the box after a paste through its menu, before the game's loop runs",
         {},
         [&](QLineEdit* b, FrmMap&) {
             type(b, "hello");
             pasteFromMenuBeforeTheLoop(b, QString(40000, u'x'));
             clickAt(b, QPointF(1, b->rect().center().y()));
             QCoreApplication::processEvents();
         },
         "hello" + aLine.left(32762)},
        {"Ctrl+Z after a letter the full box refused",
         {},
         [&](QLineEdit* b, FrmMap&) {
             type(b, "hello");
             paste(b, aLine.left(32762));
             type(b, "z");
             press(b, Qt::Key_Z, Qt::ControlModifier);
         },
         "hello"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        f = std::make_unique<FrmMap>();
        for (const std::string& line : row.received)
            DataInP("10" + line);
        if (!row.received.empty())
            f->cmdReadMessage->click();
        row.keys(f->txtMessage, *f);
        const QString held = f->txtMessage->text();
        EXPECT_EQ(held.size(), row.kept.size());
        EXPECT_TRUE(held == row.kept) << held.left(40).toStdString() << "...";
    }
}

// A paste is undone whole with Ctrl+Z however it comes, also when the box
// cuts it at the end of a line: the box's own menu pastes after its event,
// the middle button inside its release.
TEST_F(Chat, APasteTheBoxCutIsUndoneWholeHoweverItCame)
{
    const QString aLong(40000, u'x');
    const struct {
        const char* what;
        std::function<void(QLineEdit*, const QString&)> pasteBy;
        bool overAll;
        QString text;
        QLineEdit* (*boxOf)(FrmMap&) = chatBox;
    } rows[] = {
        {"a short paste through the menu", pasteFromMenu, false, "abc"},
        {"a short paste through the menu over all the box holds", pasteFromMenu, true, "abc"},
        {"a paste with the keys the box cut", paste, false, aLong},
        {"a paste through the menu the box cut", pasteFromMenu, false, aLong},
        {"a paste through the menu the box cut, over all the box holds", pasteFromMenu, true, aLong},
        {"a paste of the selection with the middle button the box cut", pasteSelection, false, aLong,
         selectionPastingBox},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        f = std::make_unique<FrmMap>();
        expectAPasteUndoneWhole(row.boxOf(*f), row.pasteBy, row.overAll, row.text);
    }
}
