// The information window: its load from the input globals, the animated
// picture, the container listing, the detail lines and Activate Unit.

#include "display/frm_message.h"
#include "display/frm_message_state.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/information_window.h"
#include "support/read_back.h"
#include "support/scripted_prompts.h"
#include "support/world.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Takes over as the sound player for its lifetime and records each requested file name in order
// instead of playing it.
class RecordedSounds : public SoundPlayer {
public:
    RecordedSounds() { setSoundPlayer(this); }
    ~RecordedSounds() override { setSoundPlayer(nullptr); }
    void play(const std::string& file, bool) override { files.push_back(file); }
    void stop() override {}
    std::vector<std::string> files;
};

// The path a recorded sound is expected to carry, so tests compare against a sound number.
std::string soundFile(int16_t number) { return "Sounds/" + soundFileName(number); }

// Resets every input global the window reads at load, so each test starts from the same values
// whatever ran before; a piece of 0 means no piece is attached.
void setInputs(int16_t picture, uint8_t owner, uint8_t frames, int32_t piece = 0)
{
    gstrMessageCaption = "  Test";
    gstrMessageText = "Hello there.";
    gintMessagePicture = picture;
    gbytMessageOwner = owner;
    gbytMessageFrames = frames;
    gbolHideMessageOk = false;
    gbolIsSaving = false;
    glngMessagePiece = piece;
    gbolActivateChosen = false;
    gbolSoundOn = true; // another suite may have switched sounds off
    // A chosen piece of 0 lets a test tell whether a row was chosen at all.
    glngChosenPiece = 0;
}

// A Transport of owner at sea with three Infantry aboard (and a dead one).
struct LoadedTransport {
    int32_t transport = 0;
    std::vector<int32_t> cargo;
    explicit LoadedTransport(World& w, uint8_t owner)
    {
        transport = w.unit(Typ::Transport, owner, 5, 5);
        for (int i = 0; i < 3; ++i)
            cargo.push_back(w.unit(Typ::Infantry, owner, 5, 5));
        // Shares the square but is marked dead, so it must not appear in the contents list.
        const int32_t dead = w.unit(Typ::Infantry, owner, 5, 5);
        piece(dead).Alv = false;
    }
};

} // namespace

TEST(FrmMessageTest, LoadAppliesTheInputsOnce)
{
    World w(30, 30);
    setInputs(Typ::Infantry, Own::Green, 0);
    FrmMessage m;
    m.Form_Load();
    EXPECT_EQ(m.windowTitle(), "  Test");
    EXPECT_EQ(m.lblMessage->text(), "Hello there.");
    // The window's outer size in twips: 6030 wide and 2500 tall when the list is closed.
    EXPECT_EQ(m.outerWidthTwips(), 6030);
    EXPECT_EQ(m.outerHeightTwips(), 2500);
    EXPECT_EQ(m.cmdMessage->geometry(), QRect(8, 100, 377, 32));
    EXPECT_FALSE(m.cmdMessage->isHidden());
    EXPECT_TRUE(m.lstContents->isHidden());
    EXPECT_TRUE(m.txtContents->isHidden());
    // Frames 0: one still picture at frame 1, no timer.
    EXPECT_EQ(gbytAnimationFrame, 1);
    EXPECT_FALSE(m.tmrMessage->isActive());
    // Painting the same type and owner directly gives the picture the window should be showing.
    PaintingMessageBoxP(Typ::Infantry, Own::Green);
    EXPECT_EQ(m.imgMessage->image(), picBuy);

    // Inputs changed after the load do not reach the window.
    gstrMessageText = "Later.";
    EXPECT_EQ(m.lblMessage->text(), "Hello there.");
}

// While saving, the small window leaves the OK button below its lower edge
// even when the button is shown.
TEST(FrmMessageTest, SmallWindowWhileSaving)
{
    World w(30, 30);
    setInputs(38, 0, 8);
    gbolIsSaving = true;
    FrmMessage m;
    m.Form_Load();
    EXPECT_EQ(m.outerWidthTwips(), 5000);
    EXPECT_EQ(m.outerHeightTwips(), 1800);
    EXPECT_FALSE(m.cmdMessage->isHidden());
    // The button stays shown but lies wholly below the window's lower edge.
    EXPECT_GT(m.cmdMessage->geometry().bottom(), m.height());
    // The first window is unloaded before the second is built with the OK button hidden.
    m.Form_Unload();
    gbolIsSaving = false;

    gbolHideMessageOk = true;
    FrmMessage hidden;
    hidden.Form_Load();
    EXPECT_TRUE(hidden.cmdMessage->isHidden());
    gbolHideMessageOk = false;
}

TEST(FrmMessageTest, AnimationRunsTheFramesOfTheMessage)
{
    struct Row {
        uint8_t frames;
        std::vector<uint8_t> ticks;
    };
    // Starting from frame 1, each tick advances one frame and wraps to 1 after the last, so four
    // frames give 2, 3, 4, 1, 2; one frame stays at 1.
    const Row rows[] = {{1, {1, 1, 1}}, {4, {2, 3, 4, 1, 2}}, {8, {2, 3, 4, 5, 6, 7, 8, 1}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(int{r.frames});
        World w(30, 30);
        setInputs(36, 0, r.frames);
        FrmMessage m;
        m.Form_Load();
        // The animation ticks every 100 milliseconds.
        EXPECT_EQ(m.tmrMessage->interval(), 100);
        EXPECT_TRUE(m.tmrMessage->isActive());
        for (uint8_t expected : r.ticks) {
            m.tmrMessage_Timer();
            EXPECT_EQ(gbytAnimationFrame, expected);
            EXPECT_EQ(m.imgMessage->image(), picBuy);
        }
        // Unloading stops the timer.
        m.Form_Unload();
        EXPECT_FALSE(m.tmrMessage->isActive());
    }
}

// A picture code that is not a byte is logged and leaves picBuy as it was.
TEST(FrmMessageTest, PictureCodeOutsideAByteKeepsThePreviousPicture)
{
    World w(30, 30);
    // Paints a known Fighter picture first, so an untouched picBuy can be recognised afterwards.
    PaintingMessageBoxP(Typ::Fighter, Own::Red);
    const QImage before = picBuy;
    // 300 is above 255, the largest value a byte can hold.
    setInputs(300, Own::Green, 0);
    FrmMessage m;
    m.Form_Load();
    EXPECT_EQ(picBuy, before);
    EXPECT_EQ(m.imgMessage->image(), before);
    // The log entry must name both the load routine and the overflow.
    EXPECT_TRUE(errorLogHas({"frmMessage_Form_Load", "Overflow"}));
}

TEST(FrmMessageTest, PictureClickListsTheContentsAndARowShowsItsDetails)
{
    World w(30, 30);
    LoadedTransport t(w, Own::Green);
    setInputs(Typ::Transport, Own::Green, 4, t.transport);
    FrmMessage m;
    m.Form_Load();
    // Clicking the picture enlarges the window to 4900 twips, moves OK down to y 262 and lists the
    // cargo.
    m.imgMessage_Click();
    EXPECT_EQ(m.outerHeightTwips(), 4900);
    EXPECT_EQ(m.outerWidthTwips(), 6030);
    EXPECT_EQ(m.cmdMessage->y(), 262);
    EXPECT_FALSE(m.lstContents->isHidden());
    EXPECT_TRUE(m.lstContents->isEnabled());
    EXPECT_FALSE(m.txtContents->isHidden());
    EXPECT_FALSE(m.txtContents->isEnabled());
    // Rows read "Infantry-" plus the piece number, for the three live cargo only.
    QStringList expected;
    for (int32_t unit : t.cargo)
        expected << QString("Infantry-%1").arg(unit);
    EXPECT_EQ(listRows(m.lstContents), expected);

    // Fixed values make every detail line predictable; experience is 5 + 3 * 1 = 8.
    PieceInfo& second = piece(t.cargo[1]);
    second.Str = 1;
    second.Spd = 0;
    second.Ord = Ord::Sentry;
    second.Mis = Mis::None;
    second.Age = 5;
    second.Bat = 1;
    m.lstContents->setCurrentRow(1);
    m.lstContents_MouseDown(2); // the right button does nothing
    EXPECT_TRUE(m.txtContents->toPlainText().isEmpty());
    EXPECT_EQ(glngChosenPiece, 0);
    // The left button chooses the row and writes its details into the read-only box.
    m.lstContents_MouseDown(1);
    EXPECT_EQ(glngChosenPiece, t.cargo[1]);
    EXPECT_EQ(m.txtContents->toPlainText().split('\n'),
              QStringList({"Unit Type = Infantry", "Strength = 1/2", "Movement = 0/2", "Orders = Sentry",
                           "Mission = None", "Days Alive = 5", "Experience = 8"}));

    // A further click rebuilds the list.
    m.imgMessage_Click();
    // The list is rebuilt, not appended to, so the rows are not doubled.
    EXPECT_EQ(listRows(m.lstContents), expected);
}

TEST(FrmMessageTest, PictureClickOnPiecesThatListNothing)
{
    struct Row {
        const char* name;
        bool master;
        uint8_t type;
        uint8_t owner;
        bool enlarges;
    };
    // Only the Red Transport on the joining machine and the Neutral City enlarge the window, and
    // every row lists nothing.
    const Row rows[] = {
        {"Red Transport on the hosting machine", true, Typ::Transport, Own::Red, false},
        {"Green Transport on the joining machine", false, Typ::Transport, Own::Green, false},
        {"Red Transport on the joining machine", false, Typ::Transport, Own::Red, true},
        {"a Tank carries nothing", true, Typ::HeavyTank, Own::Green, false},
        {"Neutral City on the hosting machine", true, Typ::NeutralCity, Own::Neutral, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(30, 30);
        w.land(2, 2, 8, 8);
        // A city needs land, so the Neutral City stands on the land block laid at row 430.
        const int32_t p = r.type == Typ::NeutralCity ? w.city(Own::Neutral, 4, 4) : w.unit(r.type, r.owner, 4, 4);
        gbolIsMaster = r.master;
        setInputs(r.type, r.owner, 0, p);
        FrmMessage m;
        m.Form_Load();
        m.imgMessage_Click();
        EXPECT_EQ(m.outerHeightTwips(), r.enlarges ? 4900 : 2500);
        EXPECT_EQ(m.lstContents->isHidden(), !r.enlarges);
        EXPECT_EQ(m.lstContents->count(), 0);
        // The Neutral City lists but never shows the question pointer.
        m.imgMessage_MouseMove();
        // The question pointer is an override cursor, set only over a picture that enlarges and is
        // not a Neutral City.
        EXPECT_EQ(QApplication::overrideCursor() != nullptr, r.enlarges && r.type != Typ::NeutralCity);
        // Leaving the picture removes the override cursor.
        m.defaultPointer_MouseMove();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Restores the hosting-machine flag for the next row.
        gbolIsMaster = true;
    }
}

// "Activate Unit" with no row: sound 5 and the "SELECT A UNIT" box; the
// window stays open.
TEST(FrmMessageTest, ActivateWithoutARowKeepsTheWindowOpen)
{
    World w(30, 30);
    LoadedTransport t(w, Own::Green);
    setInputs(Typ::Transport, Own::Green, 4, t.transport);
    RecordedSounds sounds;
    ScriptedPrompts prompts;
    const std::string refusal = "You must select a unit from the list!\r\nIf the list is empty, then there are\r\n"
                                "no units in this structure.";
    // The script runs inside the modal window: it lists the cargo and presses Activate with no row
    // selected.
    prompts.expectModal("frmMessage", [](QDialog& d) {
        auto& m = static_cast<FrmMessage&>(d);
        m.imgMessage_Click();
        m.cmdActivate->click();
        EXPECT_TRUE(isMessageWindowLoaded());
        return 0;
    });
    prompts.expectMessage("SELECT A UNIT", Mb::Ok, refusal);
    showMessageWindowModal();
    // The second prompt asked is the refusal box, shown with OK only and the exclamation icon.
    EXPECT_EQ(prompts.asked().at(1).style, Mb::OkOnly + Mb::Exclamation);
    // The refusal text is also left in the message-text global.
    EXPECT_EQ(gstrMessageText, refusal);
    EXPECT_FALSE(gbolActivateChosen);
    ASSERT_FALSE(sounds.files.empty());
    // The first sound played is sound 5.
    EXPECT_EQ(sounds.files.front(), soundFile(5));
}

// The modal showing: the caller reads the chosen piece once the window has
// closed, however it closed.
TEST(FrmMessageTest, ClosingHandsBackTheChosenPiece)
{
    struct Row {
        const char* name;
        int row;
        std::function<void(FrmMessage&)> close;
        bool activated;
    };
    // Each row gives the list row to select, how the window is closed and whether that counts as
    // activating.
    const Row rows[] = {
        {"Activate Unit", 2, [](FrmMessage& m) { m.cmdActivate->click(); }, true},
        {"double click", 0, [](FrmMessage& m) { m.lstContents_DblClick(); }, true},
        // The close box after pressing a row: the row is chosen, not activated.
        {"close box after a press", 1,
         [](FrmMessage& m) {
             m.lstContents_MouseDown(1);
             m.close();
         },
         false},
    };
    World w(30, 30);
    LoadedTransport t(w, Own::Green);
    ScriptedPrompts prompts;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setInputs(Typ::Transport, Own::Green, 4, t.transport);
        prompts.expectModal("frmMessage", [&r](QDialog& d) {
            auto& m = static_cast<FrmMessage&>(d);
            m.imgMessage_Click();
            m.lstContents->setCurrentRow(r.row);
            r.close(m);
            // However the window closed, it is already unloaded inside the script.
            EXPECT_FALSE(isMessageWindowLoaded());
            return 0;
        });
        showMessageWindowModal();
        EXPECT_EQ(gbolActivateChosen, r.activated);
        // In every case the selected row's piece is handed back.
        EXPECT_EQ(glngChosenPiece, t.cargo.at(static_cast<size_t>(r.row)));
    }
}

TEST(FrmMessageTest, ActivateInTheMapMakerDoesNothing)
{
    World w(30, 30);
    LoadedTransport t(w, Own::Green);
    // In the map maker, Activate Unit neither activates nor chooses anything.
    gbytGameType = GameType::MapMaker;
    setInputs(Typ::Transport, Own::Green, 4, t.transport);
    FrmMessage m;
    m.Form_Load();
    m.imgMessage_Click();
    m.lstContents->setCurrentRow(0);
    m.cmdActivate_Click();
    EXPECT_FALSE(gbolActivateChosen);
    EXPECT_EQ(glngChosenPiece, 0);
}

// A modeless caller keeps working while the window is up, writes its text
// and closes it when done.
TEST(FrmMessageTest, ModelessUse)
{
    World w(30, 30);
    setInputs(38, 0, 8);
    gbolHideMessageOk = true;
    // A modeless showing returns at once with the window still loaded, so the caller can change
    // its text and caption before unloading it.
    showMessageWindowModeless();
    ASSERT_TRUE(isMessageWindowLoaded());
    setMessageWindowText("Game saved.");
    setMessageWindowCaption("  Saving");
    unloadMessageWindow();
    EXPECT_FALSE(isMessageWindowLoaded());
    gbolHideMessageOk = false;
}

TEST(FrmMessageTest, OkPlaysItsSoundAndCloses)
{
    World w(30, 30);
    setInputs(Typ::Infantry, Own::Green, 4);
    RecordedSounds sounds;
    ScriptedPrompts prompts;
    prompts.expectModal("frmMessage", [](QDialog& d) {
        auto& m = static_cast<FrmMessage&>(d);
        // Pressing OK stops the animation and closes the window, playing sound 2 exactly once.
        m.cmdMessage->click();
        EXPECT_FALSE(m.tmrMessage->isActive());
        return 0;
    });
    showMessageWindowModal();
    EXPECT_FALSE(isMessageWindowLoaded());
    EXPECT_FALSE(gbolActivateChosen);
    ASSERT_EQ(sounds.files.size(), 1u);
    EXPECT_EQ(sounds.files.back(), soundFile(2));
}

// However the player sent a message away, the window goes as its close takes
// it: its animation stops, and the next message loads its own caption,
// words, size and OK button (the saving window's small one with none).
TEST(FrmMessageTest, EachShowingLoadsItsOwnMessageHoweverTheLastWentAway)
{
    World w(30, 30);
    // Each way of dismissing the window is followed by a saving window, which must come up with
    // its own words and no OK button.
    for (Dismissal how : {Dismissal::EscapeKey, Dismissal::Done, Dismissal::OkButton}) {
        SCOPED_TRACE(nameOf(how));
        setInputs(Typ::Infantry, Own::Green, 4);
        // A fresh script object for each dismissal, so no expectation carries over.
        ScriptedPrompts prompts;
        prompts.expectModal("frmMessage", [how](QDialog& d) {
            d.show();
            dismissInformationWindow(d, how);
            EXPECT_FALSE(static_cast<FrmMessage&>(d).tmrMessage->isActive()) << "the animation stopped";
            return 0;
        });
        showMessageWindowModal();
        EXPECT_FALSE(isMessageWindowLoaded());

        gbolIsSaving = true;
        showSavingWindow("  SAVING GAME", "Saving game in progress.....");
        auto* saving = static_cast<FrmMessage*>(shownInformationWindow());
        ASSERT_NE(saving, nullptr);
        // The saving window puts two line breaks in front of the text it is given.
        EXPECT_EQ(wordsOf(*saving), (WindowWords{"  SAVING GAME", "\r\n\r\nSaving game in progress....."}));
        EXPECT_EQ(saving->outerHeightTwips(), 1800);
        EXPECT_TRUE(saving->cmdMessage->isHidden());
        unloadMessageWindow();
        gbolIsSaving = false;
        // Clears the saving and hidden-OK flags so the next dismissal starts from the usual
        // window.
        gbolHideMessageOk = false;
    }
}

// A window the player left up beside the map holds its own message: the
// next one, modal, beside the map or a save's, comes in a window loaded with
// its own words, and the old one gives way.
TEST(FrmMessageTest, AWindowLeftUpBesideTheMapGivesWayToTheNextMessage)
{
    World w(30, 30);
    const WindowWords next{"  Next", "Its own words."};
    // Each row shows the next message in one way and gives the words that window must hold.
    const struct {
        const char* name;
        std::function<WindowWords()> show;
        WindowWords expected;
    } rows[] = {
        {"modal",
         [] {
             WindowWords seen;
             ScriptedPrompts prompts;
             prompts.expectModal("frmMessage", [&seen](QDialog& d) {
                 seen = wordsOf(d);
                 return 0;
             });
             showMessageWindowModal();
             return seen;
         },
         next},
        {"beside the map",
         [] {
             showMessageWindowModeless();
             return wordsOf(*shownInformationWindow());
         },
         next},
        {"a save's",
         [] {
             gbolIsSaving = true;
             showSavingWindow("  SAVING GAME", "Saving game in progress.....");
             auto* saving = static_cast<FrmMessage*>(shownInformationWindow());
             EXPECT_EQ(saving->outerHeightTwips(), 1800);
             EXPECT_TRUE(saving->cmdMessage->isHidden());
             return wordsOf(*saving);
         },
         {"  SAVING GAME", "\r\n\r\nSaving game in progress....."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A window about a clear square is left up beside the map before the next message comes.
        setInputs(Typ::Clear, Own::Neutral, 0, 5);
        gstrMessageCaption = "  Info About A Clear Space. Row/Col = 1/5";
        showMessageWindowModeless();
        QDialog* left = shownInformationWindow();
        ASSERT_NE(left, nullptr);
        // The next message's inputs are set only after the first window has loaded its own words.
        gstrMessageCaption = next.title;
        gstrMessageText = next.words;
        EXPECT_EQ(row.show(), row.expected);
        // Whichever way the next message came, the window left up is no longer visible.
        EXPECT_FALSE(left->isVisible()) << "the window left up gave way";
        unloadMessageWindow();
        // Processes any deletions scheduled with deleteLater, so each row starts with no windows
        // still awaiting deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gbolIsSaving = false;
        gbolHideMessageOk = false;
    }
}
