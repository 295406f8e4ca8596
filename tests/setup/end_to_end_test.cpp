// From the setup screen to a new world in the main window, as a player
// starts a game: options set, BEGIN, and the window open on the world with
// the radar drawn and the shared timer about to start the first turn.

#include "display/picture_box.h"
#include "model/pieces.h"
#include "reports/fake_midi.h"
#include "setup/preferences.h"
#include "setup/start_fixture.h"
#include "support/scripted_prompts.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int16_t Left = 1;

class EndToEnd : public StartFixture {
protected:
    // Sets a 40 x 40 world with medium land, skill 2 and a name, then BEGIN.
    FrmMap& beginNewGame()
    {
        FrmGameSetup& s = openSetupScreen();
        s.cmdMapSize_MouseDown(Left, 0, 0, 0);
        s.cmdDensity_Click(1);
        s.cmdDensity_Click(1);
        s.cmdSkillLevel_MouseDown(Left, 0, 0, 0);
        s.txtName->setText("Ada");
        s.cmdBegin_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!frmMap())
            throw std::runtime_error("no main window");
        return *frmMap();
    }

    // Radar pixels that are neither unexplored (black) nor the empty picture.
    static int litRadarPixels(const QImage& radar)
    {
        int lit = 0;
        for (int y = 0; y < radar.height(); ++y) {
            for (int x = 0; x < radar.width(); ++x) {
                if (QColor(radar.pixel(x, y)) != Qt::black)
                    ++lit;
            }
        }
        return lit;
    }
};

TEST_F(EndToEnd, BeginOpensTheMainWindowOnANewWorldReadyForTheFirstTurn)
{
    FrmMap& f = beginNewGame();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(frmGameSetup(), nullptr);
    EXPECT_EQ(frmProgress(), nullptr);

    EXPECT_EQ(gintMapColumns, 40);
    EXPECT_EQ(gbytLandDensity, 2);
    EXPECT_EQ(gbytSkillLevel, 2);
    EXPECT_EQ(gstrPlayer1Name, "Ada");
    EXPECT_EQ(gstrPlayer2Name, "Computer");
    EXPECT_EQ(static_cast<int32_t>(Gpiece.size()), GetMaxGpieceArraySizeF() + 1);
    EXPECT_EQ(glngGreenCapital, 1601);
    EXPECT_EQ(piece(glngGreenCapital).Typ, Typ::City);
    EXPECT_EQ(piece(glngGreenCapital).Own, Own::Green);
    EXPECT_EQ(piece(glngRedCapital).Own, Own::Red);

    // The radar shows the lit land around Green's capital.
    EXPECT_EQ(f.picViewer->image().size(), QSize(120, 120));
    EXPECT_GT(litRadarPixels(f.picViewer->image()), 0);

    EXPECT_TRUE(f.ControlsEnabled);
    EXPECT_TRUE(f.picMap->isVisible());
    EXPECT_TRUE(f.tmrShared->isActive());
    EXPECT_EQ(f.tmrShared->interval(), 1000);
    EXPECT_EQ(gbytSharedTimerMode, SharedTimerMode::StartGame);
    EXPECT_TRUE(f.tmrCapital[1]->isActive());

    // The first tick hands over to the game loop and the timer stops; the
    // game loop greets the player's first turn in the information window.
    ScriptedPrompts firstTurn;
    firstTurn.expectModal("frmMessage", [](QDialog&) { return 0; });
    f.tmrShared_Timer();
    EXPECT_FALSE(f.tmrShared->isActive());
    EXPECT_EQ(errorLog(), "");
}

TEST_F(EndToEnd, AChangedMenuChoiceIsThereAfterARestart)
{
    FakeMidi midi;
    FrmMap& first = beginNewGame();
    first.mnuYourVeryFast->trigger();
    first.mnuMidiSelection[2]->trigger();
    closeWindows();
    midi.said.clear();

    gbolIntroPlayed = false;
    FrmMap& second = beginNewGame();
    EXPECT_TRUE(second.mnuYourVeryFast->isChecked());
    EXPECT_FALSE(second.mnuYourFast->isChecked());
    EXPECT_EQ(gsngAutoMoveDelay, 0.0f);
    EXPECT_TRUE(second.mnuMidiSelection[2]->isChecked());
    EXPECT_FALSE(second.mnuMidiOff->isChecked());
    // The remembered piece waits for the player to pick it.
    EXPECT_TRUE(midi.said.empty());

    Database db;
    db.open(gstrConnectionString);
    Statement rows = db.prepare("SELECT fldLastSelected FROM tblPreferences ORDER BY fldSortOrder");
    std::vector<std::string> stored;
    while (rows.step())
        stored.push_back(rows.columnText(0));
    EXPECT_EQ(stored, (std::vector<std::string>{"EveryTurn", "AllSoundsOn", "Selection2", "VeryFast"}));
}

TEST_F(EndToEnd, AWrongPasswordInTheSettingsFileIsLoggedAndTheGameStillStarts)
{
    // A database made with the password the settings file first held.
    {
        Database db;
        db.open(ConnectionString{databasePath(), databasePasswordSetting()}, true);
        ensurePreferencesTable(db);
        db.prepare("UPDATE tblPreferences SET fldLastSelected = ? WHERE fldSortOrder = 4").bind(1, "Slow").run();
    }
    iniWrite(settingsPath(), "Database", "Password", "guessed");

    FrmMap& f = beginNewGame();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.tmrShared->isActive());
    EXPECT_EQ(piece(glngGreenCapital).Typ, Typ::City);
    // The preferences keep their starting marks.
    EXPECT_TRUE(f.mnuYourFast->isChecked());
    const std::string log = errorLog();
    EXPECT_NE(log.find("~frmMap_Form_Load~Database Torvane.db cannot be opened: file is encrypted or is not a "
                       "database (wrong database password in Torvane.ini, or a damaged file)~"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("~StartingAnyGameGetUserPreferencesP~Database Torvane.db cannot be opened"),
              std::string::npos);
}

} // namespace
