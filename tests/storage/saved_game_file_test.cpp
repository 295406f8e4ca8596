// The saved game file against its layout: a file built here field by field
// from the layout table is what the writer writes, the reader reads it back
// to the same file, and the squares start where the layout puts them for
// each game type.

#include "storage/saved_game_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Little-endian bytes appended field by field, independent of the writer.
struct Bytes {
    std::string s;
    Bytes& u8(int v) { s.push_back(static_cast<char>(v & 0xFF)); return *this; }
    Bytes& i16(int v) { return u8(v).u8(v >> 8); }
    Bytes& i32(int64_t v) { return u8(int(v)).u8(int(v >> 8)).u8(int(v >> 16)).u8(int(v >> 24)); }
    Bytes& text15(const std::string& t)
    {
        std::string f = t.substr(0, 15);
        f.resize(15, '\0');
        s += f;
        return *this;
    }
    Bytes& counted(const std::string& t) { u8(int(t.size())); s += t; return *this; }
};

constexpr int16_t kSide = 30;
constexpr int32_t kSquares = 900;

// A 30 x 30 game: two capitals, a Transport carrying an Infantry, a dead
// slot and a Mine; every square distinct enough to show its place.
SavedGame sampleGame(uint8_t type)
{
    SavedGame g;
    g.gameType = type;
    g.landDensity = 2;
    g.cityDensity = 3;
    g.gameId = 17;
    g.slaveGameId = type == 1 ? 0 : 23;
    g.whosTurn = 2;
    g.dayNumber = 41;
    g.player1Bank = 123456;
    g.player2Bank = -250;
    g.skillLevel = 7;
    g.player1Income = 900;
    g.player2Income = 650;
    g.nextPieceIndex = 906;
    g.lastUsedIndex = 905;
    g.player1Name = "Ada Lovelace of Ockham"; // more than 15 characters
    g.player2Name = "";
    g.allTerrainVisible = true;
    g.gameOver = false;
    g.movieRecording = true;
    g.greenCapital = 901;
    g.redCapital = 902;
    g.invasionCraftAllowance = 3;
    g.opponentInvasionCraftAllowance = -1;
    g.computer.posture = 2;
    g.computer.buildingTransport = 903;
    g.computer.wolfPackBuying = true;
    g.computer.nextPlaneType = 7;
    g.computer.guiltyNukeSub = 0;
    // A structure destroyed since it was spotted (905) and a slot a new unit
    // has taken since (903): both stay listed until the next rebuild.
    g.computer.spottedStructures = {905, 903};
    g.computer.transportsBought = 4;
    g.player1Hits = 70000;
    g.player2Hits = 12;
    for (size_t t = 1; t < kStatTypes; ++t) {
        g.myStats[t] = {int16_t(t), int16_t(2 * t), int16_t(3 * t)};
        g.opponentStats[t] = {int16_t(-t), int16_t(100 + t), int16_t(200 + t)};
    }
    g.masterSecretCode = -123456789;
    g.slaveSecretCode = 987654321;
    g.checkSumStrength = 44;
    g.shownPieces = {902};
    FileWorld& w = g.world;
    w.columns = w.rows = kSide;
    w.totNumOfPieces = 905;
    w.cities = 2;
    w.pieces.assign(size_t(w.bound()) + 1, PieceInfo{});
    for (int32_t i = 1; i <= kSquares; ++i) {
        PieceInfo& s = w.pieces[size_t(i)];
        s = PieceInfo{Cat::Square, uint8_t(Typ::Clear + i % 8), i, Own::Neutral, 1, 0, 1, int16_t(i % 5 == 0 ? 7 : 0),
                      uint8_t(i % 2 ? 7 : 1), uint8_t(i % 3 ? 1 : 7), 0, 0, "", 0, true, 0, 0, "A",
                      OcT::Empty, NoOccupant, ""};
    }
    auto& p = w.pieces;
    p[901] = PieceInfo{Cat::CityOrStructure, Typ::City, 95, Own::Green, 20, 0, 1, 500, Ord::None, Mis::None, 0, 0,
                       "0", 0, true, 12, 1, "A", OcT::Empty, 1, ""};
    p[902] = PieceInfo{Cat::CityOrStructure, Typ::City, 800, Own::Red, 18, 0, 1, 0, Ord::Bombed, Mis::None, 0, 450,
                       "0", 0, true, 3, 2, "A", OcT::Empty, 1, ""};
    p[903] = PieceInfo{Cat::Sea, Typ::Transport, 96, Own::Green, 3, 2, 1, 0, Ord::Destination, Mis::Patrol, 400, 901,
                       "c1", 0, true, 5, 0, "A00904", OcT::Empty, 1, ""};
    p[904] = PieceInfo{Cat::Land, Typ::Infantry, 96, Own::Green, 2, 0, 1, 0, Ord::Sentry, Mis::None, 0, 0, "0", 902,
                       true, 5, 3, "B", OcT::Empty, 1, ""};
    p[905] = PieceInfo{Cat::Dead, 0, 0, Own::Red, 0, 0, 0, 0, 0, 0, 0, 0, "0", 0, false, 0, 0, "A", OcT::Empty, 1, ""};
    w.pieces[95].OcT = OcT::City;
    w.pieces[95].OcI = 901;
    w.pieces[96].OcT = OcT::Container;
    w.pieces[96].OcI = 903;
    w.pieces[800].OcT = OcT::City;
    w.pieces[800].OcI = 902;
    w.cityNames = {"", "Greenhaven", ""};
    return g;
}

void squareRecord(Bytes& b, const PieceInfo& s)
{
    b.u8(s.Typ).u8(s.Mis).u8(s.Ord).i16(s.Val).u8(s.OcT).i32(s.OcI);
}

void pieceRecord(Bytes& b, const PieceInfo& p)
{
    b.u8(p.Cat).u8(p.Typ).i32(p.Loc).u8(p.Own).i16(p.Str).i16(p.Spd).i16(p.Fue).i16(p.Val).u8(p.Ord).u8(p.Mis);
    b.i32(p.Des).i32(p.Pat).i32(p.Hnt).u8(p.Alv ? 1 : 0).i16(p.Age).i16(p.Bat).i32(p.OcI).u8(p.OcT);
}

// The file as the layout table gives it, section by section.
std::string fromLayout(const SavedGame& g)
{
    const bool cpu = g.gameType == 1;
    Bytes b;
    b.u8(g.gameType).u8(g.landDensity).u8(g.cityDensity).i16(200).i16(200).i32(g.gameId).i32(g.slaveGameId);
    b.u8(g.whosTurn).i16(kSide).i16(kSide).i32(g.world.totNumOfPieces).u8(g.world.cities).i16(g.dayNumber);
    b.i32(g.player1Bank).i32(g.player2Bank).u8(g.skillLevel).i16(g.player1Income).i16(g.player2Income);
    b.i32(g.nextPieceIndex).i32(g.lastUsedIndex).text15(g.player1Name).text15(g.player2Name);
    b.u8(g.allTerrainVisible).u8(g.economicBalancing).u8(g.gameOver).u8(g.movieRecording);
    b.i32(g.greenCapital).i32(g.redCapital).i16(g.invasionCraftAllowance).i16(g.opponentInvasionCraftAllowance);
    EXPECT_EQ(b.s.size(), 94u);
    if (cpu) {
        const ComputerMemory& c = g.computer;
        b.u8(c.posture).i32(c.buildingTransport).u8(c.wolfPackBuying).u8(c.nextPlaneType).i32(c.guiltyNukeSub);
        b.i16(int(c.spottedStructures.size()));
        for (int32_t s : c.spottedStructures)
            b.i32(s);
        b.i16(c.transportsBought);
    }
    b.i32(g.player1Hits).i32(g.player2Hits);
    for (size_t t = 1; t < kStatTypes; ++t)
        b.i16(g.myStats[t].Purchased).i16(g.myStats[t].Lost).i16(g.myStats[t].Killed);
    if (!cpu)
        for (size_t t = 1; t < kStatTypes; ++t)
            b.i16(g.opponentStats[t].Purchased).i16(g.opponentStats[t].Lost).i16(g.opponentStats[t].Killed);
    for (int32_t i = 1; i <= kSquares; ++i)
        squareRecord(b, g.world.pieces[size_t(i)]);
    if (!cpu)
        b.i32(g.masterSecretCode).i32(g.slaveSecretCode);
    b.i32(g.checkSumStrength);
    for (int32_t i = 901; i <= g.world.totNumOfPieces; ++i)
        pieceRecord(b, g.world.pieces[size_t(i)]);
    if (cpu) {
        b.i16(int(g.shownPieces.size()));
        for (int32_t s : g.shownPieces)
            b.i32(s);
    }
    for (int32_t i = 903; i <= g.world.totNumOfPieces; ++i)
        b.counted(g.world.pieces[size_t(i)].Cry);
    for (int32_t i = 901; i <= g.world.totNumOfPieces; ++i)
        b.counted(g.world.pieces[size_t(i)].PatStr);
    b.counted("Greenhaven").counted("");
    return b.s;
}

std::string encode(const SavedGame& g) { return encodeSavedGame(g, g.world.pieces, g.world.cityNames); }

TEST(SavedGameFile, TheWriterWritesTheLayoutByteForByteForEachGameType)
{
    for (uint8_t type : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(type));
        const SavedGame g = sampleGame(type);
        EXPECT_EQ(encode(g), fromLayout(g));
    }
}

TEST(SavedGameFile, SquaresStartWhereTheLayoutSaysForEachGameType)
{
    const struct {
        const char* name;
        uint8_t type;
        std::vector<int32_t> spotted;
        size_t firstSquare; // 1-based
    } rows[] = {
        {"computer game, no spotted structures", 1, {}, 274},
        {"computer game, two spotted structures", 1, {905, 903}, 282},
        {"computer game, five spotted structures", 1, {901, 902, 903, 904, 905}, 294},
        {"network game", 3, {905}, 415},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SavedGame g = sampleGame(r.type);
        g.computer.spottedStructures = r.spotted;
        const std::string bytes = encode(g);
        // Square 1's record: terrain, both views, oil value, occupant.
        Bytes first;
        squareRecord(first, g.world.pieces[1]);
        Bytes second;
        squareRecord(second, g.world.pieces[2]);
        EXPECT_EQ(bytes.substr(r.firstSquare - 1, 10), first.s);
        EXPECT_EQ(bytes.substr(r.firstSquare - 1 + 10, 10), second.s);
    }
}

TEST(SavedGameFile, ReadingAndWritingAgainGivesTheSameFile)
{
    for (uint8_t type : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(type));
        const std::string first = encode(sampleGame(type));
        SavedGame back = decodeSavedGame(first);
        EXPECT_EQ(back.player1Name, "Ada Lovelace of");
        EXPECT_EQ(back.player2Name, "");
        EXPECT_EQ(back.world.pieces[904].Cry, "B");
        EXPECT_EQ(back.world.pieces[903].PatStr, "c1");
        EXPECT_FALSE(back.world.pieces[905].Alv);
        EXPECT_EQ(back.world.cityNames.at(1), "Greenhaven");
        EXPECT_EQ(encode(back), first);
    }
}

// A name is held in UTF-8 and cut at whole letters to its 15 bytes; an
// earlier build wrote a typed name in one byte a letter, which reads back as
// the letters typed.
TEST(SavedGameFile, NamesAreCutAtWholeLettersAndEarlierOneByteLettersReadAsTyped)
{
    const struct {
        const char* held;    // the name the game holds when it saves
        const char* written; // the field's bytes, zeros left out
    } written[] = {
        {"Zoë Ünal", "Zoë Ünal"},
        {"ÜÜÜÜÜÜÜÜ", "ÜÜÜÜÜÜÜ"},             // 16 bytes: the eighth letter would be cut in two
        {"Zürich-am-Seee", "Zürich-am-Seee"}, // 15 bytes exactly
        {"e\u0301e\u0301e\u0301e\u0301e\u0301x", "e\u0301e\u0301e\u0301e\u0301e\u0301"},
        {"ÜÜÜÜÜÜÜ ÜÜÜ", "ÜÜÜÜÜÜÜ"},           // the cut would leave a blank at the end
        {"ÜÜÜÜÜÜ\u3000ÜÜ", "ÜÜÜÜÜÜ"},         // so would an ideographic space
        {"ÜÜÜÜÜÜ\u00A0ÜÜ", "ÜÜÜÜÜÜ"},         // and a no-break space
        {"Ada ", "Ada "},                     // a name that fits is kept as it is
        // The first letter is 25 bytes: its whole code points within the
        // field stand for it, without the joiner left dangling.
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466Family", "\U0001F468\u200D\U0001F469"},
    };
    for (const auto& row : written) {
        SCOPED_TRACE(row.held);
        SavedGame g = sampleGame(1);
        g.player1Name = row.held;
        SavedGame expected = g;
        expected.player1Name = row.written;
        EXPECT_EQ(encode(g), fromLayout(expected));
        EXPECT_EQ(decodeSavedGame(encode(g)).player1Name, row.written);
    }

    const struct {
        std::string field;
        const char* read;
    } earlier[] = {
        {"Zo\xEB \xDCnal", "Zoë Ünal"},
        {std::string(15, '\xDC'), "ÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜ"},
        {"Ada", "Ada"},
        {"Ren\xE9", "René"},
        {"Zo\xEB \xDCnal, Andr\xE9", "Zoë Ünal, André"}, // fills the field, ends in a byte that starts a letter
        // UTF-8 cut at 15 bytes in the middle of its last letter, as an
        // earlier map maker cut its author: the half letter is left out.
        {"Zo\xC3\xAB \xC3\x9Cnal \xC3\x96t\xC3", "Zoë Ünal Öt"},
        {"Zo\xC3\xAB \xC3\x9Cnal Jo\xE2\x82", "Zoë Ünal Jo"},
        {"Zo\xC3\xAB \xC3\x9Cnal J\xF0\x9F\x98", "Zoë Ünal J"},
    };
    for (const auto& row : earlier) {
        SCOPED_TRACE(row.read);
        SavedGame g = sampleGame(3);
        g.player2Name = row.field;
        EXPECT_EQ(decodeSavedGame(fromLayout(g)).player2Name, row.read);
    }
}

TEST(SavedGameFile, ReadSquaresAreCompletedAsMapSquares)
{
    SavedGame back = decodeSavedGame(encode(sampleGame(1)));
    const PieceInfo& s = back.world.pieces[96];
    EXPECT_EQ(s.Cat, Cat::Square);
    EXPECT_EQ(s.Loc, 96);
    EXPECT_EQ(s.Own, Own::Neutral);
    EXPECT_EQ(s.Str, 1);
    EXPECT_EQ(s.Fue, 1);
    EXPECT_TRUE(s.Alv);
    EXPECT_EQ(s.Cry, "A");
    EXPECT_EQ(s.OcI, 903);
    // Cities' cargo strings are not kept; they read back empty of riders.
    EXPECT_EQ(back.world.pieces[901].Cry, "A");
}

TEST(SavedGameFile, ACountedTextOverTheByteLimitCannotBeWritten)
{
    SavedGame g = sampleGame(1);
    g.world.pieces[903].PatStr = std::string(256, '1');
    EXPECT_THROW(encode(g), Overflow);
}

// However a city name came to be held longer than its field, the game saves
// as much of it as the field holds, in whole letters, rather than failing.
TEST(SavedGameFile, ACityNameOverTheByteLimitIsSavedCutAtAWholeLetter)
{
    const auto times = [](int n, const std::string& letter) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += letter;
        return text;
    };
    const struct {
        std::string held;
        std::string saved;
    } rows[] = {
        {times(150, "Ü"), times(127, "Ü")},           // 300 bytes; 127 letters take 254
        {times(100, "e\u0301"), times(85, "e\u0301")}, // 300 bytes; a letter keeps its accent
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.saved);
        SavedGame g = sampleGame(1);
        g.world.cityNames[2] = row.held;
        std::string bytes;
        ASSERT_NO_THROW(bytes = encode(g));
        EXPECT_EQ(decodeSavedGame(bytes).world.cityNames.at(2), row.saved);
    }
}

TEST(SavedGameFile, TheReaderReportsItsProgressByRowAndByUnit)
{
    std::vector<std::string> shown;
    decodeSavedGame(encode(sampleGame(1)), [&](const std::string& t) { shown.push_back(t); });
    ASSERT_EQ(shown.size(), 30u + 5u);
    EXPECT_EQ(shown.front(), "Reading Saved Game File: Reading Terrain Row 1/30");
    EXPECT_EQ(shown[29], "Reading Saved Game File: Reading Terrain Row 30/30");
    EXPECT_EQ(shown[30], "Reading Saved Game File: Reading Units 901/905");
    EXPECT_EQ(shown.back(), "Reading Saved Game File: Reading Units 905/905");
}

} // namespace

// Shared with the hostile-file tests.
SavedGame sampleSavedGame(uint8_t type) { return sampleGame(type); }
