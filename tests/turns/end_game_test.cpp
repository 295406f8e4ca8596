/*
 * Tests the end of a one-player game, whether it comes from a dead capital, a surrender, or a
 * capital removed in combat. Each test checks which end windows appear, what they show, and the
 * state left behind. The EndGame fixture builds a two-capital world with every square unexplored
 * and three hidden Red pieces, so a test can see whether the end reveals the map and which pieces
 * it shows. expectEndOfGame queues scripted modal answers in the order the end opens its windows.
 * Each handler copies what its window showed into screens, hallOfFame or finalReport for the
 * assertions after the call. The end-of-game globals are reset on construction and on destruction,
 * because they outlive each test.
 */
#include "end_of_turn_fixture.h"

#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "platform/ini_file.h"
#include "reports/frm_scores.h"
#include "reports/frm_victory_screen.h"
#include "reports/scores.h"
#include "setup/game_state.h"
#include "storage/game_register_state.h"
#include "setup/setup_outputs.h"
#include "turns/end_game.h"
#include "turns/surrender.h"
#include "turns/turn_driver.h"
#include "combat/unload_unit.h"
#include "turns/turn_state.h"

#include "support/map_window.h"
#include "support/read_back.h"

#include <QAction>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QPixmap>
#include <QTextEdit>

#include <fstream>
#include <functional>

namespace {

// What one victory-screen window showed: its title, text and picture, copied out so they outlive
// the dialog.
struct Shown {
    std::string title;
    std::string text;
    QImage picture;
};

class EndGame : public EndOfTurnTest {
protected:
    // twoCapitalsWorld, all dark; a Red Infantry in the open at (10, 10),
    // hidden, and another hidden inside a Red city at (20, 20).
    EndGame() : w(twoCapitalsWorld())
    {
        // The three Red piece ids are kept so tests can ask, after the end, whether each one's
        // sprite was revealed.
        redCity = w.city(Own::Red, 20, 20);
        w.start();
        redInOpen = w.unit(Typ::Infantry, Own::Red, 10, 10);
        redInCity = w.unit(Typ::Infantry, Own::Red, 20, 20);
        // All three Red sprites start hidden, so any sprite visible after the end was shown by the
        // end itself.
        for (int32_t p : {redCity, redInOpen, redInCity})
            spriteImage(GetICIF(p)).visible = false;
        // Squares 1 to 900 start unexplored. The victory test expects this same range to come back
        // Explored, and the world-visible test expects one square to stay Unexplored.
        for (int32_t s = 1; s <= 900; ++s)
            piece(s).Mis = View::Unexplored;
        // The end-of-game flags are globals; clearing them lets EndGameP run as if no end had
        // happened yet.
        gbolEndGameDone = false;
        gbolGameOver = false;
        gbolLocalSideLost = false;
        gbolIsAllTerrainVisible = false;
        gstrSetupName = "Anna";
    }
    ~EndGame() override
    {
        // Cleared again on the way out so that a later test does not start with the game already
        // ended or lost.
        gbolEndGameDone = false;
        gbolGameOver = false;
        gbolLocalSideLost = false;
        // The game closed in the register here is not the next test's game.
        glngGameId = 0;
    }

    // The windows of the end, in order: the victory screen; after a victory
    // the hall of fame, whose entry act makes (the player closes it by
    // default); last the statistics report, modal.
    void expectEndOfGame(bool victory, std::function<void(FrmScores&)> entry = {})
    {
        // Handlers must be queued in the order the windows open; each returns 0 as the dialog's
        // result.
        prompts.expectModal("frmVictoryScreen", [this](QDialog& d) {
            auto& f = static_cast<FrmVictoryScreen&>(d);
            // The pixmap is turned into a QImage so it can be compared for equality with the
            // expected resource picture.
            screens.push_back({f.windowTitle().toStdString(), f.txtVictoryScreen->toPlainText().toStdString(),
                               f.picVictoryScreen->pixmap().toImage()});
            return 0;
        });
        // No hall-of-fame window is expected after a defeat, which is how the both-capitals test
        // shows that no victory path ran.
        if (victory)
            prompts.expectModal("frmScores", [this, entry](QDialog& d) {
                auto& f = static_cast<FrmScores&>(d);
                // Title and score text are joined by a bar, e.g. "  HALL OF FAME|" followed by the
                // score digits, so they can be compared as one string.
                hallOfFame.push_back(f.windowTitle().toStdString() + "|" + f.txtScore->text().toStdString());
                // Lets a test act on the form, such as clicking btnNewScore to record the score,
                // before it closes.
                if (entry)
                    entry(f);
                return 0;
            });
        // The statistics report is checked only by its title.
        prompts.expectModal("frmReport", [this](QDialog& d) {
            finalReport = d.windowTitle().toStdString();
            return 0;
        });
    }

    // Loads a picture under the :/victory/ Qt resource prefix, to compare with what the victory
    // screen showed.
    static QImage resource(const char* name) { return QPixmap(QString(":/victory/") + name).toImage(); }

    // at() throws on an image index out of range, so a bad index fails the test instead of reading
    // past the array.
    bool visible(int32_t p) const { return imgPiece.at(static_cast<size_t>(GetICIF(p))).visible; }

    World w;
    int32_t redCity = 0, redInOpen = 0, redInCity = 0;
    // Filled by the modal handlers while EndGameP runs, and read by the assertions after it.
    std::vector<Shown> screens;
    std::vector<std::string> hallOfFame;
    std::string finalReport;
};

// The exact texts the victory and defeat screens must show; they are compared in full.
const std::string kVictoryText =
    "Congratulations, your enemies Capital is in flames.  You have won the war.  The joint chiefs of staff are "
    "reviewing your performance to see how you have compared with past Generals.  Hopefully you performed well "
    "enough to guarantee yourself a place in history.";
const std::string kDefeatText =
    "We regret to inform you that you have been removed from command and possibly court-marshaled.  Your army is "
    "beaten and your Capital is in ruins.  The joint chiefs of staff have reviewed your performance and given you "
    "the lowest possible rating. Hopefully you will do better in your next mission... cleaning the latrines!";

TEST_F(EndGame, EnemyCapitalInFlamesIsAVictoryAndTheWholeMapIsRevealed)
{
    // Killing Red's capital makes the local Green side the winner.
    AssignDeadValuesP(glngRedCapital);
    expectEndOfGame(true);
    EndGameP();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].title, " VICTORY FOR ANNA!");
    EXPECT_EQ(screens[0].text, kVictoryText);
    EXPECT_EQ(screens[0].picture, resource("victory.png"));
    EXPECT_FALSE(gbolLocalSideLost);
    // Every one of the 900 squares must now be Explored; streaming s names the first square that
    // is not.
    for (int32_t s = 1; s <= 900; ++s)
        ASSERT_EQ(piece(s).Mis, View::Explored) << s;
    EXPECT_TRUE(visible(redInOpen)) << "every enemy top unit is shown";
    EXPECT_TRUE(visible(redCity));
    EXPECT_FALSE(visible(redInCity)) << "a unit inside a city stays hidden";
    // The expected string is built from glngYourScore, so this checks that the hall of fame shows
    // the score just computed.
    EXPECT_EQ(hallOfFame, std::vector<std::string>{"  HALL OF FAME|" + std::to_string(glngYourScore)});
    EXPECT_EQ(finalReport, "  Statistics Report");
}

TEST_F(EndGame, AWonGameKeepsItsScoreInTheHallOfFame)
{
    // The settings file holds the hall of fame; its bytes are saved so the file can be restored
    // after this test writes to it.
    const std::string settingsBefore = fileBytes(settingsPath());
    gstrPlayer1Name = "Anna";
    // A fixed day number and an empty unit-statistics record fix the score's inputs, and the score
    // is then expected to be 499802.
    gintDayNumber = 10;
    gintMyUnitStats = {};
    AssignDeadValuesP(glngRedCapital);
    // Clicking btnNewScore in the hall of fame stores the score in the settings file.
    expectEndOfGame(true, [](FrmScores& f) { f.btnNewScore->click(); });
    EndGameP();
    // Read before the restore below, which would erase it; a missing key gives an empty string.
    const std::string kept = iniRead(settingsPath(), "HiScores", "Score1").value_or("");
    std::ofstream(settingsPath(), std::ios::binary) << settingsBefore; // the next test's hall of fame is empty
    EXPECT_EQ(glngYourScore, 499802);
    // Only the part before the first '~' is compared: skill level, score and player name.
    EXPECT_EQ(kept.substr(0, kept.find('~')), std::to_string(gbytSkillLevel) + ",499802;Anna");
}

TEST_F(EndGame, OwnCapitalInRuinsIsADefeat)
{
    // Green's capital is the local side's own, so its death is a defeat.
    AssignDeadValuesP(glngGreenCapital);
    expectEndOfGame(false);
    EndGameP();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].title, " DEFEAT FOR ANNA!");
    EXPECT_EQ(screens[0].text, kDefeatText);
    EXPECT_EQ(screens[0].picture, resource("defeat.png"));
    EXPECT_TRUE(gbolLocalSideLost);
    // Even in defeat, the enemy's top unit is revealed.
    EXPECT_TRUE(visible(redInOpen));
}

// Mend: with both capitals in ruins the war is lost; no victory screen (and
// no place in the hall of fame) comes first.
TEST_F(EndGame, BothCapitalsDeadIsADefeat)
{
    // With both capitals dead, the result is a defeat only: one screen with the defeat picture and
    // no hall-of-fame window.
    AssignDeadValuesP(glngGreenCapital);
    AssignDeadValuesP(glngRedCapital);
    expectEndOfGame(false);
    EndGameP();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].title, " DEFEAT FOR ANNA!");
    EXPECT_EQ(screens[0].picture, resource("defeat.png"));
    EXPECT_TRUE(gbolLocalSideLost);
}

TEST_F(EndGame, WorldVisibleKeepsTheSquaresViewsButStillShowsTheEnemy)
{
    // With all terrain visible, the squares keep their views, so (15, 15) stays Unexplored, yet
    // enemy top units are still shown.
    gbolIsAllTerrainVisible = true;
    AssignDeadValuesP(glngRedCapital);
    expectEndOfGame(true);
    EndGameP();
    EXPECT_EQ(piece(w.square(15, 15)).Mis, View::Unexplored);
    EXPECT_TRUE(visible(redInOpen));
}

TEST_F(EndGame, OnePlayerSurrenderDestroysTheOwnCapitalAndEndsInDefeat)
{
    expectEndOfGame(false);
    // SurrenderP kills Green's own capital, leaves Red's alive, ends the game and shows the defeat
    // screen.
    SurrenderP();
    EXPECT_FALSE(piece(glngGreenCapital).Alv);
    EXPECT_TRUE(piece(glngRedCapital).Alv);
    EXPECT_TRUE(gbolGameOver);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].title, " DEFEAT FOR ANNA!");
    EXPECT_EQ(screens[0].text, kDefeatText);
    EXPECT_EQ(screens[0].picture, resource("defeat.png"));
}

// Mend: the end runs once per game, whichever road reaches it first.
TEST_F(EndGame, RunsOnceWhateverPathReachesIt)
{
    // The computer's capital taken: its removal ends the game; then the
    // turn driver finds a dead capital, and the player tries to surrender.
    expectEndOfGame(true);
    // Removing Red's capital through UnloadUnitP already ends the game, as gbolGameOver shows.
    UnloadUnitP(glngRedCapital, glngRedCapital, glngGreenCapital, 0);
    EXPECT_TRUE(gbolGameOver);
    // Each later road to the end (EndGameP, the turn driver, surrender, the dead-capital check)
    // must add no second screen and change nothing.
    EndGameP();
    PlayGameP();
    SurrenderP();
    endGameWhenACapitalIsDead();
    EXPECT_EQ(screens.size(), 1u);
    EXPECT_FALSE(gbolLocalSideLost) << "the first end stands";
    EXPECT_TRUE(piece(glngGreenCapital).Alv) << "nothing is given up after the war";
}

TEST_F(EndGame, SurrenderMenuAsksThenTheGameEndsWithTheButtonsOff)
{
    // The main window gives the surrender menu and the buttons and music items that the end turns
    // off.
    const auto window = mainWindowOverElevenSquares();
    // Answering No to the confirmation leaves the game running.
    prompts.expectMessage("SURRENDER", Mb::No, "Are you sure you want to surrender?");
    window->mnuSurrender->trigger();
    EXPECT_TRUE(piece(glngGreenCapital).Alv) << "No keeps the war going";
    prompts.expectMessage("SURRENDER", Mb::Yes);
    expectEndOfGame(false);
    window->mnuSurrender->trigger();
    EXPECT_FALSE(piece(glngGreenCapital).Alv);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].title, " DEFEAT FOR ANNA!");
    // After the end, buying and radar are disabled and no music item stays checked, neither the
    // off entry nor selections 1 to 4.
    EXPECT_FALSE(window->cmdBuy->isEnabled());
    EXPECT_FALSE(window->cmdRadarScreen->isEnabled());
    EXPECT_FALSE(window->mnuMidiOff->isChecked());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(window->mnuMidiSelection[static_cast<size_t>(i)]->isChecked());
}

} // namespace
