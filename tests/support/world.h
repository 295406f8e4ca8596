#pragma once
// A small world for tests, built through the game's own constructors:
//
//   World w(30, 30);
//   w.land(5, 5, 12, 12);
//   auto city = w.city(Own::Green, 6, 6);
//   auto t = w.unit(Typ::Transport, Own::Green, 6, 6);
//
// Every square starts as explored Water; cities must come before units (the
// array keeps them contiguous). The world is built as a one-player game
// before play begins, so nothing is sent while it is made; start() begins
// play.

#include "network/data_out.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class World {
public:
    World(int16_t columns, int16_t rows);

    int32_t square(int16_t row, int16_t column) const;
    // Rows r1..r2 and columns c1..c2 become Clear.
    World& land(int16_t r1, int16_t c1, int16_t r2, int16_t c2);
    // A City of owner (Green and Red's first ones become their capitals), or
    // a Neutral City for Own::Neutral.
    int32_t city(uint8_t owner, int16_t row, int16_t column);
    // A unit at full strength with its image shown; it tops its square unless
    // a city or another piece is already there.
    int32_t unit(uint8_t type, uint8_t owner, int16_t row, int16_t column);
    // Play begins (pieces created from now on are mirrored in a network game;
    // sightings sound).
    World& start();
    // All land, a Green City at (10, 10) with an Infantry in it, play begun
    // and the Infantry the current unit (gCPI); returns the Infantry.
    int32_t startWithUnitInCity();
};

// The usual stage of the rules tests: 30 x 30 squares (1 to 900) with land
// from (2, 2) to (28, 28), Green's capital (901) at (3, 3) and Red's (902)
// at (25, 25); units take indexes from 903.
World twoCapitalsWorld();

// A connection that keeps every text sent, in order.
class SentMessages : public MessageTransport {
public:
    SentMessages() { setMessageTransport(this); }
    ~SentMessages() override { setMessageTransport(nullptr); }
    void send(const std::string& text) override;
    // The codes of the texts sent, in order ("55", "32"...).
    std::vector<std::string> codes() const;
    std::vector<std::string> texts;
    // Runs after each text is kept: where a test lets the other machine answer.
    std::function<void()> onSend;
};

// The other machine as far as the index query goes: answers each query at
// once, "3" (free) unless answers or refuseAll say "2" (taken).
class IndexAnsweringPeer : public SentMessages {
public:
    void send(const std::string& text) override;
    std::map<int32_t, char> answers;
    bool refuseAll = false;
    // The indexes asked, in order.
    std::vector<int32_t> asked;
};

// The computer's lasting memory (the part a saved game keeps) as a program
// run starts it. A program plays one game; a test program plays many, and
// an index remembered from an earlier world must not name a piece of this one.
void resetComputerMemory();

// Seeds the one generator so that its next draw Int(Rnd x k + 1) is roll.
void seedForNextRoll(int32_t k, int32_t roll);

// The error log as it stands, and its lines so far (without their line ends).
std::string errorLogText();
std::vector<std::string> errorLogLines();

// The error log's lines written since this was made (without line ends):
//   const NewLogLines logged;  ...  EXPECT_TRUE(logged().empty());
class NewLogLines {
public:
    NewLogLines();
    std::vector<std::string> operator()() const;

private:
    size_t from_;
};
