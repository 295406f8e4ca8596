// Names, city names and other texts the game did not write itself - typed
// on this machine, read from a file or sent by the other machine - are shown
// as the characters they hold in every window that shows them: markup is
// never drawn as markup, "[*]" stays in a title, and a name the other machine
// sent holds a direction override as "?", so the game's own words after it
// read as they should.

#include "display/frm_load_units.h"
#include "display/frm_map.h"
#include "display/frm_message.h"
#include "display/frm_message_state.h"
#include "display/frm_pictures.h"
#include "display/frm_report.h"
#include "display/frm_viewer.h"
#include "display/report_window.h"
#include "model/money.h"
#include "model/pieces.h"
#include "network/data_in.h"
#include "network/frm_connect_form.h"
#include "network/new_game_state.h"
#include "platform/prompts.h"
#include "reports/frm_scores.h"
#include "reports/frm_victory_screen.h"
#include "reports/frm_victory_screen_state.h"
#include "reports/frm_video.h"
#include "reports/frm_video_state.h"
#include "reports/hall_of_fame.h"
#include "reports/hall_of_fame_state.h"
#include "setup/frm_game_setup.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/frm_build.h"
#include "turns/frm_end_turn.h"
#include "turns/turn_driver_display.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct Typed {
    const char* name;
    const char* text; // UTF-8, as typed
    const char* carried; // as the other machine holds it once it crossed, a name's 15 bytes
};
void PrintTo(const Typed& typed, std::ostream* out) { *out << typed.name; }

const Typed kTexts[] = {
    {"Markup", "<h2><font color=red>YOU LOST</font></h2>", "<h2><font color"},
    {"ImageTag", "<img src=x>", "<img src=x>"},
    {"Entity", "&amp;", "&amp;"},
    {"BoldAndAmpersand", "<b>Ann</b> & Bob", "<b>Ann</b> & Bo"},
    {"ModifiedMark", "Ann[*]", "Ann[*]"},
    {"DirectionOverride", "Ann\u202Ea", "Ann?a"},
    {"Isolate", "\u2067Zo\u00eb\u2069", "?Zo\u00eb?"},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

// The label draws typed as the characters it holds: it is plain text, and
// what it draws is what the same label draws made plain text without a
// shortcut letter (a buddy would read "&" as one).
testing::AssertionResult drawnAsTyped(QLabel* label, const QString& typed)
{
    if (!label)
        return testing::AssertionFailure() << "no label";
    if (!label->text().contains(typed))
        return testing::AssertionFailure() << "it holds \"" << label->text().toStdString() << "\"";
    if (label->textFormat() != Qt::PlainText)
        return testing::AssertionFailure() << label->objectName().toStdString() << " reads its text as "
                                           << (label->textFormat() == Qt::AutoText ? "it guesses" : "rich text");
    const QImage drawn = label->grab().toImage();
    // The same characters given anew to the label without a buddy: a label
    // keeps the shortcut letter it found until its text is set again.
    const QPointer<QWidget> buddy = label->buddy();
    const QString text = label->text();
    label->setBuddy(nullptr);
    label->clear();
    label->setText(text);
    const QImage plain = label->grab().toImage();
    label->setBuddy(buddy);
    if (drawn != plain)
        return testing::AssertionFailure() << label->objectName().toStdString()
                                           << " draws otherwise than the characters it holds";
    return testing::AssertionSuccess();
}

// The title the window system is given for the window.
QString shownTitle(QWidget& window)
{
    window.winId();
    return window.windowHandle() ? window.windowHandle()->title() : QString();
}

// Every modal form is shown, handed to look, and closed.
class ShowingPrompts final : public Prompts {
public:
    explicit ShowingPrompts(std::function<void(QDialog&)> look) : look_(std::move(look)) { setPrompts(this); }
    ~ShowingPrompts() override { setPrompts(nullptr); }
    int messageBox(const std::string& text, int, const std::string& title) override
    {
        ADD_FAILURE() << "a message box \"" << title << "\": " << text;
        return Mb::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string& title, const std::string&) override
    {
        ADD_FAILURE() << "an input box \"" << title << "\"";
        return std::nullopt;
    }
    int showModal(QDialog& form) override
    {
        ++shown;
        // Looked at as soon as it is up, before anything it starts by
        // itself (the bombed city's clip) runs.
        form.show();
        look_(form);
        form.close();
        return 0;
    }
    int shown = 0;

private:
    std::function<void(QDialog&)> look_;
};

// The game's real message box while it lives.
class RealBoxes {
public:
    RealBoxes() { setDefaultPrompts(nullptr); }
    ~RealBoxes() { setDefaultPrompts(kept_); }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

private:
    Prompts* kept_ = &prompts();
};

// Once a box of type Box is the modal window, hands it to look, then shuts
// it with close.
template <typename Box>
void whenOpen(std::function<void(Box&)> look, std::function<void(Box&)> close)
{
    auto* poll = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, ticks, look, close] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (++*ticks > 500) {
                ADD_FAILURE() << "no box opened";
                poll->deleteLater();
                poll->stop();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        look(*box);
        close(*box);
    });
    poll->start(10);
}

class PlainTexts : public testing::TestWithParam<Typed> {
protected:
    QString typed() const { return QString::fromUtf8(GetParam().text); }
    std::string typedText() const { return GetParam().text; }
    QString carried() const { return QString::fromUtf8(GetParam().carried); }
};

// The side panel: each income label, from a file or the setup screen, and
// whose turn it is.
TEST_P(PlainTexts, SidePanelLabels)
{
    FrmMap f;
    deskDisplay().setLabel("lblPlayer1Income", typedText() + "'s Income");
    EXPECT_TRUE(drawnAsTyped(f.lblPlayer1Income, typed() + "'s Income"));
    deskDisplay().setLabel("lblPlayer2Income", typedText() + "'s Income");
    EXPECT_TRUE(drawnAsTyped(f.lblPlayer2Income, typed() + "'s Income"));
    frmMapTurnDisplay().setWhosUp(typedText() + "'s Turn", 1);
    EXPECT_TRUE(drawnAsTyped(f.lblWhosUp, typed() + "'s Turn"));
}

// The slave's name as the master receives it (message 18): held with every
// direction control as "?", cut to its field, and the panel shows it so.
TEST_P(PlainTexts, ANameFromTheOtherMachineOnThePanel)
{
    World w(30, 30);
    FrmMap f;
    gbytGameType = GameType::Network;
    gbolIsMaster = true;
    gStartHandshake = StartHandshake{};
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    gStartHandshake.namesSent = 1;
    const NewLogLines logged;
    DataInP("18" + typedText());
    EXPECT_EQ(logged(), std::vector<std::string>{});
    EXPECT_EQ(q(gstrPlayer2Name), carried());
    EXPECT_TRUE(drawnAsTyped(f.lblPlayer2Income, carried() + "'s Income"));
    EXPECT_EQ(f.lblPlayer2Income->text(), carried() + "'s Income") << "the whole label, the game's words read forwards";
    gStartHandshake = StartHandshake{};
    gbytGameType = GameType::OnePlayer;
}

// The info box the other side's surrender opens ("NO MORE WAR!"), its text
// and its title.
TEST_P(PlainTexts, InfoBoxAndItsTitle)
{
    World w(30, 30);
    ShowingPrompts player([this](QDialog& form) {
        auto* label = form.findChild<QLabel*>("lblMessage");
        EXPECT_TRUE(drawnAsTyped(label, "Congratulations " + typed() + " has surrendered"));
        EXPECT_EQ(shownTitle(form), "  " + typed());
    });
    gstrMessageCaption = "  " + typedText();
    gstrMessageText = "Congratulations " + typedText() + " has surrendered \r\nunconditionally!";
    gintMessagePicture = Typ::City;
    gbytMessageOwner = Own::Green;
    gbytMessageFrames = 0;
    gbolHideMessageOk = false;
    gbolIsSaving = false;
    showMessageWindowModal();
    EXPECT_EQ(player.shown, 1);
    // The window the saving shows, its text and caption given afterwards.
    showSavingWindow("  Saving " + typedText(), typedText());
    setMessageWindowCaption(typedText());
    setMessageWindowText("Saved " + typedText());
    auto* saving = qobject_cast<QWidget*>(QApplication::activeWindow());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmMessage" && top->isVisible())
            saving = top;
    ASSERT_TRUE(saving);
    EXPECT_TRUE(drawnAsTyped(saving->findChild<QLabel*>("lblMessage"), "Saved " + typed()));
    EXPECT_EQ(shownTitle(*saving), typed());
    unloadMessageWindow();
}

// The victory and defeat windows, titled by the player's name.
TEST_P(PlainTexts, VictoryAndDefeatTitles)
{
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "defeat" : "victory");
        ShowingPrompts player([this, lost](QDialog& form) {
            EXPECT_EQ(shownTitle(form), (lost ? " DEFEAT FOR " : " VICTORY FOR ") + typed().toUpper() + "!");
            for (QLabel* label : form.findChildren<QLabel*>())
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        });
        gstrSetupName = typedText();
        gbolLocalSideLost = lost;
        gintMessagePicture = lost ? 2 : 1;
        gstrMessageText = typedText();
        showVictoryScreenModal();
        EXPECT_EQ(player.shown, 1);
    }
    gbolLocalSideLost = false;
    gstrSetupName.clear();
}

// The hall of fame, its names read from the settings file, and the name a
// new score is entered under.
TEST_P(PlainTexts, HallOfFame)
{
    QTemporaryDir folder;
    const std::string file = (folder.path() + "/torvane.ini").toStdString();
    HighScoreWriteScoreP(file, 1, "5,900;" + typedText() + "~12/10/2026*30x30%42");
    ShowingPrompts player([this](QDialog& form) {
        auto& scores = static_cast<FrmScores&>(form);
        ASSERT_GE(scores.lstNames->count(), 1);
        EXPECT_EQ(scores.lstNames->item(0)->text(), typed()) << "a list row is always plain text";
        EXPECT_EQ(shownTitle(form), "  HALL OF FAME " + typed());
        for (QLabel* label : form.findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    });
    gbolScoresDisplayOnly = true;
    HighScoreShowHighScoresP(0, "  HALL OF FAME " + typedText(), file);
    EXPECT_EQ(player.shown, 1);
}

// The bombed city's window: the city name in its text and its caption.
TEST_P(PlainTexts, BombedCityWindow)
{
    ShowingPrompts player([this](QDialog& form) {
        EXPECT_TRUE(drawnAsTyped(form.findChild<QLabel*>("lblVideo"), "which was in your city " + typed() + "."));
        EXPECT_EQ(shownTitle(form), " DEATH FROM ABOVE! " + typed());
    });
    const std::string text =
        "The enemy successfully bombed and killed Infantry\r\nwhich was in your city " + typedText() + ".";
    showVideoWindowModal(" DEATH FROM ABOVE! " + typedText(), text, VideoKind::BombedCity);
    EXPECT_EQ(player.shown, 1);
}

// A report: its text box and its title.
TEST_P(PlainTexts, Report)
{
    ShowingPrompts player([this](QDialog& form) {
        EXPECT_EQ(form.findChild<QPlainTextEdit*>()->toPlainText(), "Spied on " + typed());
        EXPECT_EQ(shownTitle(form), "  Spy Report " + typed());
    });
    showReportWindow("  Spy Report " + typedText(), "Spied on " + typedText());
    EXPECT_EQ(player.shown, 1);
}

// The progress window's lines.
TEST_P(PlainTexts, ProgressWindow)
{
    FrmProgress progress;
    progress.setProgressText("Reading " + typedText());
    EXPECT_TRUE(drawnAsTyped(progress.lblProgress, "Reading " + typed()));
}

// The real message box: its text and title.
TEST_P(PlainTexts, MessageBox)
{
    const RealBoxes real;
    bool looked = false;
    whenOpen<QMessageBox>(
        [&](QMessageBox& box) {
            looked = true;
            EXPECT_TRUE(drawnAsTyped(box.findChild<QLabel*>("qt_msgbox_label"), "Captured " + typed()));
            EXPECT_EQ(shownTitle(box), " " + typed());
        },
        [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(prompts().messageBox("Captured " + typedText(), Mb::OkOnly + Mb::Information, " " + typedText()), Mb::Ok);
    EXPECT_TRUE(looked);
}

bool isInFileDialog(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QFileDialog*>(w))
            return true;
    return false;
}

// Every label of every window the game makes, the map maker's panel on the
// main window among them, reads its text as plain text, whatever it holds:
// no label is left to guess, and none reads an "&" as a shortcut letter.
TEST(PlainTextLabels, EveryLabelOfEveryWindowIsPlainText)
{
    World w(30, 30);
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<FrmMap>());
    windows.push_back(std::make_unique<FrmViewer>());
    windows.push_back(std::make_unique<FrmMessage>());
    windows.push_back(std::make_unique<FrmLoadUnits>());
    windows.push_back(std::make_unique<frmReport>());
    windows.push_back(std::make_unique<frmPictures>());
    windows.push_back(std::make_unique<FrmConnect>());
    windows.push_back(std::make_unique<FrmGameSetup>());
    windows.push_back(std::make_unique<FrmProgress>());
    windows.push_back(std::make_unique<FrmVictoryScreen>());
    windows.push_back(std::make_unique<FrmVideo>());
    windows.push_back(std::make_unique<FrmScores>());
    windows.push_back(std::make_unique<FrmBuild>());
    windows.push_back(std::make_unique<FrmEndTurn>());
    int labels = 0;
    for (const auto& window : windows)
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // A file dialog's labels are Qt's own words ("File &name:").
            if (isInFileDialog(label))
                continue;
            ++labels;
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << window->objectName().toStdString() << "." << label->objectName().toStdString();
            EXPECT_EQ(label->buddy(), nullptr)
                << window->objectName().toStdString() << "." << label->objectName().toStdString();
        }
    EXPECT_GT(labels, 50);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainTexts, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<Typed>& row) { return std::string(row.param.name); });

} // namespace
