// The hall of fame window: entry mode, display mode, the keys that save and
// close, and the battleship's explosion timed on a fake clock.

#include "ai/fake_clock.h"
#include "display/frm_map.h"
#include "display/sound_switches.h"
#include "model/pieces.h"
#include "platform/clock_timer.h"
#include "platform/ini_file.h"
#include "platform/random.h"
#include "reports/frm_scores.h"
#include "reports/frm_victory_screen.h"
#include "reports/hall_of_fame.h"
#include "reports/hall_of_fame_state.h"
#include "reports/scores.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"
#include "turns/turn_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// A key pressed and released on w, as the keyboard sends it.
void typeKey(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

class HallOfFameWindow : public ::testing::Test {
protected:
    HallOfFameWindow()
    {
        gbolSoundOn = true;
        gstrIniFile = file.string();
        gstrScoresCaption = "  HALL OF FAME";
        gHighScores = {};
        gintHighScoreCount = 0;
        gbytSkillLevel = 5;
        gintMapColumns = 30;
        gintMapRows = 30;
        gintDayNumber = 10;
        gstrPlayer1Name = "Anna";
        gstrPlayer2Name = "Bob";
        gbolIsMaster = true;
    }
    ~HallOfFameWindow() override
    {
        gbolSoundOn = false;
        gbolScoresDisplayOnly = true;
        gbolIsMaster = true;
    }

    std::string key(int n) const { return iniRead(file, "HiScores", "Score" + std::to_string(n)).value_or(""); }
    static QImage frame(const FrmScores& f, int n) { return f.imlBlast.at(static_cast<size_t>(n)).toImage(); }
    static QImage shown(const FrmScores& f) { return f.imgHallOfFame->pixmap().toImage(); }

    QTemporaryDir dir;
    std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "Torvane.ini";
    SoundsAsked sounds;
};

TEST_F(HallOfFameWindow, EntryModeOffersTheScoreUnderThePlayersName)
{
    gbolScoresDisplayOnly = false;
    glngNewScore = 499802;
    FrmScores f;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("  HALL OF FAME"));
    EXPECT_EQ(f.txtName->text(), QStringLiteral("Anna"));
    EXPECT_EQ(f.txtName->maxLength(), 15);
    EXPECT_EQ(f.txtScore->text(), QStringLiteral("499802"));
    EXPECT_TRUE(f.txtScore->isReadOnly());
    EXPECT_TRUE(f.btnOK->isHidden());
    EXPECT_FALSE(f.lblInfo->isHidden());
    EXPECT_TRUE(f.btnNewScore->isDefault());
    EXPECT_EQ(f.size(), QSize(507, 273));
    EXPECT_EQ(f.imgHallOfFame->geometry(), QRect(120, 0, 282, 62));
}

TEST_F(HallOfFameWindow, OnTheSlaveTheNameIsPlayerTwos)
{
    gbolScoresDisplayOnly = false;
    gbolIsMaster = false;
    FrmScores f;
    f.Form_Load();
    EXPECT_EQ(f.txtName->text(), QStringLiteral("Bob"));
}

TEST_F(HallOfFameWindow, TypedNamesStopAtFifteenCharacters)
{
    gbolScoresDisplayOnly = false;
    FrmScores f;
    f.Form_Load();
    f.txtName->clear();
    for (const QChar c : QStringLiteral("Generalissimo Max"))
        typeKey(f.txtName, c.toUpper().unicode(), QString(c));
    EXPECT_EQ(f.txtName->text(), QStringLiteral("Generalissimo M"));
}

TEST_F(HallOfFameWindow, EnterSavesTheEntryThenEnterCloses)
{
    gbolScoresDisplayOnly = false;
    glngNewScore = 4321;
    FrmScores f;
    f.Form_Load();
    f.show();
    f.txtName->setFocus();
    typeKey(f.txtName, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(key(1), "5,4321;Anna~" + highScoreDateText(QDate::currentDate()) + "*30x30%10");
    EXPECT_EQ(sounds.count(2), 1);
    ASSERT_EQ(f.lstNames->count(), 1);
    EXPECT_EQ(f.lstNames->item(0)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(f.lstScores->item(0)->text(), QStringLiteral("4321"));
    EXPECT_EQ(f.lstSkill->item(0)->text(), QStringLiteral("5"));
    EXPECT_EQ(f.lstMapSize->item(0)->text(), QStringLiteral("30x30"));
    EXPECT_EQ(f.lstDays->item(0)->text(), QStringLiteral("10"));
    EXPECT_EQ(f.lstDate->item(0)->text().toStdString(), highScoreDateText(QDate::currentDate()));
    // Display mode now: "&OK" moved up to the prompt's place takes Enter.
    EXPECT_TRUE(f.txtName->isHidden());
    EXPECT_TRUE(f.btnNewScore->isHidden());
    EXPECT_FALSE(f.btnOK->isHidden());
    EXPECT_EQ(f.btnOK->y(), 168);
    EXPECT_TRUE(f.btnOK->isDefault());
    EXPECT_EQ(f.height(), 235); // 3525 twips
    typeKey(&f, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(sounds.count(2), 2);
    EXPECT_FALSE(f.tmrBlast->isEnabled());
}

// The name box offers the player's name as the game holds it: confirmed
// unchanged, the entry keeps every character, a leading U+FEFF among them.
TEST_F(HallOfFameWindow, ANameConfirmedUnchangedIsSavedAsHeld)
{
    gbolScoresDisplayOnly = false;
    gstrPlayer1Name = "\uFEFFAnna";
    glngNewScore = 4321;
    FrmScores f;
    f.Form_Load();
    f.btnNewScore->click();
    EXPECT_EQ(key(1), "5,4321;\uFEFFAnna~" + highScoreDateText(QDate::currentDate()) + "*30x30%10");
}

TEST_F(HallOfFameWindow, TheCloseBoxInEntryModeSavesNothing)
{
    gbolScoresDisplayOnly = false;
    FrmScores f;
    f.Form_Load();
    f.show();
    f.close();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(f.tmrBlast->isEnabled());
}

TEST_F(HallOfFameWindow, TheMenuOpensTheEmptyTableForViewing)
{
    gbolScoresDisplayOnly = false; // the menu sets it
    glngYourScore = 777;
    FrmMap map;
    ScriptedPrompts prompts;
    bool checked = false;
    prompts.expectModal("frmScores", [&](QDialog& d) {
        auto& f = static_cast<FrmScores&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("  HALL OF FAME"));
        for (QListWidget* list : {f.lstNames, f.lstSkill, f.lstScores, f.lstMapSize, f.lstDays, f.lstDate})
            EXPECT_EQ(list->count(), 0);
        EXPECT_TRUE(f.lblInfo->isHidden());
        EXPECT_TRUE(f.txtName->isHidden());
        EXPECT_TRUE(f.txtScore->isHidden());
        EXPECT_FALSE(f.btnOK->isHidden());
        checked = true;
        return 0;
    });
    map.mnuFame_Click();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(gbolScoresDisplayOnly);
    EXPECT_EQ(gstrIniFile, settingsPath().string());
}

TEST_F(HallOfFameWindow, AtTheEndOfAGameAScoreThatRanksNoPlaceShowsNothing)
{
    std::ofstream(file, std::ios::binary) << "[HiScores]\r\nScore1=9,9;A~1/1/2026*9x9%9\r\n"
                                             "Score2=9,9;B~1/1/2026*9x9%9\r\n"
                                             "Score3=9,9;C~1/1/2026*9x9%9\r\nScore4=9,9;D~1/1/2026*9x9%9\r\n"
                                             "Score5=9,9;E~1/1/2026*9x9%9\r\n";
    gbolScoresDisplayOnly = false;
    ScriptedPrompts prompts; // any window would fail the test
    HighScoreShowHighScoresP(100, "  HALL OF FAME", file.string());
    EXPECT_EQ(gintHighScoreCount, 5);
}

TEST_F(HallOfFameWindow, TheBattleshipFiresOnTheGamesClock)
{
    FakeClock clock;
    clock.ms = 0;
    seedRandom(7);
    FrmScores f;
    f.Form_Load();
    EXPECT_EQ(shown(f), frame(f, 1));
    const auto at = [&](int32_t ms) {
        clock.ms = ms;
        f.tmrBlast->poll();
    };
    at(2999);
    EXPECT_EQ(f.blastFrame(), 0) << "at rest for the first 3000 ms";
    int32_t now = 3000;
    for (int cycle = 0; cycle < 20; ++cycle) {
        at(now);
        ASSERT_EQ(f.blastFrame(), 1);
        EXPECT_EQ(shown(f), frame(f, 1));
        const int32_t rest = f.tmrBlast->interval();
        if (cycle == 0) {
            EXPECT_EQ(rest, 100);
        } else {
            EXPECT_GE(rest, 1000);
            EXPECT_LE(rest, 20000);
        }
        at(now + rest - 1);
        EXPECT_EQ(f.blastFrame(), 1) << "still resting";
        now += rest;
        const long before = sounds.count(38);
        at(now);
        ASSERT_EQ(f.blastFrame(), 2);
        EXPECT_EQ(shown(f), frame(f, 2));
        EXPECT_EQ(sounds.count(38), before + 1) << "the gun's sound with the first flash";
        EXPECT_EQ(f.tmrBlast->interval(), 100);
        now += 100;
        at(now);
        ASSERT_EQ(f.blastFrame(), 3);
        EXPECT_EQ(shown(f), frame(f, 3));
        EXPECT_EQ(sounds.count(38), before + 1);
        now += 100;
    }
}

// Every name the entry box takes shows whole in the PLAYERS column, in a row
// as high as the other columns' rows.
TEST_F(HallOfFameWindow, EveryNameTheEntryBoxTakesShowsWhole)
{
    const char* const names[] = {"Alexander Smith", "WWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMM", "Ann", ""};
    gintHighScoreCount = 5;
    for (int k = 1; k <= 5; ++k)
        gHighScores[size_t(k)] = {names[k - 1], 1000 - k, 5, QDate(2026, 12, 10), "30x30", 10};
    FrmScores f;
    f.Form_Load();
    f.show();
    QApplication::processEvents();
    const int margin = f.lstNames->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, f.lstNames) + 1;
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(names[row]);
        QListWidgetItem* item = f.lstNames->item(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromLatin1(names[row]));
        // A cell wider than the list shows only what the list's inside holds.
        const QRect cell = f.lstNames->visualItemRect(item);
        const int room = std::min(cell.width(), f.lstNames->viewport()->width()) - 2 * margin;
        const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : f.lstNames->font();
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(item->text()), room);
        EXPECT_EQ(cell.top(), f.lstSkill->visualItemRect(f.lstSkill->item(row)).top());
        EXPECT_EQ(cell.height(), f.lstSkill->visualItemRect(f.lstSkill->item(row)).height());
    }
    EXPECT_FALSE(f.lstNames->item(3)->data(Qt::FontRole).isValid()) << "a short name keeps the window's font";
}

// What the PLAYERS column shows of a row: the name as the list draws it,
// cut with "…" where the cell's inside, as far as the list's inside
// reaches, is too narrow for it in the row's font.
QString shownName(const QListWidget& list, int row)
{
    const QListWidgetItem* item = list.item(row);
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const QRect cell = list.visualItemRect(item);
    const int room = std::min(cell.right(), list.viewport()->width() - 1) - cell.left() + 1 - 2 * margin;
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : list.font();
    return QFontMetrics(font).elidedText(item->text(), Qt::ElideRight, room);
}

// Names whose width in the window's font lands just on the column's room, a
// 15-letter one, a short one and one that must be drawn smaller.
const QString kNames[] = {QStringLiteral("Ångström Ébène"), QStringLiteral("Angstrom Ebene"),
                          QStringLiteral("Maximilianovich"), QStringLiteral("Ann"),
                          QStringLiteral("WWWWWWWWWWWWWWW")};

// Every row of kNames shows whole, in a row level with the other columns'.
void expectEveryNameWhole(const FrmScores& f)
{
    ASSERT_EQ(f.lstNames->count(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(shownName(*f.lstNames, row).toStdString(), kNames[row].toStdString());
        const QRect cell = f.lstNames->visualItemRect(f.lstNames->item(row));
        const QRect beside = f.lstSkill->visualItemRect(f.lstSkill->item(row));
        EXPECT_EQ(cell.top(), beside.top()) << row;
        EXPECT_EQ(cell.height(), beside.height()) << row;
    }
}

// After a restart the table comes from the settings file and the window
// opens from the Reports menu, shown as exec() shows it.
TEST_F(HallOfFameWindow, NamesFromTheSettingsFileShowWholeFromTheMenu)
{
    {
        std::ofstream ini(settingsPath(), std::ios::binary);
        ini << "[HiScores]\r\n";
        for (int k = 1; k <= 5; ++k)
            ini << "Score" << k << "=5," << 1000 - k << ";" << kNames[k - 1].toStdString()
                << "~12/10/2026*30x30%10\r\n";
    }
    FrmMap map;
    ScriptedPrompts prompts;
    bool checked = false;
    prompts.expectModal("frmScores", [&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        expectEveryNameWhole(static_cast<FrmScores&>(d));
        checked = true;
        return 0;
    });
    map.mnuFame_Click();
    EXPECT_TRUE(checked);
    std::filesystem::remove(settingsPath());
}

TEST_F(HallOfFameWindow, ANameJustEnteredShowsWhole)
{
    gbolScoresDisplayOnly = false;
    gintHighScoreCount = 4;
    for (int k = 1; k <= 4; ++k)
        gHighScores[size_t(k)] = {kNames[k].toStdString(), 1000 - k, 5, QDate(2026, 12, 10), "30x30", 10};
    gstrPlayer1Name = kNames[0].toStdString();
    glngNewScore = 2000;
    FrmScores f;
    f.Form_Load();
    f.show();
    QApplication::processEvents();
    f.btnNewScore_Click();
    QApplication::processEvents();
    expectEveryNameWhole(f);
}

// The column's inside can narrow after the names are in, as when the scroll
// bar arrives with the first layout where a taller font overflows the list.
TEST_F(HallOfFameWindow, NamesStayWholeWhenTheColumnNarrows)
{
    gintHighScoreCount = 5;
    for (int k = 1; k <= 5; ++k)
        gHighScores[size_t(k)] = {kNames[k - 1].toStdString(), 1000 - k, 5, QDate(2026, 12, 10), "30x30", 10};
    FrmScores f;
    f.Form_Load();
    f.show();
    QApplication::processEvents();
    const int wide = f.lstNames->viewport()->width();
    f.lstNames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QApplication::processEvents();
    ASSERT_LT(f.lstNames->viewport()->width(), wide);
    expectEveryNameWhole(f);
}

// Each tick reseeds the game's generator from the clock, as the explosion
// always did, unless a seed was fixed for the run.
TEST_F(HallOfFameWindow, EachBlastTickReseedsFromTheClockUnlessASeedIsFixed)
{
    const char* const set = std::getenv("TORVANE_SEED");
    const std::optional<std::string> fixedSeed = set ? std::optional<std::string>(set) : std::nullopt;
    FakeClock clock;
    clock.ms = 4242;
    seedRandom(4242);
    const float fromTheClock = Rnd();
    seedRandom(7);
    const float fromSeven = Rnd();

    setenv("TORVANE_SEED", "7", 1);
    {
        FrmScores f;
        seedRandom(7);
        f.tmrBlast_Timer();
        EXPECT_EQ(Rnd(), fromSeven) << "a fixed seed stays in force";
    }
    unsetenv("TORVANE_SEED");
    {
        FrmScores f;
        seedRandom(7);
        f.tmrBlast_Timer();
        EXPECT_EQ(Rnd(), fromTheClock);
    }
    if (fixedSeed)
        setenv("TORVANE_SEED", fixedSeed->c_str(), 1);
}

// Under a window manager the hall of fame and the victory screen show a title
// and a close box, and no minimize or maximize button.
TEST(EndOfGameWindows, HaveNoMinimizeOrMaximizeButton)
{
    FrmScores scores;
    FrmVictoryScreen victory;
    for (QWidget* w : {static_cast<QWidget*>(&scores), static_cast<QWidget*>(&victory)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "without it the window manager adds every button";
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

TEST_F(HallOfFameWindow, PicturesAreTheStripAndItsTwoFiringFrames)
{
    FrmScores f;
    for (int n = 1; n <= 3; ++n) {
        const QImage picture = frame(f, n);
        ASSERT_EQ(picture.size(), QSize(282, 62)) << n;
        EXPECT_TRUE(picture.allGray() == false) << n;
    }
    EXPECT_NE(frame(f, 1), frame(f, 2));
    EXPECT_NE(frame(f, 2), frame(f, 3));
    // The flash is brighter than the resting ship, the second one larger.
    const auto bright = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 94; x < 188; ++x)
                count += qRed(image.pixel(x, y)) > 240 && qGreen(image.pixel(x, y)) > 180 ? 1 : 0;
        return count;
    };
    EXPECT_LT(bright(frame(f, 1)), bright(frame(f, 2)));
    EXPECT_LT(bright(frame(f, 2)), bright(frame(f, 3)));
}

} // namespace
