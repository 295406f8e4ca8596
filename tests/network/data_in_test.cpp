/*
 * Drives DataInP, the receiver, one message at a time on the slave of a small network game. A
 * message with a bad field, a code this side cannot take in its role or phase, or foreign
 * characters in its code must leave the state equal to a Machine snapshot taken before it, and
 * must add exactly one log line under ~DataInP~. Well-formed messages are then checked for their
 * effects on pieces, riders, cargo lists, index replies, balances, statistics and allowances. Each
 * test first rebuilds the world with networkWorld, because all of this state lives in globals.
 */
#include "two_machines.h"

#include "model/containers.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// 30 x 30 in a network game in play: capitals 901 and 902, a Transport 903
// carrying Infantry 904, a Transport Chopper 905 carrying Infantry 906.
World networkWorld()
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 25);
    w.unit(Typ::Transport, Own::Green, 1, 5);
    w.unit(Typ::Infantry, Own::Green, 1, 5);
    w.unit(Typ::TransportChopper, Own::Green, 4, 4);
    w.unit(Typ::Infantry, Own::Green, 4, 4);
    // A cargo string starts with A or B and lists riders as five-digit indices, and a rider holds
    // B. The last test shows a container that is loaded turning its A into B while it keeps its
    // own list.
    piece(903).Cry = "A00904";
    piece(904).Cry = "B";
    piece(905).Cry = "A00906";
    piece(906).Cry = "B";
    gbytGameType = GameType::Network;
    w.start();
    // This machine is the slave; the master's pieces are the sender's, and
    // Green is to move.
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = Own::Green;
    glngPlayer1BankAccount = 1000;
    glngPlayer2BankAccount = 2000;
    gintMyUnitStats = {};
    gintOpponentUnitStats = {};
    return w;
}

// The message is dropped whole: nothing changes, and one line is logged
// under the receiver's name, starting with logged.
void expectDroppedAndLogged(const std::string& text, const std::string& logged = {})
{
    // A fresh world for each call keeps a row that did change something from spoiling the next
    // row's snapshot.
    networkWorld();
    const Machine before;
    const NewLogLines newLines;
    DataInP(text);
    EXPECT_TRUE(Machine().sameStateAs(before));
    const auto log = newLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log.back().find("~DataInP~" + logged), std::string::npos) << log.back();
}

// Each row spells a message as its two-digit code followed by fixed-width fields. Indices 1 to 900
// are this world's map squares and pieces start at 901, so 00063 as a piece index names a square,
// and square 00000 lies off the map.
TEST(DataIn, BadMessagesAreLoggedAndChangeNothing)
{
    const struct {
        const char* name;
        const char* text;
    } rows[] = {
        {"19 index past the array", "19" "05" "0064" "0064" "01220" "1"},
        {"19 index of a map square", "19" "05" "0064" "0064" "00063" "1"},
        {"19 short payload", "19" "05" "0064" "0064" "00903"},
        {"19 owner not a side", "19" "05" "0064" "0064" "00907" "7"},
        {"19 position off the map", "19" "05" "9999" "0064" "00907" "1"},
        {"20 type above the pieces", "20" "00907" "28" "3" "00063" "1" "02" "00" "000" "1" "1" "0"},
        {"20 square off the map", "20" "00907" "01" "3" "00901" "1" "02" "00" "000" "1" "1" "0"},
        {"20 short payload", "20" "00907" "01" "3" "00063" "1" "02" "00" "000" "1" "1"},
        {"20 letters in a field", "20" "00907" "01" "3" "0006x" "1" "02" "00" "000" "1" "1" "0"},
        {"21 index past the array", "21" "99999" "00063"},
        {"21 square off the map", "21" "00903" "00000"},
        {"30 entry past the array", "30" "00903" "A" "99999"},
        {"30 entry cut short", "30" "00903" "A" "0090"},
        {"30 bad flag", "30" "00903" "C"},
        {"30 no cargo string", "30" "00903"},
        {"32 not a number", "32" "12a"},
        {"33 wider than an account", "33" "99999999999"},
        {"33 empty", "33"},
        {"44 short", "44" "123"},
        {"45 unknown answer", "45" "7"},
        {"45 with no query asked", "45" "3"},
        {"55 type above 26", "55" "27" "1" "0001"},
        {"55 short payload", "55" "14" "1"},
        {"63 not a number", "63" "abc"},
        {"64 too wide", "64" "99999"},
        {"unknown code", "99" "xyz"},
        {"shorter than a code", "4"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        expectDroppedAndLogged(r.text);
    }
}

TEST(DataIn, CodesThisSideCannotReceiveNowAreLoggedAndDropped)
{
    const struct {
        const char* name;
        bool master;
        bool started;
        const char* text;
        const char* logged;
    } rows[] = {
        {"settings on the master", true, false, "11" "030" "0" "0" "0" "00042" "0",
         "Message GameSettingsMessage from the wrong side"},
        {"the slave's oceans on the slave", false, false, "14", "Message OceansDugMessage from the wrong side"},
        {"an allowance report on the slave", false, true, "63" "00002",
         "Message AllowanceReportMessage from the wrong side"},
        {"a world row once the world is built", false, true, "12" "001" "00001" "35" "00",
         "Message NewTerrainRowMessage after the start"},
        {"the cities once the world is built", false, true, "17" "00903" "00045" "120",
         "Message NewCitiesMessage after the start"},
        {"letters for a code", true, true, "ab", "Message code not handled: ab"},
        {"one character", true, true, "2", "Message code not handled: 2"},
        {"a chat with letters for its code", true, true, "1Ohello", "Message code not handled: 1O"},
        {"a test without its digit", true, true, "53", "Bad message 53: wrong length 0"},
        {"a test of two digits", true, true, "5312", "Bad message 53: wrong length 2"},
        {"a test with a letter", true, true, "53x", "Bad message 53: no digits at 1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        networkWorld();
        // The role and start flag are set after networkWorld, so each row puts its message in
        // front of the side or phase that must refuse it.
        gbolIsMaster = r.master;
        gbolIsGameStarted = r.started;
        const Machine before;
        const NewLogLines newLines;
        DataInP(r.text);
        EXPECT_TRUE(Machine().sameStateAs(before));
        const auto log = newLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log.back().find(std::string("~DataInP~") + r.logged), std::string::npos) << log.back();
    }
    gbolIsMaster = true;
    gbolIsGameStarted = true;
}

TEST(DataIn, OverLongNumbersAndForeignCodesAreLoggedPlainly)
{
    const struct {
        const char* name;
        std::string text;
        const char* logged;
    } rows[] = {
        {"hunted piece of thirty digits", "20" "00907" "07" "4" "00033" "2" "03" "00" "000" "1" "1" + std::string(30, '9'),
         "Bad message 20: wrong length"},
        {"balance of twenty-five digits", "33" + std::string(25, '9'), "Bad message 33: number out of range"},
        {"negative balance of twenty-five digits", "32-" + std::string(25, '9'), "Bad message 32: number out of range"},
        {"a line break for a code", "\r\n" "1", "Message code not handled: ??~"},
        {"the log's separator for a code", "~9", "Message code not handled: ?9~"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        expectDroppedAndLogged(r.text, r.logged);
    }
    expectDroppedAndLogged("63" "000000000000002", "Bad message 63: wrong length");
}

TEST(DataIn, ADeadPieceMovingTakesNoRidersAlong)
{
    const NewLogLines logged;
    networkWorld();
    // Slot 907 was never given a record here, yet its image can arrive; a
    // cargo list for it is refused, and even a list left in the dead slot
    // takes nobody along.
    DataInP("19" "07" "0032" "0064" "00907" "1");
    DataInP("30" "00907" "A" "00904");
    EXPECT_EQ(logged().size(), 1u) << "a dead slot is no container";
    piece(907).Cry = "A00904";
    const int32_t square = piece(904).Loc;
    const SpriteImage image = spriteImage(GetICIF(904));
    DataInP("21" "00907" "00063");
    EXPECT_EQ(piece(904).Loc, square);
    EXPECT_EQ(spriteImage(GetICIF(904)).left, image.left);
    EXPECT_EQ(logged().size(), 1u) << "the move of a piece dead here is no error";
}

// Squares are numbered row by row from 1 across the 30 columns, so square s sits at column
// (s-1)%30 and row (s-1)/30. Square 1 is at column 0 of row 0, and square 30 is at column 29 of
// row 0.
TEST(DataIn, AStepToTheEndsOfRowOnePutsThePictureThere)
{
    networkWorld();
    DataInP("21" "00905" "00001");
    EXPECT_EQ(spriteImage(GetICIF(905)).left, 0);
    EXPECT_EQ(spriteImage(GetICIF(905)).top, 0);
    DataInP("21" "00905" "00030");
    EXPECT_EQ(spriteImage(GetICIF(905)).left, 29 * gbytTileSize);
    EXPECT_EQ(spriteImage(GetICIF(905)).top, 0);
}

TEST(DataIn, IndexQueryIsAnsweredAtOnce)
{
    const NewLogLines logged;
    networkWorld();
    // AssignDeadValuesP kills 904 before the queries, so a dead slot and a slot never used draw
    // the same reply.
    AssignDeadValuesP(904, true);
    SentMessages sent;
    DataInP("4400903");
    DataInP("4400904");
    DataInP("4400999");
    EXPECT_EQ(sent.texts, (std::vector<std::string>{"452;6~9;", "453;6~9;", "453;6~9;"}))
        << "live, dead, never used";
    DataInP("4499999");
    EXPECT_EQ(sent.texts.back(), "452;6~9;") << "outside the array: taken, so the asker moves on";
    EXPECT_EQ(logged().size(), 1u);
}

TEST(DataIn, MoneyStatisticsAndAllowances)
{
    const NewLogLines logged;
    networkWorld();
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbytWhosTurn = Own::Red;
    // 32 carries the sender's balance and 33 the receiver's. On the master they fill player 2 and
    // then player 1; on the slave they fill player 1 and then player 2.
    DataInP("32-150");
    EXPECT_EQ(glngPlayer2BankAccount, -150) << "the master keeps the slave's balance";
    DataInP("33777");
    EXPECT_EQ(glngPlayer1BankAccount, 777);
    gbolIsMaster = false;
    gbytWhosTurn = Own::Green;
    DataInP("32400");
    EXPECT_EQ(glngPlayer1BankAccount, 400) << "the slave keeps the master's balance";
    DataInP("33125");
    EXPECT_EQ(glngPlayer2BankAccount, 125);
    gbolIsMaster = true;
    gbytWhosTurn = Own::Red;

    // A 55 message is a unit type, a counter digit and a four-digit count. Digit 1 sets Purchased,
    // 2 sets Killed and 3 sets Lost, and the row with digit 4 changes none of them.
    DataInP("55" "16" "2" "0003");
    DataInP("55" "16" "3" "0004");
    DataInP("55" "16" "1" "0005");
    DataInP("55" "16" "4" "0009");
    EXPECT_EQ(gintOpponentUnitStats[16].Killed, 3);
    EXPECT_EQ(gintOpponentUnitStats[16].Lost, 4);
    EXPECT_EQ(gintOpponentUnitStats[16].Purchased, 5);

    DataInP("63" "00001");
    EXPECT_EQ(gintOpponentInvasionCraftAllowance, 1);
    // The allowance to restore is the master's, after the saved game's state.
    gbolIsMaster = false;
    gbolIsGameStarted = false;
    // Here 64 is taken by the slave while it resumes a saved game with bit 59 of taken set. The
    // handshake is reset straight after, so later messages and tests start clean.
    beginStartHandshake(StartPhase::SlaveResuming);
    gStartHandshake.taken.set(59);
    DataInP("64" "00003");
    gStartHandshake = StartHandshake{};
    EXPECT_EQ(gintInvasionCraftAllowance, 3);
    EXPECT_TRUE(logged().empty()) << "a counter digit other than 1 to 3 is ignored";
    gbolIsMaster = true;
    DataInP("55" "16" "1" "10005");
    EXPECT_EQ(gintOpponentUnitStats[16].Purchased, 5) << "a count wider than its field is refused";
    EXPECT_EQ(logged().size(), 1u);
}

TEST(DataIn, PiecesImagesAndCargo)
{
    const NewLogLines logged;
    networkWorld();
    SentMessages sent;
    DataInP("19" "07" "0032" "0064" "00907" "1");
    // The creation puts 907 at square 33, so its picture lands at column (33-1)%30 = 2, which is
    // left 2*32 = 64 with tiles 32 wide.
    DataInP("20" "00907" "07" "4" "00033" "1" "03" "00" "000" "1" "1" "0");
    EXPECT_TRUE(sent.texts.empty()) << "a replayed creation is not sent back";
    EXPECT_FALSE(gbolIsRemoteAction);
    EXPECT_TRUE(piece(907).Alv);
    EXPECT_EQ(piece(907).Fue, 27);
    EXPECT_EQ(spriteImage(GetICIF(907)).left, 64);

    // The Transport's cargo goes to the Transport Chopper's square with it.
    DataInP("21" "00903" "00094");
    EXPECT_EQ(spriteImage(GetICIF(903)).left, 96);
    EXPECT_EQ(spriteImage(GetICIF(903)).top, 96);
    EXPECT_EQ(spriteImage(GetICIF(904)).left, 96) << "the rider follows";
    EXPECT_EQ(piece(904).Loc, piece(903).Loc) << "at the container's square as this side holds it";
    EXPECT_TRUE(sent.texts.empty());
    EXPECT_FALSE(gbolIsRemoteAction);

    // A carrier's list names the chopper: the chopper keeps its own riders.
    DataInP("19" "19" "0032" "0064" "00908" "1");
    DataInP("20" "00908" "19" "5" "00033" "1" "12" "00" "000" "1" "1" "0");
    DataInP("30" "00908" "A" "00905" "00907");
    EXPECT_EQ(gCPI, 908);
    EXPECT_EQ(piece(908).Cry, "A0090500907");
    EXPECT_EQ(piece(905).Cry, "B00906");
    EXPECT_EQ(piece(907).Cry, "B");
    // A bare A empties 903's list, and none of these messages logs anything.
    DataInP("30" "00903" "A");
    EXPECT_EQ(piece(903).Cry, "A");
    EXPECT_TRUE(logged().empty());
}

} // namespace
