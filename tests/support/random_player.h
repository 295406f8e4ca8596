#pragma once
// A test tool, not a game feature: a seeded player that spends its day
// pressing at random what a player can press, through the ways a real
// player's input reaches the game: the buy panel, presses on the map picture
// (left clicks around the current unit, Shift and plain right clicks), the
// order keys, the Orders menu, the STOP! button and Save Game. It answers at
// random every box and form that opens meanwhile. Its own generator is
// apart from the game's, so a game is played again from the two seeds.
//
// It never chooses what ends the session rather than plays it: Exit, New
// Game and Surrender. With TORVANE_RANDOM_TRACE set it prints every action
// and answer as it goes.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

class FrmMap;
class Prompts;

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed);
    ~RandomPlayer();

    // The prompts that answer for this player; install them for the game.
    Prompts& prompts();

    // Plays up to maxActions actions of the human side's day. True when the
    // player itself ended the turn (E, or End Turn on the prompt), so the
    // next day has already begun.
    bool playDay(FrmMap& window, int maxActions);

    // The last actions and answers, oldest first, one a line.
    std::string lastActions() const;
    // What went wrong during the day, with the actions that led there: a
    // saved game of the player's that does not read back. Cleared by take.
    std::vector<std::string> takeProblems();
    // Where the piece array first went wrong, or the error log first grew,
    // during the day, with the actions up to then; empty when neither did.
    std::vector<std::string> takeFirstSigns();

    // Draws and notes used by the answers as well as by the actions.
    int64_t between(int64_t low, int64_t high);
    bool chance(double p);
    void note(const std::string& what);

    // An End Turn answer is taken at most once in an action of the player's,
    // never while the game runs its own turn driver.
    bool mayEndTurn() const { return mayEndTurn_; }
    void endTurnChosen() { mayEndTurn_ = false; }
    // Where a Save Game of the player's was written.
    void saved(const std::filesystem::path& file) { savedTo_ = file; }

private:
    class Answers;

    void act(FrmMap& window);
    void pressOrderKey(FrmMap& window);
    void chooseOrdersMenuItem(FrmMap& window);
    void finishPick(FrmMap& window);
    void buy(FrmMap& window);
    void pressBuyPicture(FrmMap& window, size_t index, bool right);
    void clickNearCurrent(FrmMap& window, int16_t button, bool shift, int radius);
    void clickOwnPiece(FrmMap& window, int16_t button, bool shift, bool citiesOnly);
    void pressMap(FrmMap& window, int32_t square, int16_t button, bool shift);
    void letTheBlinkTick(FrmMap& window);
    void saveGame(FrmMap& window);
    void watch(int action);
    // "d3 ": the day an action's note belongs to.
    std::string onDay() const { return "d" + std::to_string(day_) + " "; }

    std::mt19937 rng_;
    std::unique_ptr<Answers> answers_;
    std::deque<std::string> ring_;
    std::vector<std::string> problems_;
    std::vector<std::string> firstSigns_;
    bool trace_ = false;
    bool mayEndTurn_ = false;
    bool arrayWentWrong_ = false;
    size_t logLines_ = 0;
    int day_ = 0;
    std::filesystem::path savedTo_;
};
