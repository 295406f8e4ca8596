// Whole piece records (34) and missions (27) from the other machine: what
// they overwrite, and what they are never allowed to change.

#include "two_machines.h"

#include "network/messages.h"
#include "network/remote_update.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// Drops as many characters from the end as kMessageEnd holds, giving the message as DataInP takes
// it; text is taken to end with that mark.
std::string body(const std::string& text) { return text.substr(0, text.size() - std::string(kMessageEnd).size()); }

// The master (Green, to move) sends to this machine, the slave.
class PieceRecords : public testing::Test {
protected:
    // Both units are placed before w.start(), and the game is a network one when it starts; only
    // then does this side become the slave, player 2, with Green to move.
    PieceRecords() : w(twoCapitalsWorld())
    {
        transport = w.unit(Typ::Transport, Own::Green, 1, 1);
        tank = w.unit(Typ::LiteTank, Own::Red, 10, 10);
        gbytGameType = GameType::Network;
        w.start();
        gbolIsMaster = false;
        gbytMyPlayerNumber = 2;
        gbytWhosTurn = Own::Green;
    }
    // Puts back the one-player master's globals, which every later test starts from.
    ~PieceRecords() override
    {
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytGameType = GameType::OnePlayer;
    }
    // The record of index as it stands here, changed by change.
    static std::string record(int32_t index, const std::function<void(PieceInfo&)>& change)
    {
        // Builds the record from the piece as it stands here, so the message differs from the
        // local state only in what change sets.
        PieceInfo p = piece(index);
        change(p);
        return body(pieceRecordMessage(index, p));
    }

    World w;
    int32_t transport = 0;
    int32_t tank = 0;
};

TEST_F(PieceRecords, ARecordOverwritesThePieceButASquareKeepsItsViews)
{
    const NewLogLines logged;
    const int32_t square = piece(tank).Loc;
    // The square's Ord and Mis hold views; the record sends Explored for Ord, yet only Val is
    // taken.
    piece(square).Ord = View::Unexplored;
    piece(square).Mis = View::Explored;
    DataInP(record(square, [](PieceInfo& p) {
        p.Ord = View::Explored;
        p.Val = 3;
    }));
    EXPECT_EQ(piece(square).Val, 3);
    EXPECT_EQ(piece(square).Ord, View::Unexplored) << "the square's Ord holds the other player's view";
    EXPECT_EQ(piece(square).Mis, View::Explored);
    DataInP(record(transport, [](PieceInfo& p) {
        p.Str = 3;
        p.Ord = Ord::Sentry;
        p.Cry = "";
    }));
    EXPECT_EQ(piece(transport).Str, 3);
    EXPECT_EQ(piece(transport).Ord, Ord::Sentry);
    EXPECT_EQ(piece(transport).Cry, "");
    // A mission message is "27", the index padded to five digits and the mission in two, e.g.
    // index 7 with mission 4 gives "270000704".
    DataInP("27" + zeroPadded(transport, 5) + "04");
    EXPECT_EQ(piece(transport).Mis, 4);
    EXPECT_TRUE(logged().empty());

    // Collects only what this side sends from here on, so the codes show a square's update as one
    // record and nothing more.
    SentMessages sent;
    RemoteUpdatePropertiesP(square);
    EXPECT_EQ(sent.codes(), (std::vector<std::string>{"34"})) << "no mission follows a square's record";
}

TEST_F(PieceRecords, RecordsThatWouldRebuildTheWorldAreRefused)
{
    const int32_t square = piece(tank).Loc;
    const int32_t neutral = w.city(Own::Neutral, 20, 20);
    (void)neutral;
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a square's terrain", record(square, [](PieceInfo& p) { p.Typ = Typ::Mountain; })},
        {"a square moved", record(square, [](PieceInfo& p) { p.Loc = 5; })},
        {"the capital made neutral", record(glngRedCapital, [](PieceInfo& p) { p.Typ = Typ::NeutralCity; })},
        {"a city made a tank", record(glngRedCapital, [](PieceInfo& p) {
             p.Typ = Typ::LiteTank;
             p.Cat = Cat::Land;
         })},
        {"a city moved", record(glngGreenCapital, [](PieceInfo& p) { p.Loc = 400; })},
        {"a capital killed", record(glngRedCapital, [](PieceInfo& p) { p.Alv = false; })},
        {"a piece past those in use", [&] {
             PieceInfo p = piece(tank);
             // One past the last piece in use, carrying a live tank's fields.
             return body(pieceRecordMessage(glngTotNumOfPieces + 1, p));
         }()},
        {"a tank carrying a capital", record(transport, [](PieceInfo& p) { p.Cry = "A" + zeroPadded(glngRedCapital, 5); })},
        {"a Transport carrying a ship", record(transport, [&](PieceInfo& p) { p.Cry = "A" + zeroPadded(transport, 5); })},
        {"a type of another category", record(tank, [](PieceInfo& p) { p.Cat = Cat::Sea; })},
        {"cut short", record(tank, [](PieceInfo&) {}).substr(0, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole piece table is copied before each case, so any field a refused record touched
        // would show.
        const std::vector<PieceInfo> before = Gpiece;
        const NewLogLines logged;
        DataInP(c.text);
        EXPECT_EQ(Gpiece, before);
        // Each refusal writes exactly one line.
        EXPECT_EQ(logged().size(), 1u);
    }
}

// With Red to move, a record from Green that changes a live piece is logged as out of turn; once
// the piece is dead here, a death record and a zero mission for it are taken with no line and no
// change.
TEST_F(PieceRecords, TheSideNotToMoveOnlyConfirmsADeathAlreadyReplayedHere)
{
    gbytWhosTurn = Own::Red;
    const std::vector<PieceInfo> before = Gpiece;
    {
        const NewLogLines logged;
        DataInP(record(transport, [](PieceInfo& p) { p.Str = 1; }));
        EXPECT_EQ(logged().size(), 1u) << "a change out of turn";
    }
    piece(transport).Alv = false;
    const std::vector<PieceInfo> dead = Gpiece;
    {
        const NewLogLines logged;
        PieceInfo gone;
        // A default PieceInfo reads as a death record, as the next test also relies on.
        DataInP(body(pieceRecordMessage(transport, gone)));
        DataInP("27" + zeroPadded(transport, 5) + "00");
        EXPECT_TRUE(logged().empty()) << "taken quietly";
        EXPECT_EQ(Gpiece, dead);
    }
}

// The tank is placed with the game set to one player, then Network is restored; the square must
// list it as its top occupant before the death record.
TEST_F(PieceRecords, ARecordOfDeathFreesTheSquareItTopped)
{
    gbytGameType = GameType::OnePlayer;
    const int32_t greenTank = w.unit(Typ::LiteTank, Own::Green, 12, 12);
    gbytGameType = GameType::Network;
    const int32_t square = piece(greenTank).Loc;
    ASSERT_EQ(piece(square).OcI, greenTank);
    PieceInfo gone;
    DataInP(body(pieceRecordMessage(greenTank, gone)));
    EXPECT_FALSE(piece(greenTank).Alv);
    EXPECT_EQ(piece(square).OcI, NoOccupant);
}

// The rider shares the transport's square; a record making that square a container topped by the
// transport hides the rider's image only.
TEST_F(PieceRecords, AContainersSquareHidesItsRidersAndADeathLeavesThePicture)
{
    gbytGameType = GameType::OnePlayer;
    const int32_t rider = w.unit(Typ::Infantry, Own::Green, 1, 1);
    gbytGameType = GameType::Network;
    const int32_t square = piece(transport).Loc;
    spriteImage(GetICIF(transport)).visible = true;
    spriteImage(GetICIF(rider)).visible = true;
    DataInP(record(square, [&](PieceInfo& p) {
        p.OcT = OcT::Container;
        p.OcI = transport;
    }));
    EXPECT_FALSE(spriteImage(GetICIF(rider)).visible);
    EXPECT_TRUE(spriteImage(GetICIF(transport)).visible) << "the top piece stays as it was";

    // After the death record the transport's image keeps the visibility and load it had before.
    const SpriteImage picture = spriteImage(GetICIF(transport));
    DataInP(record(transport, [](PieceInfo& p) { p.Alv = false; }));
    EXPECT_FALSE(piece(transport).Alv);
    EXPECT_EQ(spriteImage(GetICIF(transport)).visible, picture.visible);
    EXPECT_EQ(spriteImage(GetICIF(transport)).loaded, picture.loaded);
}

} // namespace
