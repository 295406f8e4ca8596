#pragma once
// A test tool, not a game feature: a seeded one-player game started from the
// setup screen in which the human side only ends its turns, plays as a
// plain scripted human or as a random player, while the computer plays, with
// pauses at zero. After every turn it checks that the piece array holds
// together and reads the autosave back through the game's reader.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AnsweringPrompts;
class Clock;
class FrmMap;
class RandomPlayer;
struct SavedGame;

// What is wrong with the piece array as it stands: a live piece off the map
// or not where its square says, a cargo list naming a piece that does not
// ride in it, a carried piece no container lists. Empty when all is well.
std::vector<std::string> pieceArrayProblems();

// What is wrong with a saved game's world: what pieceArrayProblems finds,
// and a square whose top piece is not a live piece standing there, or,
// while the war goes on, a live piece on a square that holds none. Empty
// when it holds together.
std::vector<std::string> savedWorldProblems(const SavedGame& game);

class Autoplay {
public:
    // Begins a new game of columns x columns squares at the skill, with the
    // world drawn from seed, and plays its first tick. A recorded game
    // records from that tick on, as a saved game with its recording flag.
    Autoplay(int16_t columns, uint8_t skill, uint32_t seed, bool recorded = false);
    ~Autoplay();

    // Plays the scripted or the random player's day when asked to, and ends
    // the turn unless the random player did; the computer plays and the
    // next day begins. Returns the problems found after the turn: the piece
    // array's, an autosave or a save of the player's the reader refuses,
    // and every new error-log line.
    std::vector<std::string> endTurn();
    FrmMap& window();
    // From now on the human plays each day before ending it: it buys an
    // Infantry in its capital and keeps it on sentry, and sends a Lite Tank
    // toward the nearest Neutral City, so the computer meets defenders.
    void playAsScriptedHuman() { scripted_ = true; }
    // From now on a random player (support/random_player.h) plays each day
    // with up to actionsPerDay actions, drawn from its own seed, and answers
    // every box and form. The clock stands still, so no search of the
    // computer's is cut by the machine's speed: the two seeds play the same
    // game again. A problem found then names the seeds, the day and the
    // player's last actions.
    void playAsRandomPlayer(uint32_t playerSeed, int actionsPerDay = 50);
    // Error-log lines holding one of these texts are a fault already known:
    // they are counted, not reported, so a long run can look past it.
    void passOver(std::vector<std::string> logTexts) { passOver_ = std::move(logTexts); }
    int linesPassedOver() const { return linesPassedOver_; }
    // The random player, once it plays.
    RandomPlayer* randomPlayer() { return random_.get(); }
    // How many autosaves were read back, and what the scripted human bought.
    int autosavesRead() const { return autosavesRead_; }
    int unitsBought() const { return unitsBought_; }

private:
    void playHumanDay();
    bool isPassedOver(const std::string& text) const;

    std::unique_ptr<AnsweringPrompts> prompts_;
    std::unique_ptr<RandomPlayer> random_;
    std::unique_ptr<Clock> stillClock_;
    uint32_t seed_ = 0;
    uint32_t playerSeed_ = 0;
    int actionsPerDay_ = 0;
    std::vector<std::string> passOver_;
    int linesPassedOver_ = 0;
    size_t logLines_ = 0;
    bool scripted_ = false;
    int32_t tank_ = 0;
    int autosavesRead_ = 0;
    int unitsBought_ = 0;
};
