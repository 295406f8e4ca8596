#pragma once
// A test tool, not a game feature: a seeded player that spends its day
// pressing at random what a player can press, through the ways a real
// player's input reaches the game: the buy panel, presses on the map picture
// (left clicks around the current unit, Shift and plain right clicks), the
// order keys, the Orders menu, the STOP! button and Save Game, and in a
// network game lines typed in the chat box and STOP!, D, X, P and K on units
// in the states the walk leaves them in (a mission kept, carried, no moves
// left). Before some of its actions it arms a press or a few more (an order
// key, a click on the map or the radar, an Orders item, a buy picture, Buy,
// Save Game) that arrive while the game pauses inside the action, as an
// impatient player's do; and once its turn is over it chooses Save Game now
// and then while the game pauses in the other side's moves (the computer's
// turn, or the other machine's moves replayed on the master). Every save of
// its own is read back once written: it was written where no work of the
// game's stood paused in the middle, the file reads, and its world holds
// together. It answers at random every box and form that opens meanwhile;
// the turn's own questions (the end-turn question, the build dialog, the
// first turn's box), when asked to, as the game shows them: a real modal
// box, answered from inside its own loop while the game's timers and the
// other machine's messages run there.
// Its own generator is apart from the game's, so a game is played again from
// the two seeds. It plays either side: Green against the computer or on the
// network master, Red on the slave.
//
// It never chooses what ends the session rather than plays it: Exit, New
// Game and Surrender. With TORVANE_RANDOM_TRACE set it prints every action
// and answer as it goes.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

class FrmMap;
class Prompts;
class QDialog;
class QObject;
class QWidget;

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed, uint8_t side = 1);
    ~RandomPlayer();

    // The prompts that answer for this player; install them for the game.
    Prompts& prompts();

    // Plays up to maxActions actions of its side's day. True when the
    // player itself ended the turn (E, or End Turn on the prompt), so the
    // next day has already begun.
    bool playDay(FrmMap& window, int maxActions);

    // Ends the day as a player who is done with it: a pick left open is
    // finished with a click, then E, answered End Turn. True once the turn
    // has passed or the war is over. False when neither ended it: a fault
    // of the game, kept among the problems with what holds the turn.
    bool endDay(FrmMap& window);

    // The pick left open, its unit and the unit's orders; empty when none is.
    static std::string openPick();

    // From now on every action and answer is also written to the file, one
    // a line, as it goes.
    void writeTo(const std::filesystem::path& file);

    // The last actions and answers, oldest first, one a line.
    std::string lastActions() const;
    // What went wrong during the day, with the actions that led there: a
    // saved game of the player's that does not read back. Cleared by take.
    std::vector<std::string> takeProblems();
    // Where the piece array first went wrong, or the error log first grew,
    // during the day, with the actions up to then; empty when neither did.
    std::vector<std::string> takeFirstSigns();

    // The presses armed for the game's pauses inside an action, so far:
    // made there, held (a box open, the turn over) and armed for an action
    // that gave them no pause.
    struct PausePresses {
        int made = 0;
        int held = 0;
        int missed = 0;
    };
    const PausePresses& pausePresses() const { return pausePresses_; }

    // The saves of the player's: chosen while the other side moved, and
    // read back whole (whenever chosen).
    struct Saves {
        int duringTheirMoves = 0;
        int readBack = 0;
    };
    const Saves& saves() const { return saves_; }

    // From now on each of the turn's own questions is shown, share of the
    // time, as the game shows it: a modal box running its own loop, in which
    // the player answers once the game has looked again a few times (every
    // 50 ms) and a save that waited for the game's work has been made
    // there, as the game makes it while such a question waits. Which
    // questions and how long come from a generator of their own: the
    // player's presses and answers are drawn as they would be.
    void showQuestionsForReal(double share);
    // From now on the player sends an information window away with the key
    // Escape, share of the time, in place of its OK button. Drawn from a
    // generator of its own.
    void dismissMessagesWithEscape(double share);
    // The information windows answered: each checked for its own message's
    // words, and those sent away with Escape.
    struct InformationWindows {
        int checked = 0;
        int escaped = 0;
    };
    const InformationWindows& informationWindows() const { return informationWindows_; }
    // The questions shown so: answered by the player, closed by the game
    // (the war ended while one waited), and the saves made while one waited.
    struct RealQuestions {
        int shown = 0;
        int answered = 0;
        int closedByTheGame = 0;
        int savesMade = 0;
    };
    const RealQuestions& realQuestions() const { return realQuestions_; }

    // The turn is about to pass: in the pauses of the other side's moves,
    // until the turn comes back, a player who saves chooses Save Game now
    // and then. The End Turn answer arms this itself.
    void armForTheirMoves();
    // For a network game, whose other side's moves come as events from the
    // event loop: from now on each such event arms for the pauses of the
    // move it brings, while the other side is to move.
    void watchTheirMoves();
    // A save chosen while the game paused in the middle of its work waits
    // for the work's end: lets events run until the save is made, then
    // reads it back. Called where none of the game's work runs.
    void letAWaitingSaveBeMade();

    // Draws and notes used by the answers as well as by the actions.
    int64_t between(int64_t low, int64_t high);
    bool chance(double p);
    void note(const std::string& what);
    // A line for the file alone, kept out of the last actions.
    void noteInFile(const std::string& what);

    // An End Turn answer is taken at most once in an action of the player's,
    // never while the game runs its own turn driver; it is the answer once
    // the player is ending the day.
    bool mayEndTurn() const { return mayEndTurn_; }
    bool mustEndTurn() const { return endingDay_; }
    void endTurnChosen() { mayEndTurn_ = false; }
    // Where a Save Game of the player's is about to be written, and how
    // many of the game's pauses are under way there.
    void saved(const std::filesystem::path& file, int pauses);

private:
    class Answers;

    void act(FrmMap& window);
    void armPausePresses(FrmMap& window, int action);
    void postPausePress(FrmMap& window);
    void pressDuringPause(FrmMap& window);
    void disarmPausePresses();
    void pressOrderKey(FrmMap& window);
    void pressKey(FrmMap& window);
    void chooseOrdersMenuItem(FrmMap& window);
    void chooseMenuItem(FrmMap& window);
    void finishPick(FrmMap& window);
    void orderUnitInAState(FrmMap& window);
    void takeUp(FrmMap& window, int32_t unit, bool carried);
    void buy(FrmMap& window);
    void pressBuyPicture(FrmMap& window, size_t index, bool right);
    void clickNearCurrent(FrmMap& window, int16_t button, bool shift, int radius);
    void clickOwnPiece(FrmMap& window, int16_t button, bool shift, bool citiesOnly);
    void pressMap(FrmMap& window, int32_t square, int16_t button, bool shift);
    void pressRadar(FrmMap& window, int radius);
    void letTheBlinkTick(FrmMap& window);
    void saveGame(FrmMap& window);
    void postTheirMovePress(int arming);
    void pressDuringTheirMove(int arming);
    void pressBuy(FrmMap& window);
    bool savesHere() const;
    void postReadBack();
    // Reads back the saves named so far; allWritten when no save is being
    // written now, else those wait while one is.
    void readBackSaves(bool allWritten);
    struct Save {
        std::filesystem::path file;
        int pauses = 0;
    };
    void readBack(const Save& save);
    void chat(FrmMap& window);
    // Shows the turn's question for real, or not, as drawn; its answer.
    int answerQuestion(QDialog& form, const std::string& name, const std::function<int()>& answer);
    // Escape in place of OK, as drawn.
    bool pressesEscape();
    // A problem when the information window shows other words than those
    // of the message that opened it.
    void checkTheMessageShown(const QWidget& window);
    void finishOpenPick(FrmMap& window, int radius);
    bool isOwnTurn() const;
    uint8_t otherSide() const;
    void watch(int action);
    // "d3 ": the day an action's note belongs to, and the action whose
    // pause a press came in.
    std::string onDay() const { return "d" + std::to_string(day_) + " " + inPause_; }

    std::mt19937 rng_;
    uint8_t side_;
    std::unique_ptr<Answers> answers_;
    std::deque<std::string> ring_;
    std::vector<std::string> problems_;
    std::vector<std::string> firstSigns_;
    bool trace_ = false;
    bool mayEndTurn_ = false;
    bool endingDay_ = false;
    bool arrayWentWrong_ = false;
    size_t logLines_ = 0;
    int day_ = 0;
    // The saves named in the file dialog and not read back yet, oldest
    // first: a save chosen in a pause may be written once the step ends.
    std::vector<Save> toReadBack_;
    std::unique_ptr<QObject> readBacks_;
    Saves saves_;
    // The press armed for the pauses of the other side's moves, passed on
    // from pause to pause, and whether their turn has come since it was
    // armed: once the turn is back, it goes. Each posted press carries the
    // number of its arming (theirArming_ is 0 once none is armed), so one
    // still posted when its arming ended is let pass.
    std::unique_ptr<QObject> theirMoves_;
    int theirArming_ = 0;
    int armings_ = 0;
    bool theirTurnCame_ = false;
    int theirPausesLeft_ = 0;
    // The day of the other side's turn under way, and the saves chosen in it.
    int16_t theirDay_ = -1;
    int savesInTheirTurn_ = 0;
    // Arms for the other side's moves as their events come (network games).
    std::unique_ptr<QObject> eventWatch_;
    // The carried unit the next info window is to activate, or 0.
    int32_t toActivate_ = 0;
    // The presses armed for the action under way: each arrives the next time
    // the game lets events run, so inside one of the action's pauses; those
    // still waiting when it ends go with this object and are never pressed.
    std::unique_ptr<QObject> armed_;
    int armedFor_ = 0;
    int64_t pressesArmed_ = 0;
    PausePresses pausePresses_;
    // "[pause of action 12] " while a press armed for it is made.
    std::string inPause_;
    // Boxes and forms being answered, one inside another.
    int answering_ = 0;
    // The turn's questions shown for real: how often, drawn from their own
    // generator, and how many stand open now.
    double realShare_ = 0.0;
    std::mt19937 questionDraws_;
    int realQuestionsUp_ = 0;
    RealQuestions realQuestions_;
    double escapeShare_ = 0.0;
    InformationWindows informationWindows_;
    std::mt19937 escapeDraws_;
    std::ofstream written_;
};
