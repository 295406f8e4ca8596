/*
 * Wires the chat box under the map, its Read/Clear and Test buttons and a one-second timer to
 * handlers that send typed lines, show received ones and run a connection test. Received lines
 * pile up in gstrPendingChatText until the Read button moves them into the box through the
 * ChatBoxRoom attached to it. A test clears the box, sends a step-1 message and starts the timer,
 * and each tick shows the elapsed seconds. A step-2 reply or the twentieth second stops the timer
 * and enables the Test button again. roomOf and testTimer find children that connectChatControls
 * makes, so it runs before any handler.
 */
#include "network/chat.h"

#include "display/frm_map.h"
#include "display/sounds.h"
#include "network/chat_box_room.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/held_text.h"
#include "reports/shared_timer.h"
#include "setup/start_dispatch.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int16_t kEnterKey = 13;
// The most the box shows of lines received and not yet read: two full boxes,
// each after its blank, so a line the other machine's box held shows whole
// behind another one waiting; and any line one message carries (at most
// 65,529 bytes) shows whole when nothing waits.
constexpr qsizetype kChatShownLength = 2 * (ChatBoxRoom::kChatLineLength + 1);
const char* const kTesting = "Testing connection with remote system.";

// The room is the box's child, made in connectChatControls.
ChatBoxRoom& roomOf(const QLineEdit* box) { return *box->findChild<ChatBoxRoom*>(); }

// Found by the object name connectChatControls gives it, so the two names must stay the same.
QTimer* testTimer(FrmMap& f) { return f.findChild<QTimer*>("tmrTestConnection"); }

void styleChatBox(QLineEdit* box, bool bold, const QColor& text, const QColor& background)
{
    QFont font = box->font();
    font.setBold(bold);
    box->setFont(font);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, background);
    box->setPalette(pal);
}

// Test messages go through the room's show, so they have the room of a line and start the box's
// undo anew.
void showTestState(QLineEdit* box, const std::string& text, const QColor& background)
{
    styleChatBox(box, true, QColor(255, 0, 0), background);
    roomOf(box).show(QString::fromStdString(text));
}

// A click into the chat box is the box's own click event.
class ChatBoxClicks : public QObject {
public:
    using QObject::QObject;
    // The base filter returns false, so the press still reaches the box and places its cursor; the
    // handler only sets the box back to plain black on white.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            frmMap_txtMessage_Click();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void connectChatControls(FrmMap& f)
{
    auto* timer = new QTimer(&f);
    timer->setObjectName("tmrTestConnection");
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, &f, [] { frmMap_tmrTestConnection_Timer(); });
    // Return is passed on as kEnterKey so that the key handler's check lets it through.
    QObject::connect(f.txtMessage, &QLineEdit::returnPressed, &f, [] { frmMap_txtMessage_KeyDown(kEnterKey, 0); });
    f.txtMessage->installEventFilter(new ChatBoxClicks(f.txtMessage));
    // Filters installed later run first, so the room sees each event before ChatBoxClicks; a press
    // is not an edit, and the room passes it on.
    new ChatBoxRoom(f.txtMessage);
    QObject::connect(f.cmdReadMessage, &QPushButton::clicked, &f, [] { frmMap_cmdReadMessage_Click(); });
    QObject::connect(f.cmdTestConnection, &QPushButton::clicked, &f, [] { frmMap_cmdTestConnection_Click(); });
}

void frmMap_txtMessage_KeyDown(int16_t KeyCode, int16_t /*Shift*/)
{
    if (KeyCode != kEnterKey)
        return;
    skipOnError([] {
        FrmMap& f = mainWindow();
        SoundPlayP(16);
        std::string line = chatMessage(carriedText(f.txtMessage->text().toStdString()));
        DataOutP(line);
        f.txtMessage->clear();
        f.cmdReadMessage->setFocus();
    });
}

void frmMap_txtMessage_Click()
{
    guardP("frmMap_txtMessage_Click",
           [] { styleChatBox(mainWindow().txtMessage, false, QColor(0, 0, 0), QColor(255, 255, 255)); });
}

void frmMap_cmdReadMessage_Click()
{
    guardP("frmMap_cmdReadMessage_Click", [] {
        FrmMap& f = mainWindow();
        styleChatBox(f.txtMessage, false, QColor(0, 0, 0), QColor(255, 255, 255));
        f.tmrShared->stop();
        f.cmdReadMessage->setText(QStringLiteral("Read/Clear Message"));
        f.txtMessage->clear();
        // showToRead makes the room as long as the received text, so the player can edit it
        // without it being cut to a typed line's length.
        roomOf(f.txtMessage).showToRead(lettersOf(gstrPendingChatText));
        gstrPendingChatText.clear();
    });
}

void frmMap_cmdTestConnection_Click()
{
    guardP("frmMap_cmdTestConnection_Click", [] {
        FrmMap& f = mainWindow();
        f.cmdTestConnection->setEnabled(false);
        // Reset before the timer starts, so the first tick shows 1 second.
        gbytTestSeconds = 0;
        f.txtMessage->clear();
        showTestState(f.txtMessage, kTesting, QColor(0, 0, 0));
        std::string test = connectionTestMessage(1);
        DataOutP(test);
        testTimer(f)->start();
    });
}

void frmMap_tmrTestConnection_Timer()
{
    guardP("frmMap_tmrTestConnection_Timer", [] {
        FrmMap& f = mainWindow();
        ++gbytTestSeconds;
        // Ticks 1 to 20 show the elapsed time; the 21st gives up, unless a step-2 reply has
        // already stopped the timer.
        if (gbytTestSeconds <= 20) {
            showTestState(f.txtMessage,
                          "Testing connection with remote system. Elasped time = " + std::to_string(gbytTestSeconds) +
                              " seconds.",
                          QColor(0, 0, 0));
            return;
        }
        showTestState(f.txtMessage,
                      "More than 20 seconds have elasped and no reply was received. "
                      "Its possible that the connection was lost.",
                      QColor(0, 0, 0));
        testTimer(f)->stop();
        f.cmdTestConnection->setEnabled(true);
    });
}

namespace datain {

void receiveChat(const Fields& f)
{
    SoundPlayP(6);
    // A peer that sends line after line while nobody reads them would grow
    // the text without end; the box would not show the rest anyway.
    const qsizetype waiting = lettersOf(gstrPendingChatText).size();
    // The leading blank comes before each stored line.
    const QString line = lettersOf(" " + carriedText(f.text()));
    // Only what still fits is kept, cut at a whole letter. With 65,000 units waiting and a room of
    // 65,536, at most 536 units of the new line are kept. Once the room is full, lines add
    // nothing.
    gstrPendingChatText += wholeLettersWithinUnits(line, kChatShownLength - waiting).toStdString();
    armChatBlinkP();
}

void receiveConnectionTest(const Fields& f)
{
    const auto step = f.field(1, 0, 9, "test");
    // Step 1 is the peer's own test, answered at once with step 2. Step 2 answers this side's
    // test. Any other digit is ignored.
    if (step == 1) {
        std::string answer = connectionTestMessage(2);
        DataOutP(answer);
    } else if (step == 2) {
        FrmMap& window = mainWindow();
        showTestState(window.txtMessage, "A reply was received from the remote system. You are connected.",
                      QColor(255, 255, 0));
        testTimer(window)->stop();
        window.cmdTestConnection->setEnabled(true);
    }
}

} // namespace datain
