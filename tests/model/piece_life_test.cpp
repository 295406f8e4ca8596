/*
 * Exercises the life of a piece slot: GetNewIndexF picks an index, LoadPieceP sets up its sprite
 * image, AssignPieceInfoP fills its record and marks the square, and AssignDeadValuesP kills it so
 * the slot can be handed out again. Each test starts from a fresh twoCapitalsWorld, where the
 * first free unit index is 903 and index 901 is a city. Network games ask the other machine
 * whether an index is free before using it, through IndexAnsweringPeer or SentMessages. The last
 * test checks which of these calls send messages, and when.
 */
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "network/data_in.h"
#include "setup/game_state.h"
#include "support/scripted_prompts.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Units on every index from 903 up to last.
void fillUnits(World& w, int32_t last)
{
    // Each w.unit call raises glngTotNumOfPieces, so the loop stops once it reaches last. For
    // example, starting at 902 with last 1100, it creates 198 Infantry at indexes 903 to 1100.
    while (glngTotNumOfPieces < last)
        w.unit(Typ::Infantry, Own::Green, 10, 10);
}

// Runs the full create, kill and reuse cycle on slot 903 and expects no log line at any point.
TEST(PieceLife, CreateKillAndReuseASlot)
{
    const NewLogLines logged;
    World w = twoCapitalsWorld();
    const int32_t city = w.square(3, 3);
    ASSERT_FALSE(IsMaxGpieceArraySizeReachedF(true));
    const int32_t tank = GetNewIndexF();
    ASSERT_EQ(tank, 903);
    // The image must be loaded before AssignPieceInfoP fills the record; both use the same index
    // and owner.
    LoadPieceP(Typ::LiteTank, 64, 64, tank, Own::Green);
    AssignPieceInfoP(tank, Typ::LiteTank, Cat::Land, city, Own::Green, 4, 0, 0, Ord::None, Mis::None, 0);

    EXPECT_TRUE(piece(tank).Alv);
    EXPECT_EQ(glngTotNumOfPieces, tank);
    EXPECT_EQ(glngNextPieceIndex, tank) << "after a whole creation the two counters agree";
    EXPECT_EQ(glngLastUsedIndex, tank);
    const SpriteImage& image = spriteImage(GetICIF(tank));
    EXPECT_TRUE(image.loaded);
    EXPECT_FALSE(image.visible) << "whoever shows it is the caller";
    EXPECT_EQ(image.picture, Typ::LiteTank);
    EXPECT_EQ(image.top, 64);
    EXPECT_EQ(image.left, 64);
    // The new image's z-order is compared with the image of city 901, which the world already
    // holds.
    EXPECT_LT(image.zOrder, spriteImage(GetICIF(901)).zOrder) << "a new image goes behind the others";
    EXPECT_EQ(piece(city).OcT, OcT::City) << "a Lite Tank leaves its square alone";
    EXPECT_EQ(piece(city).OcI, 901);

    // A path is set just before the kill so the test can show that AssignDeadValuesP keeps it.
    piece(tank).PathStr = "0012300124";
    AssignDeadValuesP(tank);
    PieceInfo dead;
    dead.Own = Own::Green;
    dead.PatStr = "0";
    dead.Cry = "A";
    dead.OcT = OcT::Empty;
    dead.OcI = NoOccupant;
    dead.PathStr = "0012300124";
    // Apart from the owner and PathStr, the dead record equals a default PieceInfo with only
    // PatStr "0", Cry "A", an empty occupant type and no occupant.
    EXPECT_EQ(piece(tank), dead) << "a killed record keeps its owner and its path cache";

    // Without this line, the next LoadPieceP on 903 would log "Object already loaded", as the
    // third test shows.
    spriteImage(GetICIF(tank)).loaded = false; // the remover unloads the image
    EXPECT_EQ(GetNewIndexF(), tank) << "the dead slot is handed out again";
    EXPECT_EQ(GetNewIndexF(), tank) << "nothing is reserved";
    // The slot is reused with a new type, owner and square, and the image picture follows the new
    // type.
    LoadPieceP(Typ::Fighter, 0, 32, tank, Own::Red);
    AssignPieceInfoP(tank, Typ::Fighter, Cat::Air, w.square(1, 2), Own::Red, 3, 0, 0, Ord::None, Mis::None, 0);
    EXPECT_TRUE(piece(tank).Alv);
    EXPECT_EQ(spriteImage(GetICIF(tank)).picture, Typ::Fighter);
    // 903 is alive again, so the next candidate is the fresh index 904.
    EXPECT_EQ(GetNewIndexF(), 904);
    EXPECT_TRUE(logged().empty());
}

// Air types start with their maximum fuel, which matches the fuel column of the rules table. Every
// other piece, including cities and map squares, starts with 1.
TEST(PieceLife, StartingFuelAndSquareMarks)
{
    World w = twoCapitalsWorld();
    const struct {
        uint8_t type;
        int16_t fuel;
    } rows[] = {{Typ::Fighter, 27}, {Typ::TacticalMissile, 27}, {Typ::Bomber, 24}, {Typ::HeavyBomber, 35},
                {Typ::TransportChopper, 14}, {Typ::Appache, 21}, {Typ::NuclearMissile, 33},
                {Typ::Infantry, 1}, {Typ::Battleship, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.type));
        EXPECT_EQ(piece(w.unit(r.type, Own::Green, 12, 12)).Fue, r.fuel);
    }
    EXPECT_EQ(piece(901).Fue, 1) << "a city";
    EXPECT_EQ(piece(1).Fue, 1) << "a map square";

    const int32_t mine = GetNewIndexF();
    LoadPieceP(Typ::Mine, 0, 0, mine, Own::Red);
    // A Mine placed on square 1 takes over that square's occupant marks, unlike the Lite Tank on
    // the city in the first test.
    AssignPieceInfoP(mine, Typ::Mine, Cat::Sea, 1, Own::Red, 1, 0, 0, Ord::None, Mis::None, 0);
    EXPECT_EQ(piece(1).OcT, OcT::Unit);
    EXPECT_EQ(piece(1).OcI, mine);
    EXPECT_EQ(piece(w.square(3, 3)).OcT, OcT::City);
    EXPECT_EQ(piece(w.square(3, 3)).OcI, 901);
    EXPECT_GT(spriteImage(GetICIF(mine)).zOrder, spriteImage(GetICIF(901)).zOrder)
        << "a mine comes to the front";
}

// Kills a unit without unloading its image. LoadPieceP then logs exactly one line but still
// redraws the image with the new picture and position.
TEST(PieceLife, ImageThatWasNeverUnloadedIsLoggedAndSetUpAgain)
{
    const NewLogLines logged;
    World w = twoCapitalsWorld();
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 5, 5);
    AssignDeadValuesP(unit);
    LoadPieceP(Typ::Destroyer, 96, 128, unit, Own::Red);
    const auto log = logged();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("~LoadPieceP~Object already loaded~"), std::string::npos) << log[0];
    EXPECT_EQ(spriteImage(GetICIF(unit)).picture, Typ::Destroyer);
    EXPECT_EQ(spriteImage(GetICIF(unit)).left, 128);
}

// Each row fills units up to 1100, kills the listed slots and sets the game type. In a one-player
// game the first dead slot is taken without asking. In a network game each candidate is offered to
// the peer, and an answer of '2' moves on to the next candidate: dead slots first, then 1101, 1102
// and so on.
TEST(PieceLife, NewIndexCandidates)
{
    const struct {
        const char* name;
        uint8_t gameType;
        std::vector<int32_t> dead;
        std::map<int32_t, char> answers;
        bool refuseAll;
        int32_t expected;
        std::vector<int32_t> asked;
    } rows[] = {
        {"one player: first dead slot", GameType::OnePlayer, {1005, 1010}, {}, false, 1005, {}},
        {"network: a slot alive there is skipped", GameType::Network, {1005, 1010}, {{1005, '2'}}, false, 1010,
         {1005, 1010}},
        {"no dead slot: the next index", GameType::Network, {}, {}, false, 1101, {1101}},
        {"next index refused: the one after", GameType::Network, {}, {{1101, '2'}}, false, 1102, {1101, 1102}},
        {"everything refused: none, and never past the bound", GameType::Network, {1005}, {}, true, 0, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        World w = twoCapitalsWorld();
        fillUnits(w, 1100);
        for (int32_t d : r.dead)
            AssignDeadValuesP(d);
        gbytGameType = r.gameType;
        // The started flag is set because every row runs as a game in progress.
        gbolIsGameStarted = true;
        IndexAnsweringPeer peer;
        peer.answers = r.answers;
        peer.refuseAll = r.refuseAll;
        EXPECT_EQ(GetNewIndexF(), r.expected);
        if (r.refuseAll) {
            ASSERT_FALSE(peer.asked.empty());
            EXPECT_EQ(peer.asked.front(), 1005);
            EXPECT_EQ(peer.asked.back(), glngGpieceUpperBound - 1);
            // With every answer refused, the peer is asked about 1005 once and then about each
            // index from 1101 to glngGpieceUpperBound - 1. That makes 1 + (bound - 1 - 1100)
            // questions and no index past the bound.
            EXPECT_EQ(peer.asked.size(), 1u + (glngGpieceUpperBound - 1 - 1100));
        } else {
            EXPECT_EQ(peer.asked, r.asked);
        }
    }
}

TEST(PieceLife, IndexQueryEndsOnTimeOutAndDisconnect)
{
    const NewLogLines logged;
    twoCapitalsWorld();
    gbytGameType = GameType::Network;
    // A 0.05-second wait makes the unanswered queries fail quickly. The wait is set back to 20.0
    // at the end of the test.
    indexQueryTimeout = 0.05;
    {
        SentMessages peer; // answers only where the test says
        EXPECT_FALSE(IsIndexAvailableF(950)) << "no answer counts as taken";
        EXPECT_EQ(peer.texts, std::vector<std::string>{"4400950;6~9;"});
        // The query made by GetNewIndexF also goes unanswered, which gives the two log lines
        // checked below.
        EXPECT_EQ(GetNewIndexF(), 0) << "without an answer no index is handed out";
        ASSERT_EQ(logged().size(), 2u);
        EXPECT_NE(logged()[0].find("IsIndexAvailableF~No answer to the index query for 950"),
                  std::string::npos);

        // The late answers arrive in the order the queries went out; only
        // the answer to the query being waited for counts.
        peer.onSend = [&] {
            // The hook fires when the query for 951 goes out. It feeds back the two stale replies
            // first, then the real one.
            if (peer.texts.back() == "4400951;6~9;") {
                DataInP("452"); // late answer to 950
                DataInP("452"); // late answer to GetNewIndexF's query
                DataInP("453"); // the answer to 951
            }
        };
        EXPECT_TRUE(IsIndexAvailableF(951));
        // The reply that counted was the third one fed in, and its value 3 is what makes 951
        // available.
        EXPECT_EQ(gbytIndexReply, 3);
    }
    // Once the SentMessages scope has ended, this query fails without waiting for the timeout.
    EXPECT_FALSE(IsIndexAvailableF(952)) << "a lost connection ends the wait";
    indexQueryTimeout = 20.0;
}

// Fills the array to two below the bound. One index is still free until the next unit raises
// glngNextPieceIndex to bound - 1.
TEST(PieceLife, TooManyUnits)
{
    World w = twoCapitalsWorld();
    fillUnits(w, glngGpieceUpperBound - 2);
    EXPECT_FALSE(IsMaxGpieceArraySizeReachedF(true)) << "one index is still free";
    w.unit(Typ::Infantry, Own::Green, 10, 10);
    ASSERT_EQ(glngNextPieceIndex, glngGpieceUpperBound - 1);
    EXPECT_TRUE(IsMaxGpieceArraySizeReachedF(false));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage("TOO MANY UNITS!", Mb::Ok,
                              "The maximum number of units allowed\r\n"
                              "in the game has  been reached, your\r\n"
                              "purchase was refused.  You won't be\r\n"
                              "able to buy another unit till an existing\r\n"
                              "one is destroyed.");
        // With true as the argument, the full case also shows the "TOO MANY UNITS!" box scripted
        // above, with an OK button and an exclamation style.
        EXPECT_TRUE(IsMaxGpieceArraySizeReachedF(true));
        EXPECT_EQ(prompts.asked().at(0).style, Mb::OkOnly + Mb::Exclamation);
    }
    // Killing unit 1000 makes room, and that dead slot is the index handed out next.
    AssignDeadValuesP(1000);
    EXPECT_FALSE(IsMaxGpieceArraySizeReachedF(true)) << "one dead unit slot is room enough";
    EXPECT_EQ(GetNewIndexF(), 1000);
}

// Creation sends nothing in one-player or map-maker games, and nothing in a network game before
// play starts. A death is sent even then. After w.start a creation sends two messages: the image
// load, then the record.
TEST(PieceLife, WhatIsSentToTheOtherMachine)
{
    World w = twoCapitalsWorld();
    const int32_t square = w.square(3, 4);
    auto create = [square](int32_t index) {
        LoadPieceP(Typ::LiteTank, 64, 96, index, Own::Green);
        AssignPieceInfoP(index, Typ::LiteTank, Cat::Land, square, Own::Green, 4, 0, 0, Ord::None, Mis::None, 0);
    };
    SentMessages sent;
    create(903);
    gbytGameType = GameType::MapMaker;
    create(904);
    EXPECT_TRUE(sent.texts.empty()) << "one player and map maker send nothing";

    gbytGameType = GameType::Network;
    create(905);
    EXPECT_TRUE(sent.texts.empty()) << "nothing before play has begun";
    AssignDeadValuesP(905);
    EXPECT_EQ(sent.codes(), (std::vector<std::string>{"34", "27"})) << "a death goes out even before play";

    sent.texts.clear();
    w.start();
    create(906);
    EXPECT_EQ(sent.texts, (std::vector<std::string>{
                              "19" "05" "0064" "0096" "00906" "1" ";6~9;",
                              "20" "00906" "05" "3" "00064" "1" "04" "00" "000" "1" "1" "0" ";6~9;",
                          }));

    sent.texts.clear();
    // Each call clears gbolIsRemoteAction, so the flag has to be set again before every remote
    // step. A kill passed true is also kept off the wire.
    gbolIsRemoteAction = true;
    LoadPieceP(Typ::LiteTank, 64, 96, 907, Own::Red);
    EXPECT_FALSE(gbolIsRemoteAction);
    gbolIsRemoteAction = true;
    AssignPieceInfoP(907, Typ::LiteTank, Cat::Land, square, Own::Red, 4, 0, 0, Ord::None, Mis::None, 0);
    EXPECT_FALSE(gbolIsRemoteAction);
    AssignDeadValuesP(907, true);
    EXPECT_TRUE(sent.texts.empty()) << "what the other machine did is not sent back";
}

} // namespace
