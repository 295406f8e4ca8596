// Save Game chosen, or the main window closed, while the game is in the
// middle of an action, whoever's (a unit's death, a step of its walk, the
// computer's turn, the other side's move replayed on the master, a save being
// written): the paused code has written part of the world and not the rest.
// The save waits for the action's end, so the file holds a world the game
// passes through, and it reads back whole: every unit alive on its square or
// dead, its moves paid for every square it walked. Chosen more than once
// meanwhile, the game is saved once. With no action under way, both save at
// once, as ever.

#include "storage/storage_fixture.h"

#include "../turns/turn_driver_fixture.h"

#include "ai/computer_turn.h"
#include "model/pieces.h"
#include "network/connection.h"
#include "network/data_out.h"
#include "network/incoming.h"
#include "network/messages.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "setup/city_names.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "storage/saved_game_state.h"
#include "support/autoplay.h"
#include "support/real_boxes.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/human_turn.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kEndUnitKey = 78;
constexpr uint8_t kKillUnitKey = 75;
constexpr int16_t kTankSpeed = 4;

enum class Press { SaveGame, CloseBox, Exit };

bool closes(Press p) { return p != Press::SaveGame; }

// One-player, Green's turn: an Infantry current at (6, 3), then a Lite Tank
// at (6, 6) sent three squares east to (6, 9), then an Infantry at (10, 10).
// Red has a Spy at (20, 10), an Appache at (22, 10) and a Lite Tank at
// (24, 10), none with moves until a row gives it some.
struct Stage {
    World w = twoCapitalsWorld();
    int32_t before = w.unit(Typ::Infantry, Own::Green, 6, 3);
    int32_t tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    int32_t after = w.unit(Typ::Infantry, Own::Green, 10, 10);
    int32_t spy = w.unit(Typ::Spy, Own::Red, 20, 10);
    int32_t appache = w.unit(Typ::Appache, Own::Red, 22, 10);
    int32_t redTank = w.unit(Typ::LiteTank, Own::Red, 24, 10);
    // The unit the row watches, where it stood and its moves then.
    int32_t watched = tank;
    int32_t start = w.square(6, 6);
    int16_t speed = kTankSpeed;
    std::unique_ptr<FrmMap> window = std::make_unique<FrmMap>();
    ScriptedPrompts prompts;
    SentMessages sent;
    fs::path file;
    // Where the window's own save is written, when it is asked for after
    // the file of Save Game.
    fs::path closingFile;

    explicit Stage(fs::path saved) : file(std::move(saved))
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsMaster = true;
        gbolAllPiecesVisible = false;
        gstrCityNames = {"", "Greenhaven", "Redmoor"};
        w.start();
        for (const int32_t i : {before, after})
            piece(i).Spd = 2;
        for (const int32_t i : {spy, appache, redTank})
            piece(i).Spd = 0;
        sendOnOrders(tank, kTankSpeed, w.square(6, 9));
        gbytWhosTurn = 1;
        gintTurnWalkPass = 1;
        glngTurnWalkIndex = gCPI = before;
        fs::remove(file);
    }

    void sendOnOrders(int32_t unit, int16_t moves, int32_t destination)
    {
        PieceInfo& u = piece(unit);
        u.Spd = moves;
        u.Ord = Ord::Destination;
        u.Mis = Mis::None;
        u.Des = destination;
    }
    void watch(int32_t unit)
    {
        watched = unit;
        start = piece(unit).Loc;
        speed = piece(unit).Spd;
    }

    const PieceInfo& t() const { return piece(watched); }

    void press(Press p)
    {
        switch (p) {
        case Press::SaveGame: window->mnuSaveGame->trigger(); break;
        case Press::CloseBox: window->close(); break;
        case Press::Exit: window->mnuExit->trigger(); break;
        }
    }

    void answerTheSaveDialog(const fs::path& name)
    {
        prompts.expectModal("cdbMap", [name](QDialog& d) { return chooseTheFile(d, name); });
    }

    // Exit's question answered Yes, then one save dialog, answered with the
    // file.
    void expectTheAnswers(const std::vector<Press>& presses)
    {
        if (std::count(presses.begin(), presses.end(), Press::Exit) > 0)
            prompts.expectMessage("QUIT GAME", Mb::Yes);
        if (closingFile.empty())
            answerTheSaveDialog(file);
        else
            answerTheSaveDialog(closingFile);
    }

    int saveDialogs() const { return prompts.timesAsked("cdbMap"); }

    // Runs act in the first of the game's pauses in which when holds: each
    // pause lets events run once.
    void inThePauseWhen(std::function<bool()> when, std::function<void()> act)
    {
        QTimer::singleShot(0, window.get(), [this, when = std::move(when), act = std::move(act)]() mutable {
            if (!when()) {
                inThePauseWhen(std::move(when), std::move(act));
                return;
            }
            act();
        });
    }
    // The presses, made in the first of the game's pauses in which the world
    // stands as halfWritten says.
    void pressInThePauseWhen(std::function<bool(const Stage&)> halfWritten, std::vector<Press> presses)
    {
        inThePauseWhen([this, halfWritten = std::move(halfWritten)] { return halfWritten(*this); }, [this, presses] {
            pressedInThePause = true;
            expectTheAnswers(presses);
            for (const Press p : presses)
                press(p);
        });
    }
    bool pressedInThePause = false;
};

struct Case {
    const char* what;
    // The action, and when the presses come in it.
    std::function<void(Stage&)> act;
    std::function<bool(const Stage&)> halfWritten;
    std::vector<Press> presses;
};

void killTheTank(Stage& s)
{
    glngTurnWalkIndex = gCPI = s.tank;
    s.prompts.expectMessage("REMOVE UNIT", Mb::Yes);
    GlobalMenusP(kKillUnitKey, 0);
    ImagePieceMouseDownP(GetICIF(s.tank), 1, 0, 0, 0);
}
// Its square has let it go; its record is not yet dead.
bool dyingOnNoSquare(const Stage& s) { return s.t().Alv && piece(s.t().Loc).OcI != s.watched; }

// The Infantry before it ends its move: the walk sends the tank on.
void walkTheTank(Stage&) { GlobalMenusP(kEndUnitKey, 0); }
// A square on, that move not yet paid.
bool steppedUnpaid(const Stage& s) { return s.t().Loc != s.start && s.t().Spd == s.speed; }

// The computer's turn, in a world shown whole: the computer's steps pause
// for the player to follow them.
void computersTurn(Stage& s, int32_t unit)
{
    s.watch(unit);
    gbolAllPiecesVisible = true;
    gbytWhosTurn = 2;
    AiComputerTurnP();
}
// Its Spy walks three squares east on its orders.
void computersSpyWalks(Stage& s)
{
    s.sendOnOrders(s.spy, 4, s.w.square(20, 13));
    computersTurn(s, s.spy);
}
// Its Appache, its fuel spent on the first square, falls there.
void computersAppacheFalls(Stage& s)
{
    s.sendOnOrders(s.appache, 6, s.w.square(22, 14));
    piece(s.appache).Fue = 1;
    computersTurn(s, s.appache);
}

// On the master, Red's turn: a text of the other side's, as its link
// hands it on.
void fromTheSlave(Stage& s, int32_t unit, const std::string& text)
{
    gbytGameType = GameType::Network;
    gbytWhosTurn = 2;
    s.watch(unit);
    receiveMessageP(text.substr(0, text.size() - std::string(kMessageEnd).size()));
}
void slaveRemovesItsTank(Stage& s) { fromTheSlave(s, s.redTank, killUnitMessage(s.redTank, 0, s.redTank)); }
void slavesAppacheFalls(Stage& s)
{
    piece(s.appache).Fue = 0;
    fromTheSlave(s, s.appache, unitLostMessage(s.appache, piece(s.appache).Loc));
}

const Case kCases[] = {
    {"Save Game while Kill Unit's Lite Tank dies", killTheTank, dyingOnNoSquare, {Press::SaveGame}},
    {"Save Game while the Lite Tank steps on its destination's walk", walkTheTank, steppedUnpaid,
     {Press::SaveGame}},
    {"the main window closed while the Lite Tank steps on its destination's walk", walkTheTank, steppedUnpaid,
     {Press::CloseBox}},
    {"Save Game twice, then File > Exit, while the Lite Tank steps", walkTheTank, steppedUnpaid,
     {Press::SaveGame, Press::SaveGame, Press::Exit}},
    {"Save Game while the computer's Spy steps", computersSpyWalks, steppedUnpaid, {Press::SaveGame}},
    {"the main window closed while the computer's Spy steps", computersSpyWalks, steppedUnpaid, {Press::CloseBox}},
    {"Save Game while the computer's Appache falls", computersAppacheFalls, dyingOnNoSquare, {Press::SaveGame}},
    {"the main window closed while the computer's Appache falls", computersAppacheFalls, dyingOnNoSquare,
     {Press::CloseBox}},
    {"on the master, Save Game while the other side's Kill Unit is replayed", slaveRemovesItsTank,
     dyingOnNoSquare, {Press::SaveGame}},
    {"on the master, the main window closed while the other side's Kill Unit is replayed", slaveRemovesItsTank,
     dyingOnNoSquare, {Press::CloseBox}},
    {"on the master, Save Game while the other side's Appache falls", slavesAppacheFalls, dyingOnNoSquare,
     {Press::SaveGame}},
    {"on the master, the main window closed while the other side's Appache falls", slavesAppacheFalls,
     dyingOnNoSquare, {Press::CloseBox}},
};

class SaveDuringAction : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        resetTurnState();
    }
    void TearDown() override
    {
        // A row that failed may leave a save waiting: it runs out here,
        // unanswered, so the next test starts with none.
        runEventsUntil([] { return !saveWaitsForTheAction(); });
        resetTurnState();
        gbytGameType = GameType::OnePlayer;
        gbolAllPiecesVisible = false;
        StorageFixture::TearDown();
    }

    // A waiting save is looked at again on a timer, with no event of the
    // game's: events run here until it has written and, when the window was
    // closed, the program has ended.
    static void runEventsUntil(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(SaveDuringAction, WritesAWorldTheGamePassesThroughThatReadsBackWhole)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        resetTurnState();
        Stage s(savedGames() / "during.tvg");
        const bool closing = std::any_of(c.presses.begin(), c.presses.end(), closes);
        programEnds = 0;
        const NewLogLines logged;

        s.pressInThePauseWhen(c.halfWritten, c.presses);
        c.act(s);
        runEventsUntil([&] { return fs::exists(s.file) && (!closing || programEnds > 0); });

        ASSERT_TRUE(s.pressedInThePause);
        EXPECT_TRUE(s.prompts.allAnswered());
        EXPECT_EQ(s.saveDialogs(), 1) << "saved once";
        EXPECT_EQ(programEnds, closing ? 1 : 0);
        EXPECT_EQ(logged(), std::vector<std::string>{});
        ASSERT_TRUE(fs::exists(s.file));

        readSavedGame(s.file);
        EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
        const PieceInfo& read = piece(s.watched);
        if (read.Alv) {
            EXPECT_EQ(piece(read.Loc).OcI, s.watched) << "alive on its square";
            const int32_t walked = read.Loc - s.start;
            EXPECT_EQ(read.Spd, s.speed - walked) << "paid for the " << walked << " squares walked";
        }
    }
}

// The window closed during the save's own short pause after its dialog: the
// close waits for that save's file, then the window's own save is asked for
// and written, then the program ends, once.
TEST_F(SaveDuringAction, TheCloseDuringASaveWaitsForItsFileThenSavesAsItCloses)
{
    resetTurnState();
    Stage s(savedGames() / "chosen.tvg");
    s.closingFile = savedGames() / "closing.tvg";
    fs::remove(s.closingFile);
    std::vector<bool> bothWrittenAtTheEnd;
    setProgramEnd([&] { bothWrittenAtTheEnd.push_back(fs::exists(s.file) && fs::exists(s.closingFile)); });
    const NewLogLines logged;
    // In the save's pause the file chosen is not yet written.
    s.pressInThePauseWhen([](const Stage& at) { return pauseDepth() > 0 && !fs::exists(at.file); },
                          {Press::CloseBox});
    s.answerTheSaveDialog(s.file);

    s.press(Press::SaveGame);
    runEventsUntil([&] { return !bothWrittenAtTheEnd.empty(); });

    ASSERT_TRUE(s.pressedInThePause);
    EXPECT_TRUE(s.prompts.allAnswered());
    EXPECT_EQ(s.saveDialogs(), 2);
    EXPECT_EQ(bothWrittenAtTheEnd, std::vector<bool>{true}) << "both files written before the program's one end";
    EXPECT_EQ(logged(), std::vector<std::string>{});
    for (const fs::path& file : {s.file, s.closingFile}) {
        SCOPED_TRACE(file.filename().string());
        readSavedGame(file);
        EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
    }
}

// On the master, the connection lost while Save Game waits for the Lite
// Tank's step: the program ends in the middle of the step, so the save
// cannot be written whole, and the player is told so before the end.
TEST_F(SaveDuringAction, ASaveTheLostConnectionLeavesUnwrittenIsToldLost)
{
    resetTurnState();
    Stage s(savedGames() / "lost.tvg");
    gbytGameType = GameType::Network;
    std::vector<bool> toldAtTheEnd;
    setProgramEnd([&] {
        toldAtTheEnd.push_back(std::any_of(s.prompts.asked().begin(), s.prompts.asked().end(),
                                           [](const auto& a) { return a.title == "GAME NOT SAVED!"; }));
    });
    s.inThePauseWhen([&] { return steppedUnpaid(s); }, [&] {
        s.pressedInThePause = true;
        s.prompts.expectMessage("DISCONNECTED!").expectMessage("GAME NOT SAVED!");
        s.press(Press::SaveGame);
        frmMap_ippMaster_Disconnected();
    });

    walkTheTank(s);
    runEventsUntil([&] { return !toldAtTheEnd.empty(); });

    ASSERT_TRUE(s.pressedInThePause);
    EXPECT_EQ(toldAtTheEnd, std::vector<bool>{true});
    EXPECT_TRUE(s.prompts.allAnswered());
    EXPECT_FALSE(fs::exists(s.file));
}

// On the master, the connection lost in the save's own pause after its
// dialog: the file chosen is written whole before the program ends.
TEST_F(SaveDuringAction, ASaveUnderWayWhenTheConnectionIsLostIsWrittenBeforeTheEnd)
{
    Stage s(savedGames() / "under_way.tvg");
    gbytGameType = GameType::Network;
    std::vector<bool> writtenAtTheEnd;
    setProgramEnd([&] { writtenAtTheEnd.push_back(fs::exists(s.file)); });
    s.inThePauseWhen([&] { return pauseDepth() > 0 && !fs::exists(s.file); }, [&] {
        s.pressedInThePause = true;
        s.prompts.expectMessage("DISCONNECTED!");
        frmMap_ippMaster_Disconnected();
    });
    s.answerTheSaveDialog(s.file);

    s.press(Press::SaveGame);
    runEventsUntil([&] { return !writtenAtTheEnd.empty(); });

    ASSERT_TRUE(s.pressedInThePause);
    EXPECT_TRUE(s.prompts.allAnswered());
    ASSERT_FALSE(writtenAtTheEnd.empty());
    EXPECT_TRUE(writtenAtTheEnd.front()) << "written before the program's end";
    readSavedGame(s.file);
    EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
}

// The control: with no action under way, Save Game writes and the close box
// saves and ends the program before any further event runs.
TEST_F(SaveDuringAction, WithNoActionUnderWayBothSaveAtOnce)
{
    for (const Press p : {Press::SaveGame, Press::CloseBox}) {
        SCOPED_TRACE(p == Press::SaveGame ? "Save Game" : "the close box");
        resetTurnState();
        Stage s(savedGames() / "at_rest.tvg");
        programEnds = 0;
        s.expectTheAnswers({p});

        s.press(p);

        EXPECT_TRUE(fs::exists(s.file));
        EXPECT_TRUE(s.prompts.allAnswered());
        EXPECT_EQ(programEnds, closes(p) ? 1 : 0);
    }
}

// Save Game chosen during the player's own save, after its dialog, is part
// of it: one dialog, one file.
TEST_F(SaveDuringAction, SaveGameDuringTheSavesOwnPauseIsPartOfIt)
{
    Stage s(savedGames() / "once.tvg");
    s.inThePauseWhen([&] { return pauseDepth() > 0 && !fs::exists(s.file); }, [&] {
        s.pressedInThePause = true;
        s.press(Press::SaveGame);
    });
    s.answerTheSaveDialog(s.file);

    s.press(Press::SaveGame);
    runEventsUntil([&] { return fs::exists(s.file) && !saveWaitsForTheAction(); });

    ASSERT_TRUE(s.pressedInThePause);
    EXPECT_EQ(s.saveDialogs(), 1);
    EXPECT_TRUE(fs::exists(s.file));
}

// File > Save Game chosen while the autosave is written is asked for once
// the autosave has been written; the close box in the same pause saves as
// it closes.
TEST_F(SaveDuringAction, SaveGameDuringTheAutosaveAsksForItsFileAfterIt)
{
    for (const Press p : {Press::SaveGame, Press::CloseBox}) {
        SCOPED_TRACE(p == Press::SaveGame ? "Save Game" : "the close box");
        resetTurnState();
        Stage s(savedGames() / "after_autosave.tvg");
        programEnds = 0;
        const fs::path autosaved = savedGames() / "Autosave.tvg";
        fs::remove(autosaved);
        bool autosaveWrittenFirst = false;
        s.inThePauseWhen([&] { return gbolIsAutoSaving && pauseDepth() > 0; }, [&] {
            s.prompts.expectModal("cdbMap", [&](QDialog& d) {
                autosaveWrittenFirst = fs::exists(autosaved) && !gbolIsAutoSaving;
                return chooseTheFile(d, s.file);
            });
            s.press(p);
        });
        gbolIsAutoSaving = true;
        SaveGameP();
        gbolIsAutoSaving = false;
        runEventsUntil([&] { return fs::exists(s.file) && (p == Press::SaveGame || programEnds > 0); });

        EXPECT_TRUE(s.prompts.allAnswered()) << "the save dialog asked";
        EXPECT_TRUE(autosaveWrittenFirst);
        EXPECT_TRUE(fs::exists(s.file));
        EXPECT_EQ(programEnds, closes(p) ? 1 : 0);
    }
}

// The turn's own questions hold nothing half made: a save or close chosen
// while the game's work ran is made at the next question, shown as the game
// shows it, while it waits for the player.
class SaveAtTheTurnsQuestion : public SaveDuringAction {
protected:
    // Green's units all on sentry: each of Green's turns opens at once with
    // the end-turn question.
    static void nothingOfGreensMoves(Stage& s)
    {
        for (const int32_t i : {s.before, s.tank, s.after})
            piece(i).Ord = Ord::Sentry;
    }

    // The save dialog, answered with the file; notes what stood open over
    // the main window then, and the day.
    void answerTheSaveDialogNoting(Stage& s)
    {
        s.prompts.expectModal("cdbMap", [this, &s](QDialog& d) {
            const QWidget* top = QApplication::activeModalWidget();
            boxUpAtTheSave = top ? top->objectName().toStdString() : "";
            dayOfTheSave = gintDayNumber;
            return chooseTheFile(d, s.file);
        });
    }

    // The question of the day given is answered End Turn, any later one
    // Buy Units, which keeps the turn.
    static std::function<int(QDialog&)> endTurnOnDay(int16_t day)
    {
        return [day](QDialog& form) {
            form.findChild<QPushButton*>(gintDayNumber == day ? "cmdEndTurn" : "cmdBuyUnits")->click();
            return 0;
        };
    }

    std::string boxUpAtTheSave;
    int16_t dayOfTheSave = 0;
};

TEST_F(SaveAtTheTurnsQuestion, ChosenDuringTheComputersStepIsMadeAtTheNextDaysQuestion)
{
    const std::vector<Press> rows[] = {{Press::SaveGame}, {Press::CloseBox}, {Press::CloseBox, Press::CloseBox}};
    for (const std::vector<Press>& presses : rows) {
        const Press p = presses.front();
        SCOPED_TRACE(p == Press::SaveGame   ? "Save Game"
                     : presses.size() == 1 ? "the close box"
                                           : "the close box twice");
        resetTurnState();
        Stage s(savedGames() / "next_day.tvg");
        RealBoxes boxes(s.prompts, {"frmEndTurn"});
        programEnds = 0;
        boxUpAtTheSave.clear();
        nothingOfGreensMoves(s);
        s.sendOnOrders(s.spy, 4, s.w.square(20, 13));
        s.watch(s.spy);
        gbolAllPiecesVisible = true;
        gbolIsAutoSaveOn = false;
        const int16_t day = gintDayNumber;
        // End Turn at once; the next day's question waits for the save.
        boxes.answerForm = endTurnOnDay(day);
        s.inThePauseWhen([&] { return gbytWhosTurn == 2 && steppedUnpaid(s); }, [&] {
            answerTheSaveDialogNoting(s);
            for (const Press each : presses)
                s.press(each);
        });
        boxes.answerWhen = [&](const std::string&) {
            return gintDayNumber == day || (fs::exists(s.file) && (p == Press::SaveGame || programEnds > 0));
        };

        showEndTurnPromptAndAct();
        runEventsUntil([&] { return fs::exists(s.file) && (p == Press::SaveGame || programEnds > 0); });
        gbolIsAutoSaveOn = true;

        EXPECT_TRUE(s.prompts.allAnswered());
        EXPECT_EQ(s.saveDialogs(), 1);
        EXPECT_EQ(dayOfTheSave, day + 1);
        EXPECT_EQ(boxUpAtTheSave, "frmEndTurn") << "made while the question waited";
        EXPECT_EQ(programEnds, closes(p) ? 1 : 0);
    }
}

TEST_F(SaveAtTheTurnsQuestion, ChosenDuringThePlayersOwnWalkIsMadeAtThatDaysQuestion)
{
    Stage s(savedGames() / "same_day.tvg");
    RealBoxes boxes(s.prompts, {"frmEndTurn"});
    // The tank's walk takes all its moves; nothing moves after it.
    s.sendOnOrders(s.tank, kTankSpeed, s.w.square(6, 10));
    piece(s.after).Ord = Ord::Sentry;
    const int16_t day = gintDayNumber;
    s.inThePauseWhen([&] { return steppedUnpaid(s); }, [&] {
        answerTheSaveDialogNoting(s);
        s.press(Press::SaveGame);
    });
    boxes.answerWhen = [&](const std::string&) { return fs::exists(s.file); };
    boxes.answerForm = endTurnOnDay(0);

    walkTheTank(s);
    runEventsUntil([&] { return fs::exists(s.file); });

    EXPECT_TRUE(s.prompts.allAnswered());
    EXPECT_EQ(s.saveDialogs(), 1);
    EXPECT_EQ(dayOfTheSave, day);
    EXPECT_EQ(boxUpAtTheSave, "frmEndTurn") << "made while the question waited";
    EXPECT_EQ(piece(s.tank).Spd, 0);
}

// The first turn's box is one of the turn's questions: a save chosen while
// it waits is made there, and the box stays up with its words until the
// player answers it.
TEST_F(SaveAtTheTurnsQuestion, MadeAtTheFirstTurnsBoxWhichStaysUpUntilAnswered)
{
    Stage s(savedGames() / "first_turn.tvg");
    RealBoxes boxes(s.prompts, {"frmMessage"});
    gbolIsFirstTurn = true;
    std::string answeredBox;
    answerTheSaveDialogNoting(s);
    s.prompts.expectModal("frmMessage", [&](QDialog& box) {
        answeredBox = box.windowTitle().toStdString() + "|" +
                      box.findChild<QLabel*>("lblMessage")->text().left(30).toStdString();
        box.findChild<QPushButton*>("cmdMessage")->click();
        return 0;
    });
    boxes.whileShown = [&](const std::string&) { s.press(Press::SaveGame); };
    boxes.answerWhen = [&](const std::string&) { return fs::exists(s.file) && !saveWaitsForTheAction(); };

    HumanTurnP();

    EXPECT_TRUE(s.prompts.allAnswered());
    EXPECT_EQ(boxUpAtTheSave, "frmMessage") << "made while the box waited";
    EXPECT_EQ(boxes.closedByTheGame, std::multiset<std::string>{}) << "the box waits for its answer";
    EXPECT_EQ(answeredBox, " End First Turn|Its your first turn and you ha");
    EXPECT_FALSE(gbolIsFirstTurn);
}

// A plan whose order broke hands the save dialog's answer another form: the
// test fails by that form's name and the run goes on to the tests after it.
TEST_F(SaveAtTheTurnsQuestion, AnotherFormInPlaceOfTheSaveDialogFailsByItsName)
{
    Stage s(savedGames() / "wrong_form.tvg");
    answerTheSaveDialogNoting(s);
    QDialog question;
    question.setObjectName("frmEndTurn");
    testing::TestPartResultArray failures;
    int answer = QDialog::Accepted;
    // The plan fails the form's name as well: every failure is caught here,
    // where a failure reported is what the test wants.
    {
        const testing::ScopedFakeTestPartResultReporter catching(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        answer = s.prompts.showModal(question);
    }

    EXPECT_EQ(answer, QDialog::Rejected);
    bool named = false;
    for (int i = 0; i < failures.size(); ++i) {
        const testing::TestPartResult& failure = failures.GetTestPartResult(i);
        EXPECT_TRUE(failure.nonfatally_failed()) << failure.message();
        named = named || std::string(failure.message()).find("frmEndTurn came in place of the save dialog") !=
                             std::string::npos;
    }
    EXPECT_TRUE(named) << failures.size() << " failure(s), none naming the form";
}

// The control: a box that is none of the turn's questions, shown from
// inside the player's order, holds a save chosen meanwhile until it has
// been answered and the order has ended.
TEST_F(SaveAtTheTurnsQuestion, ABoxOfAnOrderHoldsTheSaveUntilItIsAnswered)
{
    Stage s(savedGames() / "after_the_box.tvg");
    RealBoxes boxes(s.prompts, {"CAN'T ACTIVATE"});
    piece(s.after).Spd = 0;
    s.prompts.expectMessage("CAN'T ACTIVATE");
    answerTheSaveDialogNoting(s);
    boxes.whileShown = [&](const std::string&) { s.press(Press::SaveGame); };

    ActivateUnitP(s.after);
    runEventsUntil([&] { return fs::exists(s.file); });

    EXPECT_TRUE(s.prompts.allAnswered());
    EXPECT_EQ(boxUpAtTheSave, "") << "made once the box was answered";
    EXPECT_TRUE(fs::exists(s.file));
}

} // namespace
