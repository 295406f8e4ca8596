/*
 * Drives the game setup screen mostly through its handlers: defaults on load, Begin held until the
 * intro ends, the skill, map size and density buttons with their limits and click sounds, the
 * opponent choice, the copying of names and skill, and the Begin paths that start no game. Each
 * test opens the screen through StartFixture and checks globals, captions and the numbers of the
 * sounds played. DialogPlayer stands in for prompts so the connect dialog can be filled and
 * clicked while it is modal, and two real sockets hold a port and then play a master. Scripted
 * file dialogs cover abandoned map and saved-game starts.
 */
#include "display/picture_box.h"
#include "model/pieces.h"
#include "network/connection.h"
#include "network/frm_connect_form.h"
#include "network/new_game_state.h"
#include "network/tcp_link.h"
#include "platform/help_viewer.h"
#include "setup/start_fixture.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Mouse button codes the MouseDown handlers take; in the rows below, Middle changes nothing and
// plays nothing.
constexpr int16_t Left = 1, Right = 2, Middle = 4;

using SetupScreen = StartFixture;

TEST_F(SetupScreen, LoadsWithItsDefaultsAndBeginDisabledUntilTheIntroEnds)
{
    // Odd values first, so the load's resets show: game type 0, a slave and a 90 x 90 map come
    // back as one player, master and 30 x 30.
    gbytGameType = 0;
    gbolIsMaster = false;
    gintMapColumns = gintMapRows = 90;
    showFrmGameSetup();
    FrmGameSetup& s = *frmGameSetup();
    EXPECT_EQ(s.windowTitle(), " Game Setup Screen");
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
    EXPECT_TRUE(gbolIsMaster);
    EXPECT_EQ(gbytMyPlayerNumber, 1);
    EXPECT_EQ(gbytSkillLevel, 1);
    EXPECT_EQ(gbytStartMode, 0);
    EXPECT_EQ(gintMapColumns, 30);
    EXPECT_EQ(gintMapRows, 30);
    EXPECT_EQ(s.cboGameType->currentText(), "Play A Game");
    EXPECT_TRUE(s.optOpponent[1]->isChecked());
    EXPECT_FALSE(s.chkAllTerrainVisible->isEnabled());
    EXPECT_TRUE(s.chkEconomicBalancing->isChecked());
    EXPECT_FALSE(s.cmdInvisibility->isVisible());
    EXPECT_FALSE(s.cmdBegin->isEnabled());
    EXPECT_FALSE(s.IntroFinished);

    // Called directly, the intro enables Begin, marks itself finished and plays sound 7 once.
    s.VdoStartUpP();
    EXPECT_TRUE(s.cmdBegin->isEnabled());
    EXPECT_TRUE(s.IntroFinished);
    EXPECT_TRUE(gbolIntroPlayed);
    EXPECT_EQ(sounds.numbers(), std::vector<int>{7});
    // The last picture of the strip is in the intro box.
    EXPECT_EQ(s.picExplosion->image().convertToFormat(QImage::Format_RGB32),
              s.imlStartup[10].toImage().convertToFormat(QImage::Format_RGB32));

    // Once per program run: a later activation plays nothing again.
    s.Form_Activate();
    // The sound list still holds the single 7.
    EXPECT_EQ(sounds.numbers(), std::vector<int>{7});
}

TEST_F(SetupScreen, OptionsChangeSilentlyDuringTheIntro)
{
    showFrmGameSetup();
    FrmGameSetup& s = *frmGameSetup();
    // Skill at 10 with the intro still running: the left press at the limit plays nothing, and map
    // size, density and opponent change their values with no sound at all.
    gbytSkillLevel = 10;
    s.cmdSkillLevel_MouseDown(Left, 0, 0, 0); // at the limit: no sound 5 either
    s.cmdMapSize_MouseDown(Left, 0, 0, 0);
    s.cmdDensity_Click(1);
    s.optOpponent_Click(2);
    EXPECT_EQ(gintMapColumns, 40);
    EXPECT_EQ(s.lblDensity[1]->text(), "Land = Low");
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(SetupScreen, SkillStaysWithinOneToTen)
{
    struct Row {
        uint8_t skill;
        int16_t button;
        uint8_t expected;
        std::vector<int> sound;
    } rows[] = {
        {1, Left, 2, {2}},    {9, Left, 10, {2}},   {10, Left, 10, {5}},
        {2, Right, 1, {2}},   {1, Right, 1, {5}},   {5, Middle, 5, {}},
    };
    // Each row: starting skill, button, skill expected and sounds expected. Left adds one and
    // right takes one off, with sound 2; at 10 or 1 the value stays and sound 5 plays instead.
    FrmGameSetup& s = openSetupScreen();
    for (const Row& row : rows) {
        gbytSkillLevel = row.skill;
        // A stale caption shows that the handler rewrites the label even when the value stays.
        s.lblSkillLevel->setText("stale");
        sounds.played.clear();
        s.cmdSkillLevel_MouseDown(row.button, 0, 0, 0);
        EXPECT_EQ(gbytSkillLevel, row.expected) << int(row.skill) << " button " << row.button;
        EXPECT_EQ(s.lblSkillLevel->text().toStdString(), "Skill Level = " + std::to_string(row.expected));
        EXPECT_EQ(sounds.numbers(), row.sound) << int(row.skill) << " button " << row.button;
    }
}

TEST_F(SetupScreen, MapSizeStepsByTenBetweenThirtyAndThreeHundredWithItsPreview)
{
    struct Row {
        int16_t columns;
        int16_t button;
        int16_t expected;
        std::vector<int> sound;
        // The preview's side in pixels: in every row here a fifth of the columns, so 30 gives 6,
        // 40 gives 8, 100 gives 20 and 300 gives 60.
        int previewSide;
    } rows[] = {
        {30, Left, 40, {2}, 8},    {290, Left, 300, {2}, 60}, {300, Left, 300, {5}, 60},
        {40, Right, 30, {2}, 6},   {30, Right, 30, {5}, 6},   {100, Middle, 100, {}, 20},
    };
    FrmGameSetup& s = openSetupScreen();
    for (const Row& row : rows) {
        gintMapColumns = gintMapRows = row.columns;
        sounds.played.clear();
        s.cmdMapSize_MouseDown(row.button, 0, 0, 0);
        EXPECT_EQ(gintMapColumns, row.expected) << row.columns << " button " << row.button;
        EXPECT_EQ(gintMapRows, gintMapColumns);
        EXPECT_EQ(s.lblMapSize->text().toStdString(),
                  "Map Size: " + std::to_string(row.expected) + "x" + std::to_string(row.expected));
        EXPECT_EQ(sounds.numbers(), row.sound) << row.columns << " button " << row.button;
        EXPECT_EQ(s.imgMapSize->width(), row.previewSide);
        EXPECT_EQ(s.imgMapSize->height(), row.previewSide);
        // The preview is centred in shpMap with the same offset on both axes, half of whatever the
        // shape's width leaves around the side.
        const int offset = (s.shpMap->width() - row.previewSide) / 2;
        EXPECT_EQ(s.imgMapSize->x(), s.shpMap->x() + offset);
        EXPECT_EQ(s.imgMapSize->y(), s.shpMap->y() + offset);
    }
}

TEST_F(SetupScreen, KeyboardActivationOfSkillAndMapSizeChangesNothing)
{
    FrmGameSetup& s = openSetupScreen();
    // click() emits no mouse press, so the MouseDown handlers never run and skill and size stay at
    // 1 and 30.
    s.cmdSkillLevel->click();
    s.cmdMapSize->click();
    EXPECT_EQ(gbytSkillLevel, 1);
    EXPECT_EQ(gintMapColumns, 30);
}

TEST_F(SetupScreen, DensityButtonsCycleTheirCaptionsAndBeginReadsTheValues)
{
    struct Row {
        const char* land;
        uint8_t landValue;
        const char* cities;
        uint8_t cityValue;
    } cycle[] = {
        {"Land = Low", 1, "Cities = Low", 1},          {"Land = Medium", 2, "Cities = Medium", 2},
        {"Land = High", 3, "Cities = High", 3},        {"Land = Xtra Low", 0, "Cities = Random", 4},
        {"Land = Random", 4, "Cities = Low", 1},
    };
    FrmGameSetup& s = openSetupScreen();
    // Each pass presses both density buttons once. Land runs Low, Medium, High, Xtra Low, Random,
    // and cities Low, Medium, High, Random and back to Low. GetUsersSetupP reads the captions as
    // Xtra Low 0, Low 1, Medium 2, High 3, Random 4.
    for (const Row& row : cycle) {
        sounds.played.clear();
        s.cmdDensity_Click(1);
        s.cmdDensity_Click(2);
        EXPECT_EQ(sounds.numbers(), (std::vector<int>{2, 2}));
        EXPECT_EQ(s.lblDensity[1]->text(), row.land);
        EXPECT_EQ(s.lblDensity[2]->text(), row.cities);
        s.GetUsersSetupP();
        EXPECT_EQ(gbytLandDensity, row.landValue) << row.land;
        EXPECT_EQ(gbytCityDensity, row.cityValue) << row.cities;
    }
    // A caption the table does not know stays, and its value too.
    s.lblDensity[1]->setText("Land = Huge");
    s.cmdDensity_Click(1);
    EXPECT_EQ(s.lblDensity[1]->text(), "Land = Huge");
    s.GetUsersSetupP();
    // The 4 is the value the last row of the cycle left.
    EXPECT_EQ(gbytLandDensity, 4);
}

TEST_F(SetupScreen, OpponentChoiceGovernsWorldVisible)
{
    FrmGameSetup& s = openSetupScreen();
    // A human opponent enables the terrain box. Going back to the computer unchecks and disables
    // it, and resets master and one-player type even after they were changed behind the screen.
    s.optOpponent[2]->click();
    EXPECT_TRUE(s.chkAllTerrainVisible->isEnabled());
    s.chkAllTerrainVisible->click();
    gbolIsMaster = false;
    gbytGameType = GameType::Network;
    s.optOpponent[1]->click();
    EXPECT_FALSE(s.chkAllTerrainVisible->isChecked());
    EXPECT_FALSE(s.chkAllTerrainVisible->isEnabled());
    EXPECT_TRUE(gbolIsMaster);
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
    EXPECT_EQ(sounds.numbers(), (std::vector<int>{1, 2, 1}));
}

TEST_F(SetupScreen, NamesSkillAndOptionsAreCopiedOnlyForANewStart)
{
    // Each row: typed name, human or computer opponent, master or not, then expected names and
    // skill.
    struct Row {
        const char* typed;
        bool human;
        bool master;
        std::string player1, player2;
        uint8_t skill;
    } rows[] = {
        {"Enter-Name", false, true, "Player1", "Computer", 3},
        {"  Alexander The Great of Macedon", false, true, "Alexander The", "Computer", 3},
        {"enter-name", true, true, "enter-name", "Player2", 0},
        {"Ann~23~Bo", true, true, "AnnBo", "Player2", 0},
        {"~2~23~3~ Cy", true, true, "Cy", "Player2", 0},
        {"Guest", true, false, "", "Guest", 0},
    };
    FrmGameSetup& s = openSetupScreen();
    s.lblSkillLevel->setText("Skill Level = 3");
    // Against the computer, the exact default "Enter-Name" becomes Player1 and skill comes from
    // the label (3); a long name is cut to "Alexander The". Against a human, skill is 0, the
    // lower-case "enter-name" stays as typed, and in these rows the tildes with the digits among
    // them are gone. Off the master, the name goes to player 2 and player 1 stays empty.
    for (const Row& row : rows) {
        gstrPlayer1Name.clear();
        gstrPlayer2Name.clear();
        gbolIsMaster = row.master;
        s.optOpponent[row.human ? 2 : 1]->setChecked(true);
        s.txtName->setText(row.typed);
        s.GetUsersSetupP();
        EXPECT_EQ(gstrPlayer1Name, row.player1) << row.typed;
        EXPECT_EQ(gstrPlayer2Name, row.player2) << row.typed;
        EXPECT_EQ(gbytSkillLevel, row.skill) << row.typed;
    }
    EXPECT_TRUE(gbolIsEconomicBalancingOn);

    // A file start copies nothing.
    gbytStartMode = 1;
    s.txtName->setText("Other");
    s.GetUsersSetupP();
    EXPECT_EQ(gstrSetupName, "Guest");
    gbytStartMode = 0;
}

TEST_F(SetupScreen, HoverMakesOnlyTheLastButtonBold)
{
    FrmGameSetup& s = openSetupScreen();
    // Hovering map size and then density 2 leaves only density 2 bold.
    s.cmdMapSize_MouseMove();
    s.cmdDensity_MouseMove(2);
    EXPECT_TRUE(s.cmdDensity[2]->font().bold());
    for (QPushButton* b : {s.cmdBegin, s.cmdDensity[1], s.cmdSkillLevel, s.cmdMapSize})
        EXPECT_FALSE(b->font().bold()) << b->objectName().toStdString();
}

TEST_F(SetupScreen, HiddenInvisibilityButtonNamesTheStateItLeaves)
{
    FrmGameSetup& s = openSetupScreen();
    // Each click flips gbolAllPiecesVisible and sets the caption to name the new state.
    s.cmdInvisibility_Click();
    EXPECT_TRUE(gbolAllPiecesVisible);
    EXPECT_EQ(s.cmdInvisibility->text(), "Pieces Are Visible");
    s.cmdInvisibility_Click();
    EXPECT_FALSE(gbolAllPiecesVisible);
    EXPECT_EQ(s.cmdInvisibility->text(), "Pieces Are Invisible");
}

TEST_F(SetupScreen, BeginWithoutAnEntryOrOnTutorialStartsNoGame)
{
    FrmGameSetup& s = openSetupScreen();
    // Index -1 selects nothing, so Begin does nothing, not even a sound; index 4 plays one sound
    // 2, opens no map and keeps the same screen.
    s.cboGameType->setCurrentIndex(-1);
    s.cmdBegin_Click();
    EXPECT_TRUE(sounds.played.empty());
    s.cboGameType->setCurrentIndex(4);
    s.cmdBegin_Click();
    EXPECT_EQ(sounds.numbers(), std::vector<int>{2});
    EXPECT_EQ(frmMap(), nullptr);
    EXPECT_EQ(frmGameSetup(), &s);
    // "Tutorial" opens the help book at its tutorial.
    ASSERT_TRUE(helpViewerOpen());
    EXPECT_EQ(helpViewer().currentPage(), "topic84.html");
}

TEST_F(SetupScreen, ANewGameAgainstAHumanCancelledStaysOnTheScreen)
{
    FrmGameSetup& s = openSetupScreen();
    // Begin against a human here ends with no map, the same screen and the one-player type still
    // set.
    s.optOpponent[2]->setChecked(true);
    s.cmdBegin_Click();
    EXPECT_EQ(frmMap(), nullptr);
    EXPECT_EQ(frmGameSetup(), &s);
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
}

// A player at the two-player dialog: OK to every box, each dialog handed to
// the player's hands.
class DialogPlayer final : public Prompts {
public:
    // Installs itself as the prompts while it lives, so it must outlive every Begin that shows a
    // dialog.
    DialogPlayer() { setPrompts(this); }
    ~DialogPlayer() override { setPrompts(nullptr); }
    // Records each box's title and answers OK.
    int messageBox(const std::string&, int, const std::string& title) override
    {
        boxes.push_back(title);
        return Mb::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        // Every input box is cancelled.
        return std::nullopt;
    }
    // Counts each modal dialog; only a connect dialog reaches hands, and 0 is returned whatever
    // happens.
    int showModal(QDialog& form) override
    {
        ++dialogs;
        if (auto* connect = dynamic_cast<FrmConnect*>(&form))
            hands(*connect);
        return 0;
    }
    std::function<void(FrmConnect&)> hands;
    std::vector<std::string> boxes;
    int dialogs = 0;
};

// The first port from 20000 up that this machine can listen on now.
uint16_t freePort(uint16_t from = 20000)
{
    // The probe server closes as it leaves scope, so the port it proved is free again when
    // returned.
    for (uint16_t port = from;; ++port)
        if (QTcpServer probe; probe.listen(QHostAddress::Any, port))
            return port;
}

// A slave's port that another program holds (as a port below 1024 is held
// from an ordinary user) is found while the dialog stands: the player keeps
// what was typed, and Cancel is back on the setup screen as it is without a
// failure. The next Begin, on a free port, waits there for the master.
TEST_F(SetupScreen, ASlavePortThatCannotBeListenedOnKeepsTheDialogAndTheScreen)
{
    QTcpServer otherProgram;
    // A port proved free and then held by otherProgram for the whole test.
    const uint16_t taken = freePort();
    ASSERT_TRUE(otherProgram.listen(QHostAddress::Any, taken));
    QPointer<FrmGameSetup> screen = &openSetupScreen();
    screen->optOpponent[2]->setChecked(true);
    DialogPlayer player;
    bool kept = false, screenStood = false;
    player.hands = [&](FrmConnect& d) {
        // Any dialog after the first is cancelled at once. The first gets the held port and code
        // 77, then Connect; the dialog's state and the screen's are read before Cancel closes it.
        if (player.dialogs > 1) {
            d.cmdCancel->click();
            return;
        }
        d.txtSlavePort->setText(QString::number(taken));
        d.txtSecretCode->setPlainText("77");
        d.cmdConnect->click();
        kept = !d.isUnloaded() && d.txtSlavePort->text() == QString::number(taken) &&
               d.txtSecretCode->toPlainText() == "77";
        screenStood = screen && screen->isVisible();
        if (!d.isUnloaded())
            d.cmdCancel->click();
    };
    screen->cmdBegin_Click();
    EXPECT_EQ(player.boxes, std::vector<std::string>{"CANNOT LISTEN"});
    EXPECT_TRUE(kept) << "the dialog stays open with the port and secret number typed";
    EXPECT_TRUE(screenStood) << "the setup screen stands behind the dialog";
    // One dialog and one "CANNOT LISTEN" box mean the failure was met inside the open dialog, with
    // no second dialog shown.
    EXPECT_EQ(player.dialogs, 1);
    EXPECT_EQ(programEnds, 0) << "the program goes on";
    EXPECT_EQ(frmMap(), nullptr);
    ASSERT_TRUE(screen && screen->isVisible()) << "Cancel is back on the setup screen";
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
    EXPECT_EQ(errorLog(), "");

    // The second Begin uses a free port above the held one.
    const uint16_t free = freePort(taken + 1);
    player.boxes.clear();
    player.dialogs = 0;
    player.hands = [free](FrmConnect& d) {
        d.txtSlavePort->setText(QString::number(free));
        d.txtSecretCode->setPlainText("77");
        d.cmdConnect->click();
    };
    // A master calls once the slave listens; the start ends there.
    QTcpSocket master;
    uint16_t listenedOn = 0;
    bool reached = false;
    int calls = 0;
    QTimer call;
    call.setInterval(10);
    // Every 10 ms: once the slave's link listens, the master socket connects to that port on this
    // machine. When connected, or after 2000 ticks, the handshake is marked failed and the link
    // closed, which ends Begin's wait.
    QObject::connect(&call, &QTimer::timeout, [&] {
        // Were no master to get through, the guard ends the wait after 20 s.
        if (gbolIsConnected || ++calls > 2000) {
            reached = gbolIsConnected;
            gStartHandshake.failed = true;
            closeConnectionLink();
            call.stop();
            return;
        }
        if (master.state() == QAbstractSocket::UnconnectedState && connectionLink() &&
            connectionLink()->isListening()) {
            listenedOn = connectionLink()->listenPort();
            master.connectToHost(QHostAddress::LocalHost, free);
        }
    });
    call.start();
    // Begin blocks in its wait while the timer runs inside it.
    screen->cmdBegin_Click();
    EXPECT_EQ(player.dialogs, 1);
    EXPECT_EQ(listenedOn, free);
    EXPECT_TRUE(reached) << "the master reaches the slave on the free port";
    EXPECT_EQ(player.boxes, std::vector<std::string>{});
    EXPECT_EQ(programEnds, 0);
}

// An abandoned "Play A Map" used to leave the map flag set and the land
// density at 5, so the next new game skipped the density labels and built
// a world from no file.
TEST_F(SetupScreen, AnAbandonedMapStartLeavesTheScreenReadyForANewGame)
{
    FrmGameSetup& s = openSetupScreen();
    // Index 1 is "Play A Map": the first file dialog is rejected, and the second picks a missing
    // file, which brings the "MAP NOT READ" box.
    s.cboGameType->setCurrentIndex(1);
    ScriptedPrompts script;
    script.expectModal("cdbSetup", [](QDialog&) { return int(QDialog::Rejected); });
    script.expectModal("cdbSetup", [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Select A Map To Play");
        static_cast<QFileDialog&>(d).selectFile("/no/such/map.tvm");
        return int(QDialog::Accepted);
    });
    script.expectMessage("MAP NOT READ");
    s.cmdBegin_Click(); // cancelled
    s.cmdBegin_Click(); // the read fails, naming the file
    EXPECT_EQ(frmMap(), nullptr);
    EXPECT_EQ(gbytStartMode, 0);
    EXPECT_FALSE(gbolPlayAMapChosen);
    // The map flag is clear and the land density back at 4; the density press that follows is read
    // as 1, so the caption is read again.
    EXPECT_EQ(gbytLandDensity, 4);

    s.cmdDensity_Click(1);
    s.GetUsersSetupP();
    EXPECT_EQ(gbytLandDensity, 1);
}

TEST_F(SetupScreen, AnUnreadableSavedGameLeavesTheScreenAsItWas)
{
    FrmGameSetup& s = openSetupScreen();
    // Index 2 picks a saved game; a missing file brings "SAVED GAME NOT READ", and the start mode,
    // screen and absent map stay as they were.
    s.cboGameType->setCurrentIndex(2);
    ScriptedPrompts script;
    script.expectModal("cdbSetup", [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Select A Saved Game To Play");
        static_cast<QFileDialog&>(d).selectFile("/no/such/game.tvg");
        return int(QDialog::Accepted);
    });
    script.expectMessage("SAVED GAME NOT READ");
    s.cmdBegin_Click();
    EXPECT_EQ(frmMap(), nullptr);
    EXPECT_EQ(gbytStartMode, 0);
    EXPECT_EQ(frmGameSetup(), &s);
}

} // namespace
