// Chat and the connection test on the main window of a network game: a line
// sent on Enter, lines received while the player has not read them, the
// reading, and the test's ticks, time-out and answer.

#include "display/frm_map.h"
#include "network/chat.h"
#include "network/data_in.h"
#include "network/loopback.h"
#include "network/messages.h"
#include "network/messages_layout.h"
#include "platform/held_text.h"
#include "reports/shared_timer.h"
#include "setup/game_state.h"
#include "support/sounds_asked.h"
#include "support/world.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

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

// A player's left click at the middle of a box.
void click(QWidget* box)
{
    const QPointF middle = QRectF(box->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, middle, box->mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    }
}

// A player's typing, lower-case letters and Enter.
void type(QWidget* box, const std::string& letters)
{
    for (char c : letters) {
        const auto key = static_cast<int>(c == '\r' ? Qt::Key_Return : Qt::Key_A + (c - 'a'));
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, c == '\r' ? QString() : QString(QChar(c)));
        QCoreApplication::sendEvent(box, &event);
    }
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
    const size_t shown = 32767;
    EXPECT_EQ(gstrPendingChatText, joined.substr(0, shown));
    EXPECT_EQ(sounds.count(6), 100) << "every line still rings";
    f->cmdReadMessage->click();
    EXPECT_EQ(box(), joined.substr(0, shown));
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
// them at a whole letter: half an emoji would cross as "?".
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
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        f->txtMessage->setText(QString(row.before, u'x'));
        f->txtMessage->insert(QString::fromUtf8(row.added));
        EXPECT_EQ(box(), std::string(static_cast<size_t>(row.before), 'x') + row.kept);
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
    EXPECT_EQ(gstrPendingChatText, wholeLettersWithin(" " + line, 32767, 32767)) << "the waiting text's own limit";
    EXPECT_EQ(pair.master.lost + pair.slave.lost, 0) << "no connection dropped";
}
