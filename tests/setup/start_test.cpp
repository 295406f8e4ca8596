/*
 * Tests the start steps that every game type shares, run on a main window opened by hand rather
 * than by a start. The first step lays the radar, map and side panel out for the map size and
 * leaves the window disabled. The last step shows or hides the radar and arms the capital timers,
 * and the load runs it even when no variant matches. Scripted prompts drive the exit, close-box
 * and surrender commands, and the last tests check how the progress window and the setup screen
 * show and hide each other.
 */
#include "display/layout.h"
#include "display/layout_twips.h"
#include "display/map_display.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "display/scrolling_bars.h"
#include "display/frm_message_state.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "network/frm_connect.h"
#include "setup/frm_map_life_cycle.h"
#include "setup/preferences.h"
#include "setup/start_dispatch.h"
#include "setup/start_fixture.h"
#include "setup/start_steps.h"
#include "setup/start_variants.h"
#include "support/scripted_prompts.h"
#include "support/world.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window opened by hand, before any start.
class StartSteps : public StartFixture {
protected:
    // The window under test; tests that need a fresh window for each row delete this one before
    // making the next.
    FrmMap* f = nullptr;
    void SetUp() override
    {
        StartFixture::SetUp();
        // At 32 pixels a tile, the map picture's size is the visible columns and rows times 32,
        // which the first-step test checks.
        gbytTileSize = 32;
        gbytGameType = GameType::OnePlayer;
        f = new FrmMap;
    }
};

TEST_F(StartSteps, RadarFollowsTheMapWidth)
{
    struct Row {
        int16_t columns;
        uint8_t scale;
        int widthTwips;
        // The radar scale drops as the map widens: 30 columns scale 4, 40 scale 3, 50 scale 2, 70
        // and 120 scale 1. Past 120 columns the radar is no longer centred and sits at a fixed
        // left of 144 twips.
        int leftTwips; // -1: centred in the panel
    } rows[] = {
        {30, 4, 1860, -1}, {40, 3, 1860, -1}, {50, 2, 1550, -1},
        {70, 1, 1085, -1}, {120, 1, 1860, -1}, {121, 1, 1830, 144},
    };
    for (const Row& row : rows) {
        gintMapColumns = gintMapRows = row.columns;
        StartingAnyGameFirstStepP();
        EXPECT_EQ(gbytRadarScale, row.scale) << row.columns;
        EXPECT_EQ(f->picViewer->width(), twipsToNearestPixels(row.widthTwips)) << row.columns;
        EXPECT_EQ(f->picViewer->height(), twipsToNearestPixels(row.widthTwips)) << row.columns;
        EXPECT_EQ(f->cmdRadarScreen->width(), twipsToNearestPixels(row.widthTwips)) << row.columns;
        // A centred radar's left is half the room left over in the panel: the panel's pixel width
        // at 15.5 twips a pixel, minus the radar's width, floored.
        const double left = row.leftTwips >= 0 ? row.leftTwips
                                                : std::floor((f->freMap->width() * 15.5 - row.widthTwips) / 2);
        EXPECT_EQ(f->picViewer->x(), twipsToNearestPixels(left)) << row.columns;
        EXPECT_EQ(f->cmdRadarScreen->x(), twipsToNearestPixels(left)) << row.columns;
        // The oil label sits 100 twips below the radar's bottom edge, whatever its size.
        EXPECT_EQ(f->lblOil->y(), twipsToNearestPixels(twipsTop(f->picViewer) + twipsHeight(f->picViewer) + 100));
    }
}

TEST_F(StartSteps, FirstStepLaysTheWindowOutForTheMapAndDisablesIt)
{
    gintMapColumns = gintMapRows = 30;
    StartingAnyGameFirstStepP();
    EXPECT_TRUE(gbolSightingSoundOn);
    // 30 by 30 gives 900 squares, and the scrolled picture is 30 × 32 = 960 pixels each way.
    EXPECT_EQ(glngNumOfSquares, 900);
    EXPECT_GT(gbytVisibleColumns, 0);
    EXPECT_EQ(f->picMap->width(), gbytVisibleColumns * 32);
    EXPECT_EQ(f->picMap->height(), gbytVisibleRows * 32);
    // More room than squares turns the bar's maximum negative.
    EXPECT_EQ(barMax(f->hsbMap), 30 - gbytVisibleColumns);
    EXPECT_EQ(barMax(f->vsbMap), 30 - gbytVisibleRows);
    EXPECT_EQ(f->picScrollMap->geometry(), QRect(0, 0, 960, 960));
    // The panel's height is the map picture, the horizontal bar and the info bar stacked; a
    // network game adds the chat box below.
    EXPECT_EQ(f->freMap->height(), f->picMap->height() + f->hsbMap->height() + f->txtInfoBar->height());
    // Only the first buy slot shows its shape, and the window starts with its bar, its orders menu
    // and its map all off until the game is ready.
    EXPECT_FALSE(f->imgBuy[1]->image().isNull());
    EXPECT_TRUE(f->shpBuy[1]->isVisibleTo(f->freMap));
    EXPECT_FALSE(f->shpBuy[2]->isVisibleTo(f->freMap));
    EXPECT_FALSE(f->hsbMap->isEnabled());
    EXPECT_FALSE(f->mnuOrders->menuAction()->isEnabled());
    EXPECT_FALSE(f->picMap->isVisibleTo(f));
    EXPECT_FALSE(f->ControlsEnabled);

    // A network game's panel also holds the chat box.
    gbytGameType = GameType::Network;
    StartingAnyGameFirstStepP();
    EXPECT_EQ(f->freMap->height(),
              f->picMap->height() + f->hsbMap->height() + f->txtInfoBar->height() + f->txtMessage->height());
}

TEST_F(StartSteps, LastStepDrawsOrHidesTheRadarAndStartsTheCapitalsInGamesOnly)
{
    struct Row {
        int16_t columns;
        uint8_t gameType;
        bool radarShown;
        bool capitalsRun;
    } rows[] = {
        {120, GameType::OnePlayer, true, true},
        {121, GameType::PlayByMail, false, true},
        {30, GameType::MapMaker, true, false},
    };
    for (const Row& row : rows) {
        // A fresh window per row, so timers armed in the previous row cannot make this row pass.
        delete f;
        f = new FrmMap;
        gintMapColumns = gintMapRows = row.columns;
        gbytGameType = row.gameType;
        StartingAnyGameLastStepP();
        EXPECT_EQ(f->picViewer->isVisibleTo(f), row.radarShown) << row.columns;
        EXPECT_EQ(f->cmdRadarScreen->isVisibleTo(f), row.radarShown) << row.columns;
        EXPECT_EQ(f->tmrCapital[1]->isActive(), row.capitalsRun) << int(row.gameType);
        EXPECT_EQ(f->tmrCapital[2]->isActive(), row.capitalsRun) << int(row.gameType);
    }
}

TEST_F(StartSteps, TheLoadRunsTheLastStepEvenWhenNoVariantMatches)
{
    struct Row {
        uint8_t gameType;
        uint8_t startMode;
    } rows[] = {{GameType::OnePlayer, 3}, {GameType::Network, 2}, {0, 0}, {2, 0}, {GameType::PlayByMail, 0}};
    for (const Row& row : rows) {
        delete f;
        f = new FrmMap;
        gintMapColumns = gintMapRows = 30;
        gbytGameType = row.gameType;
        gbytStartMode = row.startMode;
        gstrProgressText = "none";
        f->Form_Load();
        // The progress text stays as set, so no variant's step ran; the capital timers show the
        // last step still ran for game types 1 to 4.
        EXPECT_EQ(gstrProgressText, "none") << int(row.gameType) << "/" << int(row.startMode);
        EXPECT_FALSE(f->tmrShared->isActive());
        EXPECT_EQ(f->tmrCapital[1]->isActive(), row.gameType >= 1 && row.gameType <= 4);
    }
    // The fixture does not reset the start mode, so it is put back to 0 for later tests.
    gbytStartMode = 0;
}

TEST_F(StartSteps, ExitAnsweredNoChangesNothingAndYesEndsTheProgram)
{
    ScriptedPrompts script;
    script.expectMessage("QUIT GAME", Mb::No, "Are you sure you want to \r\nquit playing Torvane?");
    f->show();
    f->mnuExit->trigger();
    // The answers are recorded as message-box result codes, 7 for No and 6 for Yes.
    EXPECT_EQ(gstrMsgBoxAnswer, "7");
    EXPECT_EQ(gstrMessageText, "Are you sure you want to \r\nquit playing Torvane?");
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(f->isVisible());

    // With a connection open, the test can check that ending the program closes it.
    gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()};
    gobjGameConnection.open(gstrConnectionString, true);
    script.expectMessage("QUIT GAME", Mb::Yes);
    // Closing the window saves the game; the player cancels the save dialog.
    script.expectModal("cdbMap", [](QDialog&) { return int(QDialog::Rejected); });
    f->mnuExit->trigger();
    EXPECT_EQ(gstrMsgBoxAnswer, "6");
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(gobjGameConnection.isOpen());
    EXPECT_GE(sounds.stops, 1);
}

TEST_F(StartSteps, TheCloseBoxEndsTheProgramWithoutAQuestion)
{
    // No message box is scripted here, only the save dialog.
    ScriptedPrompts noQuestions;
    // Only the save dialog of closing the window, which the player cancels.
    noQuestions.expectModal("cdbMap", [](QDialog&) { return int(QDialog::Rejected); });
    f->show();
    f->close();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(StartSteps, SurrenderInANetworkGameOnlySendsTheNotice)
{
    SentMessages sent;
    ScriptedPrompts script;
    script.expectMessage("SURRENDER", Mb::No, "Are you sure you want to surrender?")
        .expectMessage("SURRENDER", Mb::Yes);
    gbytGameType = GameType::Network;
    f->mnuSurrender->trigger();
    EXPECT_TRUE(sent.texts.empty());
    f->mnuSurrender->trigger();
    // The No answer sends nothing; the Yes answer sends a single notice, then disables the window
    // and plays sound 8.
    EXPECT_EQ(sent.texts, std::vector<std::string>{"48;6~9;"});
    EXPECT_EQ(infoBarText, "Sending surrender notice to remote player.");
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(sounds.numbers(), std::vector<int>{8});
}

TEST_F(StartSteps, ProgressWindowHidesTheSetupScreenAndItsQuitEndsTheProgram)
{
    showFrmGameSetup();
    gstrProgressText = "Digging The Oceans";
    showFrmProgress();
    FrmProgress* p = frmProgress();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lblProgress->text(), "Digging The Oceans");
    EXPECT_FALSE(frmGameSetup()->isVisible());
    // The fixture counts program ends instead of letting the quit end the run.
    p->cmdQuitConnecting->click();
    EXPECT_EQ(programEnds, 1);

    // Releasing the setup forms clears both accessors.
    StartingAnyGameReleaseSetUpFormsP();
    EXPECT_EQ(frmGameSetup(), nullptr);
    EXPECT_EQ(frmProgress(), nullptr);
}

TEST_F(StartSteps, AResumedGameThatRecordsKeepsTheSetupScreenUp)
{
    showFrmGameSetup();
    gbolMovieRecording = true;
    showFrmProgress();
    // The flag is cleared at once because the fixture does not reset it.
    gbolMovieRecording = false;
    EXPECT_TRUE(frmGameSetup()->isVisible());
}

} // namespace
