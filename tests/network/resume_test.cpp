// A network game whose world comes from a file, as the master plays it: the
// secret numbers judged before any of the world leaves, the stream's
// layout, the master's rebuilt display, a player-made map's first light and
// its names, and the slave's refusal.

#include "resume_link.h"

#include "display/frm_map.h"
#include "display/sprite_images.h"
#include "mapmaker/map_writer.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/data_in.h"
#include "network/messages.h"
#include "network/new_game_roads.h"
#include "network/new_game_setup.h"
#include "network/new_game_state.h"
#include "network/resume_roads.h"
#include "network/secret_code.h"
#include "combat/attack_resolve.h"
#include "platform/program_end.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "storage/file_bytes.h"
#include "storage/file_starts.h"
#include "storage/game_register_state.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>

namespace {

// The saved game's id and both players' numbers: savedNetworkGame makes both secret codes from
// them with SecretLongCodeF, and the state's game id field must read 000583.
constexpr int32_t kSavedGameId = 583;
constexpr int16_t kMasterNumber = 1234;
constexpr int16_t kSlaveNumber = 4321;

// Strips the two-character code and the trailing kMessageEnd: "59" + body + kMessageEnd gives
// body.
std::string payloadOf(const std::string& text)
{
    return text.substr(2, text.size() - 2 - std::string(kMessageEnd).size());
}

// Keeps whole texts, code and kMessageEnd included, in the order sent, so callers still apply
// payloadOf to each.
std::vector<std::string> textsOf(const SentMessages& sent, const std::string& code)
{
    std::vector<std::string> found;
    for (const std::string& t : sent.texts)
        if (t.starts_with(code))
            found.push_back(t);
    return found;
}

// Indexes of the pieces the tests look at, as the world builder returned them.
struct SavedWorld {
    int32_t greenTank = 0;
    int32_t beneath = 0;
    int32_t dead = 0;
    int32_t redTank = 0;
};

// A saved network game as the reader leaves it on the master: 30 x 30,
// both capitals, a Green unit beneath another, a dead unit, a Red unit; a
// negative account, counters, names, views of both sides, no images yet.
SavedWorld savedNetworkGame()
{
    // Starts from the two-capitals world and adds a neutral city at (15, 15), so 901 and 902 are
    // the capitals, Green's and Red's, and 903 the neutral city.
    World w = twoCapitalsWorld();
    SavedWorld s;
    w.city(Own::Neutral, 15, 15);
    // Each city's square is made to name its city as top occupant, so the rows carry the city on
    // top, as the 00902 of Red's capital's square shows.
    for (int32_t city : {901, 902, 903}) {
        piece(piece(city).Loc).OcT = OcT::City;
        piece(piece(city).Loc).OcI = city;
    }
    s.greenTank = w.unit(Typ::HeavyTank, Own::Green, 10, 10);
    // A second Green unit on the same square (10, 10); the rebuild shows the tank and keeps this
    // one hidden.
    s.beneath = w.unit(Typ::Infantry, Own::Green, 10, 10);
    s.dead = w.unit(Typ::Infantry, Own::Green, 12, 12);
    s.redTank = w.unit(Typ::LiteTank, Own::Red, 20, 20);
    // The dead unit's square is emptied too, so no square names a dead piece as its top one while
    // its record is still sent.
    piece(s.dead).Alv = false;
    piece(w.square(12, 12)).OcT = OcT::Empty;
    piece(w.square(12, 12)).OcI = NoOccupant;
    // One default entry only: images are made by the rebuild, not by the reader.
    imgPiece.assign(1, SpriteImage{});
    // Green has explored the top half; Red the bottom half.
    for (int32_t square = 1; square <= 900; ++square) {
        piece(square).Mis = square <= 450 ? View::Explored : View::Unexplored;
        piece(square).Ord = square <= 450 ? View::Unexplored : View::Explored;
    }
    gbytGameType = GameType::Network;
    gbytStartMode = 1;
    gbolPlayAMapChosen = gbolPlayMapWithHuman = false;
    gbytWhosTurn = 1;
    gintDayNumber = 57;
    // A negative account cannot travel in the state's six-digit field; it crosses as zeros there
    // and in full in a 32 message.
    glngPlayer1BankAccount = -5'000;
    glngPlayer2BankAccount = 2'345;
    gintPlayer1Income = 640;
    gintPlayer2Income = 515;
    gbytSkillLevel = 0;
    gintMyUnitStats = {};
    gintOpponentUnitStats = {};
    // Type 1 gets own counters and type 26 the opponent's, so type 1's 24-character block is
    // filled in its first half and type 26's in its second.
    gintMyUnitStats[1] = {12, 3, 4};
    gintOpponentUnitStats[26] = {9'999, 1, 2};
    gstrPlayer1Name = "Green Hand";
    gstrPlayer2Name = "Red Hand";
    // Entry 0 is empty and the names start at 1; the hyphen inside the third name is what the 26
    // message must escape.
    gstrCityNames = {"", "Greenhaven", "Redmoor", "Hed-Nacu"};
    gintOpponentInvasionCraftAllowance = 3;
    glngSecretCodeGameId = kSavedGameId;
    glngSlaveGameId = 77;
    // Both codes come from the saved game id, a role and a number; with the same numbers kept as
    // the players' numbers, the master's check of the slave passes.
    glngMasterSecretCode = SecretLongCodeF(kSavedGameId, SecretRole::Master, kMasterNumber);
    glngSlaveSecretCode = SecretLongCodeF(kSavedGameId, SecretRole::Slave, kSlaveNumber);
    gintMasterSecretNumber = kMasterNumber;
    gintSlaveSecretNumber = kSlaveNumber;
    // The world has been sent and the start is from a file: the one case in which a 60 from the
    // slave is taken as a refusal.
    beginStartHandshake(StartPhase::MasterWorldSent);
    gStartHandshake.fromFile = true;
    return s;
}

} // namespace

TEST_F(ResumeStream, TheWorldLeavesInOrderWithEveryFieldInItsPlace)
{
    const SavedWorld s = savedNetworkGame();
    SentMessages sent;
    ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP());

    // The state, Green's account in full after it, the allowance, the rows,
    // one record and one mission per piece from the first city on, the names.
    std::vector<std::string> expected{"59", "32", "64"};
    // The 32 is there because Green's account is negative; no 33 follows since Red's 2,345 fits.
    // Then come 30 rows, one per map row, and a 34 record and a 27 mission for each piece from 901
    // to the last.
    expected.insert(expected.end(), 30, "57");
    for (int32_t k = 901; k <= glngTotNumOfPieces; ++k)
        expected.insert(expected.end(), {"34", "27"});
    expected.push_back("26");
    EXPECT_EQ(sent.codes(), expected);

    // State payload fields, counted from 0: 0 to 3 open it, 4 to 9 hold the saved game id, 10 to
    // 15 the slave's row, 25 to 27 the day, 28 to 33 and 34 to 39 the two accounts, 75 to 82 the
    // master's code and 83 to 90 the slave's, then from 91 the 26 counter blocks of 24 characters
    // end at 91 + 26 * 24 = 715, where the names begin.
    const std::string state = payloadOf(sent.texts[0]);
    EXPECT_EQ(state.substr(0, 4), "3200");
    EXPECT_EQ(state.substr(4, 6), "000583") << "the game id the codes were made with";
    EXPECT_EQ(state.substr(10, 6), "000077");
    EXPECT_EQ(state.substr(25, 3), "057");
    EXPECT_EQ(state.substr(28, 6), "000000") << "a negative account travels in 32";
    EXPECT_EQ(state.substr(34, 6), "002345");
    EXPECT_EQ(state.substr(75, 8), "00000000") << "the master's code stays here";
    EXPECT_EQ(state.substr(83, 8), zeroPadded(glngSlaveSecretCode, 8));
    // Each block holds six four-digit counters, this side's three and then the opponent's three,
    // so type 1 reads 0012, 0003, 0004 and twelve zeros.
    EXPECT_EQ(state.substr(91, 24), "001200030004000000000000") << "type 1: own, then the opponent's";
    EXPECT_EQ(state.substr(91 + 25 * 24, 24), "000000000000999900010002");
    EXPECT_EQ(state.size(), 715u + std::string("Green Hand~23~Red Hand").size());
    EXPECT_EQ(state.substr(715), "Green Hand~23~Red Hand") << "the counters block is 624 characters";
    EXPECT_EQ(payloadOf(sent.texts[1]), "-5000");
    EXPECT_EQ(payloadOf(sent.texts[2]), "00003");

    const std::vector<std::string> rows = textsOf(sent, "57");
    // A three-digit row number plus 16 characters for each of the 30 squares: 3 + 30 * 16 = 483.
    EXPECT_EQ(payloadOf(rows[0]).size(), 483u);
    // Square (1, 1): Water, dark to Red.
    const PieceInfo& first = piece(1);
    EXPECT_EQ(payloadOf(rows[0]).substr(0, 19), "001" "00001" + zeroPadded(Typ::Water, 2) + "00" "7" +
                                                    std::to_string(first.OcT) + zeroPadded(first.OcI, 5));
    // Red's capital's square: explored by Red, its city on top.
    EXPECT_EQ(payloadOf(rows[24]).substr(3 + 24 * 16, 16),
              "00745" + zeroPadded(Typ::Clear, 2) + "00" "1" + std::to_string(OcT::City) + "00902");

    std::vector<std::string> records = textsOf(sent, "34");
    // Finds a record by the five-digit index after the code; an index with no record gives an
    // empty string, which would fail the comparisons below.
    const auto recordOf = [&records](int32_t index) {
        for (const std::string& r : records)
            if (r.substr(2, 5) == zeroPadded(index, 5))
                return payloadOf(r);
        return std::string();
    };
    EXPECT_EQ(recordOf(s.dead), payloadOf(pieceRecordMessage(s.dead, piece(s.dead)))) << "a dead piece is still sent";
    EXPECT_EQ(recordOf(s.redTank), payloadOf(pieceRecordMessage(s.redTank, piece(s.redTank))));
    // City names are joined with '-', entry 0 left out, and the hyphen inside a name is escaped
    // with a backslash.
    EXPECT_EQ(payloadOf(sent.texts.back()), "Greenhaven-Redmoor-Hed\\-Nacu");
}

TEST_F(ResumeStream, AnAccountBeyondSixDigitsEitherWayCrossesWhole)
{
    savedNetworkGame();
    // 1,000,000 needs seven digits and -100,000 seven characters, so neither fits the six-digit
    // field: both accounts cross in full, Green's in 32 and Red's in 33, before the allowance's
    // 64.
    glngPlayer1BankAccount = 1'000'000;
    glngPlayer2BankAccount = -100'000;
    SentMessages sent;
    ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP());
    const std::vector<std::string> codes = sent.codes();
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 4),
              (std::vector<std::string>{"59", "32", "33", "64"}));
    EXPECT_EQ(payloadOf(sent.texts[1]), "1000000");
    EXPECT_EQ(payloadOf(sent.texts[2]), "-100000");
}

TEST_F(ResumeStream, ASlaveWithTheWrongNumberIsSentNoWorld)
{
    savedNetworkGame();
    // One more than the number the slave's code was made with, so the master's check fails.
    gintSlaveSecretNumber = kSlaveNumber + 1;
    SentMessages sent;
    EXPECT_FALSE(ResumeGame2PlayerNetMasterBuildSlaveP());
    ASSERT_EQ(sent.codes(), std::vector<std::string>{"59"}) << "no row, no piece record, no name";
    // The only message is a 59 whose fixed block is all zeros and whose names are empty around the
    // separator; the slave reads such a state as the refusal.
    EXPECT_EQ(payloadOf(sent.texts[0]), std::string(715, '0') + "~23~");
}

TEST_F(ResumeStream, TheSlavesRefusalEndsTheMasterUnsavedOnlyWhileItWaitsForIt)
{
    // phase and fromFile set the master's handshake; refusalTaken says whether a 60 should close
    // the game.
    struct Case {
        const char* what;
        StartPhase phase;
        bool fromFile;
        bool refusalTaken;
    };
    // Only a master that has sent a saved game's world takes the 60; a new world, a start still
    // connecting and no start at all each refuse it and log it.
    const Case cases[] = {
        {"a saved game's state sent", StartPhase::MasterWorldSent, true, true},
        {"a new world sent", StartPhase::MasterWorldSent, false, false},
        {"still connecting", StartPhase::MasterConnected, true, false},
        {"no start", StartPhase::None, false, false},
    };
    for (const Case& c : cases) {
        savedNetworkGame();
        gStartHandshake.phase = c.phase;
        gStartHandshake.fromFile = c.fromFile;
        // The fixture's count of program ends is reset for each case, since all cases share one
        // test.
        ends = 0;
        const size_t logged = errorLogLines().size();
        ScriptedPrompts prompts;
        if (c.refusalTaken)
            prompts.expectMessage("INVALID SECRET CODE", Mb::Ok,
                                  "Your opponent entered an invalid secret code.\r\nTo prevent cheating this game "
                                  "will shut down.");
        DataInP("60");
        EXPECT_TRUE(prompts.allAnswered()) << c.what;
        EXPECT_EQ(ends, c.refusalTaken ? 1 : 0) << c.what;
        EXPECT_EQ(gStartHandshake.failed, c.refusalTaken) << c.what;
        // A taken refusal ends the game with no new log line; an ignored one adds at least one.
        EXPECT_EQ(errorLogLines().size() > logged, !c.refusalTaken) << c.what << ": refused and logged";
    }
}

TEST_F(ResumeStream, TheMastersRebuildShowsItsOwnTopPiecesAndTheCitiesItHasExplored)
{
    const SavedWorld s = savedNetworkGame();
    SentMessages sent;
    // Initialize, then build the map, as the master's start does; for a saved game neither sends
    // anything, and play has not started.
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    EXPECT_TRUE(sent.texts.empty()) << "a saved game sends nothing here";
    EXPECT_FALSE(gbolIsGameStarted);
    EXPECT_FALSE(imgPiece.at(static_cast<size_t>(GetICIF(s.dead))).loaded) << "a dead piece gets no image";
    EXPECT_TRUE(imageOf(s.greenTank).visible);
    EXPECT_TRUE(imageOf(s.beneath).loaded);
    EXPECT_FALSE(imageOf(s.beneath).visible) << "beneath another piece";
    EXPECT_FALSE(imageOf(s.redTank).visible) << "the other side's units wait for the sighting";
    // City 901 stands in Green's explored top half and shows; city 902 on square 745 is dark to
    // Green.
    EXPECT_TRUE(imageOf(901).visible) << "a city on an explored square";
    EXPECT_FALSE(imageOf(902).visible) << "a city on a dark square";
    EXPECT_FALSE(imgPiece.at(0).visible);
    ResumeGame2PlayerNetMasterShowUnitsP();
    EXPECT_TRUE(sent.texts.empty()) << "the showing step is a map game's";
}

namespace {

// A map as the map maker saves it, read back as "Play A Map" against a
// human reads it: both views dark everywhere.
void mapGame(bool allVisible, bool piecesVisible)
{
    // Builds the map in memory, writes it with encodeMapFile and reads it back with ReadMapFileP,
    // so the game starts from what the map file carries, both views dark.
    World w(30, 30);
    w.land(2, 2, 28, 28);
    // The outer ring becomes Border: row 1 is squares 1 to 30, row 30 squares 871 to 900, and
    // square % 30 is 1 in column 1 and 0 in column 30, as for 61 and 60. That gives 30 + 30 + 28 +
    // 28 = 116 Border squares.
    for (int32_t square = 1; square <= 900; ++square)
        if (w.square(1, 1) == square || square <= 30 || square > 870 || square % 30 <= 1)
            piece(square).Typ = Typ::Border;
    // The tests below take 903 as Green's tank and 904 as Red's.
    w.city(Own::Green, 5, 5);
    w.city(Own::Red, 25, 25);
    w.unit(Typ::HeavyTank, Own::Green, 8, 8);
    w.unit(Typ::LiteTank, Own::Red, 22, 22);
    gstrCityNames = {"", "Greenhaven", "Redmoor"};
    gbytGameType = GameType::MapMaker;
    gbytWhosTurn = 3;
    gstrMapAuthor = "Mapper";
    // Static, so the directory lasts for the whole test program and each call writes the same file
    // over.
    static QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("made.tvm").toStdString();
    // The ofstream is a temporary, so the file is flushed and closed at the end of this statement,
    // before ReadMapFileP opens it.
    std::ofstream(file, std::ios::binary) << encodeMapFile(currentMapHeader(), Gpiece, gstrCityNames);
    imgPiece.assign(1, SpriteImage{});
    gbytStartMode = 1;
    gbolPlayAMapChosen = gbolPlayMapWithHuman = true;
    ReadMapFileP(file, true);
    gbolIsAllTerrainVisible = allVisible;
    gbolAllPiecesVisible = piecesVisible;
    gstrPlayer1Name = "Green Hand";
    // The slave's number; in a map game any number is taken.
    gintSlaveSecretNumber = 9;
    // The start is still connecting; the tests move it to MasterWorldSent before BuildSlaveP.
    beginStartHandshake(StartPhase::MasterConnected);
    gStartHandshake.fromFile = true;
}

// Counts the squares one side has explored; the member pointer picks the view, Mis or Ord.
int explored(uint8_t PieceInfo::*view)
{
    int count = 0;
    for (int32_t square = 1; square <= 900; ++square)
        count += piece(square).*view == View::Explored;
    return count;
}

// 116 on this map, its outer ring.
int borderSquares()
{
    int count = 0;
    for (int32_t square = 1; square <= 900; ++square)
        count += piece(square).Typ == Typ::Border;
    return count;
}

} // namespace

TEST_F(ResumeStream, AMapGameSendsItsAuthorFirstAndStartsDarkButForTheBorder)
{
    mapGame(false, false);
    // Reading a map for a network game turns the game type from MapMaker to Network.
    EXPECT_EQ(gbytGameType, GameType::Network);
    ASSERT_EQ(explored(&PieceInfo::Mis), 0) << "a map is dark in both views";
    SentMessages sent;
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    // Building a map game's world sends only the author, code 66, and lights the 116 Border
    // squares in both views.
    ASSERT_EQ(sent.codes(), std::vector<std::string>{"66"});
    EXPECT_EQ(payloadOf(sent.texts[0]), "Mapper");
    EXPECT_EQ(explored(&PieceInfo::Mis), borderSquares());
    EXPECT_EQ(explored(&PieceInfo::Ord), borderSquares());

    gStartHandshake.phase = StartPhase::MasterWorldSent;
    ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP()) << "any number is taken";
    const std::string state = payloadOf(textsOf(sent, "59").at(0));
    EXPECT_EQ(state.substr(75, 16), std::string(16, '0')) << "no code travels in a map game";
    // Payload position 3 + 9 is the first square's view digit, square 1 being Border and so
    // explored.
    EXPECT_EQ(payloadOf(textsOf(sent, "57").at(0)).substr(3 + 9, 1), "1") << "the slave gets the Border explored";

    sent.texts.clear();
    // Showing units sends one 54 per square lit around Green's pieces, then the master's name as
    // the last message.
    ResumeGame2PlayerNetMasterShowUnitsP();
    ASSERT_FALSE(sent.texts.empty());
    EXPECT_EQ(sent.texts.back(), "18Green Hand" + std::string(kMessageEnd));
    for (size_t k = 0; k + 1 < sent.texts.size(); ++k)
        EXPECT_TRUE(sent.texts[k].starts_with("54")) << "the light around Green's pieces: " << sent.texts[k];
    EXPECT_TRUE(imageOf(903).visible);
    EXPECT_FALSE(imageOf(904).visible) << "Red's units stay unseen";
    // The lit squares reach past the Border, so Green's explored count grows.
    EXPECT_GT(explored(&PieceInfo::Mis), borderSquares());
}

TEST_F(ResumeStream, WithPiecesVisibleTheMasterShowsBothSidesTopPieces)
{
    // With all pieces visible both sides' top pieces show: 901 and 903 are Green's, 902 and 904
    // Red's.
    mapGame(false, true);
    SentMessages sent;
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    ResumeGame2PlayerNetMasterShowUnitsP();
    for (int32_t k : {901, 902, 903, 904})
        EXPECT_TRUE(imageOf(k).visible) << k;
}

TEST_F(ResumeStream, WithTheWholeWorldVisibleEverySquareIsExploredBeforeTheStream)
{
    // With all terrain visible, building lights all 900 squares in both views before any stream.
    mapGame(true, false);
    SentMessages sent;
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    EXPECT_EQ(explored(&PieceInfo::Mis), 900);
    EXPECT_EQ(explored(&PieceInfo::Ord), 900);
    ResumeGame2PlayerNetMasterShowUnitsP();
    EXPECT_TRUE(imageOf(902).visible) << "every city lit";
}

TEST_F(ResumeStream, AMapGamesNameCrossesTwiceAndIsAnsweredTwiceWithTheSameName)
{
    // The slave's side: in a map game two names come, each answered.
    gbolIsMaster = false;
    // On the slave, in a map game with play started, each of the first two names gets the setup
    // name back; a third is refused and logged with nothing sent.
    gbolPlayAMapChosen = true;
    gstrSetupName = "Red Hand";
    beginStartHandshake(StartPhase::Started);
    {
        SentMessages answers;
        DataInP("18Green Hand");
        DataInP("18Green Hand");
        const size_t logged = errorLogLines().size();
        DataInP("18Green Hand");
        EXPECT_EQ(answers.texts, std::vector<std::string>(2, "18Red Hand" + std::string(kMessageEnd)));
        EXPECT_GT(errorLogLines().size(), logged) << "a third name is refused";
    }
    // The master's side: each name sent is answered once.
    gbolIsMaster = true;
    // On the master one name has been sent, so one answer is taken and sets Red's name; a second
    // answer finds no name waiting and is refused.
    beginStartHandshake(StartPhase::MasterWorldSent);
    gStartHandshake.namesSent = 1;
    DataInP("18Red Hand");
    EXPECT_EQ(gstrPlayer2Name, "Red Hand");
    const size_t logged = errorLogLines().size();
    DataInP("18Other");
    EXPECT_EQ(gstrPlayer2Name, "Red Hand");
    EXPECT_GT(errorLogLines().size(), logged) << "an answer to no name is refused";
}

// The whole resume between two machines over the tests' link: the master's
// stream as the slave takes it.

namespace {

// Each side's income bar: its maximum and its value.
using IncomeBars = std::array<int, 4>;
// Maximum and value of Green's bar, then of Red's, so two machines' bars compare as one array.
IncomeBars incomeBarsOf(const FrmMap& window)
{
    return {window.pbrPlayer1->maximum(), window.pbrPlayer1->value(), window.pbrPlayer2->maximum(),
            window.pbrPlayer2->value()};
}

} // namespace

TEST_F(ResumeStream, TheSlaveEndsWithTheMastersSavedWorldAndPlayGoesOn)
{
    // Runs once with Green to move and once with Red, each pass building both machines anew.
    for (uint8_t whosTurn : {1, 2}) {
        slaveAwaitsTheWorld(kSlaveNumber, false);
        Machine slave;
        ResumeGlobals slaveGlobals;
        const SavedWorld saved = savedNetworkGame();
        gbytWhosTurn = whosTurn;
        piece(saved.redTank).Spd = 2;
        // Balanced oil worth more than the two digits of its row.
        piece(31).Typ = Typ::WaterOil;
        piece(31).Val = 130;
        ResumeGame2PlayerNetMasterInitialize();
        ResumeGame2PlayerNetMasterBuildMapP();
        // One window stands for both machines: the master's bars, then
        // cleared for the slave's own.
        const IncomeBars mastersBars = incomeBarsOf(*window);
        EXPECT_GT(mastersBars[1], 0) << "Green's capital pays";
        EXPECT_GT(mastersBars[3], 0) << "Red's capital pays";
        // Cleared so the equality after BuildSlaveP shows bars the slave drew, not ones left by
        // the master.
        window->pbrPlayer1->reset();
        window->pbrPlayer2->reset();
        // The link is made after the master's map is built, which sends nothing for a saved game,
        // and before the stream, so every message of the stream crosses to the slave.
        ResumeLink link(slave, slaveGlobals);
        ScriptedPrompts noBoxes;
        ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP());
        EXPECT_EQ(incomeBarsOf(*window), mastersBars) << "the slave draws the bars play drew";
        ResumeGame2PlayerNetMasterShowUnitsP();
        // gbolSlavePaintingDone is set when the slave's 52 comes back over the link.
        ASSERT_TRUE(gbolSlavePaintingDone) << "the slave's 52";
        masterStartPlayP("ResumeGame2PlayerNetMasterP");

        const Machine& there = link.other();
        const ResumeGlobals& g = link.globals;
        // The slave's own view Mis of each square must equal the master's Ord, and terrain, value
        // and top occupant must match; square 31's value 130 arrives whole.
        for (int32_t square = 1; square <= 900; ++square) {
            const PieceInfo& mine = piece(square);
            const PieceInfo& its = there.pieces.at(static_cast<size_t>(square));
            ASSERT_EQ(std::tuple(its.Typ, its.Val, its.OcT, its.OcI, its.Mis),
                      std::tuple(mine.Typ, mine.Val, mine.OcT, mine.OcI, mine.Ord))
                << "square " << square << ": the slave's own view is the master's of it";
        }
        EXPECT_EQ(there.pieces.at(31).Val, 130);
        ASSERT_EQ(there.totNumOfPieces, glngTotNumOfPieces);
        // Every field of a record that crosses, the mission included.
        for (int32_t k = 901; k <= glngTotNumOfPieces; ++k) {
            const PieceInfo& its = there.pieces.at(static_cast<size_t>(k));
            EXPECT_EQ(pieceRecordMessage(k, its), pieceRecordMessage(k, piece(k)));
            EXPECT_EQ(its.Mis, piece(k).Mis) << "piece " << k;
        }
        EXPECT_EQ(there.cityNames, gstrCityNames);
        EXPECT_EQ(there.cities, gbytTotNumOfCities);
        EXPECT_EQ(there.player1Account, -5'000);
        EXPECT_EQ(there.player2Account, 2'345);
        EXPECT_EQ(there.allowance, 3);
        // The slave's own counters are the master's opponent counters and the other way round, for
        // all 26 types.
        for (int type = 1; type <= 26; ++type) {
            EXPECT_EQ(there.myStats[size_t(type)], gintOpponentUnitStats[size_t(type)]) << type;
            EXPECT_EQ(there.opponentStats[size_t(type)], gintMyUnitStats[size_t(type)]) << type;
        }
        EXPECT_EQ(there.player1Name, "Green Hand");
        EXPECT_EQ(there.player2Name, "Red Hand");
        EXPECT_EQ(gstrPlayer2Name, "Red Hand") << "the slave's answer to the master's name";
        EXPECT_EQ(std::tuple(g.day, g.income1, g.income2, g.skill, g.whosTurn),
                  std::tuple(gintDayNumber, gintPlayer1Income, gintPlayer2Income, gbytSkillLevel, whosTurn));
        // The slave plays under its own saved row 77, not the master's game id 583.
        EXPECT_EQ(g.gameId, 77) << "the slave plays on under its own saved game id";
        EXPECT_TRUE(there.started);
        EXPECT_TRUE(gbolIsGameStarted);
        EXPECT_EQ(ends, 0);
        // On Red's turn the slave's unit walk starts at once, with Red's tank, the only Red unit
        // in this world, as current piece.
        if (whosTurn == 2) {
            EXPECT_EQ(there.currentPiece, saved.redTank) << "Red's unit walk goes on at once";
        }
    }
}

// Red can end a turn resumed on Red's turn within the second before the
// master's start has its tick. That end runs the master's game loop, which
// must start once only: Green's walk is not begun a second time.
TEST_F(ResumeStream, RedsTurnEndedBeforeTheMastersFirstTickBeginsGreensTurnOnce)
{
    slaveAwaitsTheWorld(kSlaveNumber, false);
    Machine slave;
    ResumeGlobals slaveGlobals;
    savedNetworkGame();
    gbytWhosTurn = 2;
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    ResumeLink link(slave, slaveGlobals);
    ScriptedPrompts noBoxes;
    ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP());
    ResumeGame2PlayerNetMasterShowUnitsP();
    // Red's resumed walk, begun by the master's name, ends at the prompt;
    // Red stays to buy, then ends the turn at once.
    noBoxes.expectModal("frmEndTurn", [](QDialog& form) {
        form.findChild<QPushButton*>("cmdBuyUnits")->click();
        return 0;
    });
    masterStartPlayP("ResumeGame2PlayerNetMasterP");
    ASSERT_TRUE(noBoxes.allAnswered());
    // Counts the 25 messages on the link; a walk of Green's units sends some, so a second walk
    // would raise the count.
    const auto walked = [&link] {
        return std::count_if(link.texts.begin(), link.texts.end(),
                             [](const std::string& t) { return t.starts_with("25"); });
    };

    // Red's end of turn, 22, runs the master's loop: the day moves to 58 and Green is to move.
    DataInP("22");
    ASSERT_EQ(std::tuple(gintDayNumber, gbytWhosTurn), std::tuple(58, 1));
    const auto walkedOnce = walked();
    ASSERT_GT(walkedOnce, 0) << "Green's walk began with Red's end of turn";
    // Events are processed for 1.5 seconds, longer than the second within which the start's tick
    // falls, so a second walk would have happened by now.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(walked(), walkedOnce) << "the start's tick walked Green's units again";
    EXPECT_EQ(std::tuple(gintDayNumber, gbytWhosTurn), std::tuple(58, 1));
    EXPECT_EQ(ends, 0);
}

// Green's name field in a game an earlier build saved, and the name both
// machines hold once the game is resumed.
struct EarlierGreenName {
    const char* what;
    std::string field;
    std::string held;
};
// Gives googletest the parameter's label to print for a failing case.
void PrintTo(const EarlierGreenName& name, std::ostream* out) { *out << name.what; }

// Each entry pairs a name field as a file holds it with the name both machines should end with; a
// tilde in Green's name is held as "?".
const EarlierGreenName kEarlierGreenNames[] = {
    {"Tilde", "Ünal~Green", "Ünal?Green"},
    // Read as letters, 30 bytes: the field holds seven of them.
    {"FifteenOneByteLetters", "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE", "ÀÁÂÃÄÅÆ"},
};

// The resume fixture, run once per earlier name field.
class EarlierGreenNames : public ResumeStream, public testing::WithParamInterface<EarlierGreenName> {};

// A game saved by an earlier build keeps Green's name as typed, a "~" in
// it, or one byte a letter, and Red's as the master received it then, one
// "?" a letter outside plain ASCII; the slave's setup screen takes Red's
// name anew. Resumed, both machines hold both names as the messages carry
// them and a saved game's field holds them: Green's from the file, Red's
// from the slave's answer.
TEST_P(EarlierGreenNames, NamesSavedByAnEarlierBuildAreHeldAlikeOnBothMachines)
{
    // The slave's setup screen has Red's name typed anew, with a tilde and a letter outside plain
    // ASCII.
    slaveAwaitsTheWorld(kSlaveNumber, false, [] { typedOnTheSetupScreen("Zoë~Red"); });
    Machine slave;
    ResumeGlobals slaveGlobals;
    savedNetworkGame();
    // The field is padded with NULs to the fixed width and read as the file reader reads a fixed
    // text, so Green's name is what an earlier file yields.
    std::string field = GetParam().field;
    field.resize(kFixedTextWidth, '\0');
    gstrPlayer1Name = ByteReader(field).fixedText("Green's name");
    // Red's name as the saved game holds it; the slave's answer replaces it.
    gstrPlayer2Name = "Zo??Red";
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    ResumeLink link(slave, slaveGlobals);
    ScriptedPrompts noBoxes;
    ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP());
    ResumeGame2PlayerNetMasterShowUnitsP();
    masterStartPlayP("ResumeGame2PlayerNetMasterP");

    const Machine& there = link.other();
    ASSERT_TRUE(there.started);
    // Both machines must agree on both names, and both must equal the expected held forms.
    EXPECT_EQ(std::tuple(gstrPlayer1Name, gstrPlayer2Name), std::tuple(there.player1Name, there.player2Name))
        << "the master's names, then the slave's";
    EXPECT_EQ(std::tuple(gstrPlayer1Name, gstrPlayer2Name), std::tuple(GetParam().held, std::string("Zoë?Red")));
    EXPECT_EQ(ends, 0);
}

// Names each instance by its label.
INSTANTIATE_TEST_SUITE_P(Greens, EarlierGreenNames, testing::ValuesIn(kEarlierGreenNames),
                         [](const testing::TestParamInfo<EarlierGreenName>& row) { return std::string(row.param.what); });

TEST_F(ResumeStream, ASlaveWithTheWrongNumberEndsBothMachinesHavingReceivedNoWorld)
{
    // The slave typed a number one past the saved one, and the master's record of it, as the 56
    // left it, agrees.
    slaveAwaitsTheWorld(kSlaveNumber + 1, false);
    Machine slave;
    ResumeGlobals slaveGlobals;
    savedNetworkGame();
    // As the slave's 56 left it.
    gintSlaveSecretNumber = kSlaveNumber + 1;
    ResumeGame2PlayerNetMasterInitialize();
    ResumeGame2PlayerNetMasterBuildMapP();
    ResumeLink link(slave, slaveGlobals);
    const size_t logged = errorLogLines().size();
    ScriptedPrompts prompts;
    prompts.expectMessage("INVALID SECRET CODE", Mb::Ok,
                          "Your opponent entered an invalid secret code.\r\nTo prevent cheating this game will shut "
                          "down.");
    prompts.expectMessage("INVALID SECRET CODE", Mb::Ok,
                          "The secret code you entered doesn't match\r\nthe code that is in the saved game file.");
    // The master still sends the 59, now all zeros; the slave answers 60 and both programs end, so
    // the link carries exactly those two.
    EXPECT_FALSE(ResumeGame2PlayerNetMasterBuildSlaveP());
    EXPECT_TRUE(prompts.allAnswered());
    std::vector<std::string> codes;
    for (const std::string& t : link.texts)
        codes.push_back(t.substr(0, 2));
    EXPECT_EQ(codes, (std::vector<std::string>{"59", "60"}));
    EXPECT_EQ(ends, 2) << "both programs end";
    // The slave's world is still its 900 squares of Water with no piece past them: no row and no
    // record crossed.
    EXPECT_EQ(link.other().totNumOfPieces, 900) << "no piece record reached the slave";
    for (int32_t square = 1; square <= 900; ++square)
        ASSERT_EQ(link.other().pieces.at(static_cast<size_t>(square)).Typ, Typ::Water) << "no row reached the slave";
    // Neither number nor code is written down on either side.
    const std::vector<std::string> lines = errorLogLines();
    for (size_t k = logged; k < lines.size(); ++k)
        for (int64_t secret : {int64_t{kMasterNumber}, int64_t{kSlaveNumber}, int64_t{kSlaveNumber + 1},
                               int64_t{glngSlaveSecretCode}, int64_t{glngMasterSecretCode}})
            EXPECT_EQ(lines[k].find(std::to_string(secret)), std::string::npos) << lines[k];
}

TEST_F(ResumeStream, AMapGameTakesAnyNumbersSendsItsAuthorFirstAndItsNameTwice)
{
    slaveAwaitsTheWorld(9, true);
    Machine slave;
    ResumeGlobals slaveGlobals;
    mapGame(false, false);
    // Both numbers are arbitrary; in a map game neither is checked.
    gintSlaveSecretNumber = 9;
    gintMasterSecretNumber = 77;
    ResumeGame2PlayerNetMasterInitialize();
    // Here the link comes before BuildMapP, since a map game's build sends the author's 66, which
    // must reach the slave first.
    ResumeLink link(slave, slaveGlobals);
    ScriptedPrompts noBoxes;
    ResumeGame2PlayerNetMasterBuildMapP();
    gStartHandshake.phase = StartPhase::MasterWorldSent;
    ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP());
    ResumeGame2PlayerNetMasterShowUnitsP();
    ASSERT_TRUE(gbolSlavePaintingDone);
    masterStartPlayP("ResumeGame2PlayerNetMasterP");

    ASSERT_GE(link.texts.size(), 2u);
    EXPECT_TRUE(link.texts[0].starts_with("66")) << "the author before the state";
    EXPECT_TRUE(link.texts[1].starts_with("59"));
    std::vector<std::string> names;
    for (const std::string& t : link.texts)
        if (t.starts_with("18"))
            names.push_back(bodyOf(t));
    // Names cross twice, each followed by the slave's answer.
    EXPECT_EQ(names, (std::vector<std::string>{"18Green Hand", "18Red Hand", "18Green Hand", "18Red Hand"}));
    EXPECT_EQ(gstrPlayer2Name, "Red Hand");
    EXPECT_TRUE(link.globals.mapChosen);
    EXPECT_EQ(link.globals.mapAuthor, "Mapper");
    EXPECT_TRUE(link.other().started);
    EXPECT_EQ(ends, 0);
}
