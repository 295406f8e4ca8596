// Damaged and hostile saved games and maps: every one is refused with what
// is wrong, before anything is sized or indexed by it. Built from a good
// file with one field broken, so each row shows one check.

#include "storage/map_file.h"
#include "storage/saved_game_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>

// Type 1 gives the computer game whose byte layout the position constants below follow; goodFile
// and goodMap both start from it.
SavedGame sampleSavedGame(uint8_t type);

namespace {

// Positions are 1-based, so position 1 is b[0]. at() throws std::out_of_range instead of writing
// past the end. Only the low 8 bits are kept, so -1 is written as 0xFF.
void poke8(std::string& b, size_t position, int v) { b.at(position - 1) = static_cast<char>(v & 0xFF); }
// Writes two bytes, low byte first. For -30 the bytes are 0xE2 then 0xFF, because -30 >> 8 is -1.
void poke16(std::string& b, size_t position, int v)
{
    poke8(b, position, v);
    poke8(b, position + 1, v >> 8);
}
// Writes four bytes, low byte first, so 2000 becomes D0 07 00 00. The int64_t parameter lets
// values such as 99999 or negatives pass in unchanged.
void poke32(std::string& b, size_t position, int64_t v)
{
    for (int k = 0; k < 4; ++k)
        poke8(b, position + size_t(k), int(v >> (8 * k)));
}

// Positions in the sample computer game (two spotted structures, pieces 901
// to 905, one shown piece), from the layout.
constexpr size_t kSpottedCount = 106;
// Squares start at 1-based position 282, at 10 bytes each. The 900 squares of a 30 x 30 map fill
// 9000 bytes, which puts the integrity value at 9282.
constexpr size_t kSquares = 282;
constexpr size_t kCheckSum = kSquares + 9000;
// Pieces follow the 4-byte integrity value.
constexpr size_t kPieces = kCheckSum + 4;
// Five piece records of 39 bytes each (901 to 905) come before the shown-piece count.
constexpr size_t kShown = kPieces + 5 * 39;
// The 2-byte shown count and the single 4-byte shown piece come first. As a 1-based position,
// kCargo is piece 903's length byte; as a 0-based index for std::string::replace, it is the first
// character of that piece's text.
constexpr size_t kCargo = kShown + 2 + 4;
// Gives the 1-based position of square i's first byte, the terrain byte. Square 7 starts at 282 +
// 6 * 10 = 342.
size_t squareAt(int32_t i) { return kSquares + size_t(i - 1) * 10; }
// Piece 903 starts at kPieces + 2 * 39 = kPieces + 78.
size_t pieceAt(int32_t i) { return kPieces + size_t(i - 901) * 39; }

// This is the undamaged baseline: the sample game encoded with its own pieces and city names.
std::string goodFile()
{
    const SavedGame g = sampleSavedGame(1);
    return encodeSavedGame(g, g.world.pieces, g.world.cityNames);
}

// name labels the failure through SCOPED_TRACE. said must appear inside the BadFile message.
struct Row {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* said; // a part of the refusal
};

// Each row's damage done to the good file is refused by decode, the refusal
// saying what is wrong.
void expectEachRefused(const std::string& good, std::span<const Row> rows,
                       const std::function<void(std::string_view)>& decode)
{
    // Each row damages a fresh copy of the good file, so no damage carries over into the next row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::string bytes = good;
        r.damage(bytes);
        try {
            // A row passes only when BadFile is thrown and its message contains said. An exception
            // of any other type escapes the try and fails the whole test.
            decode(bytes);
            ADD_FAILURE() << "accepted";
        } catch (const BadFile& e) {
            EXPECT_NE(std::string(e.what()).find(r.said), std::string::npos) << e.what();
        }
    }
}

TEST(HostileSavedGames, EachIsRefusedWithWhatIsWrong)
{
    const std::string good = goodFile();
    // The undamaged file must decode first, or none of the refusals below would show anything.
    ASSERT_NO_THROW(decodeSavedGame(good));
    // Builds a damage step that truncates the file to the given length.
    auto cut = [](size_t length) { return [length](std::string& b) { b.resize(length); }; };
    const Row rows[] = {
        {"empty file", cut(0), "shorter than the 94-byte header"},
        {"29 bytes", cut(29), "shorter than the 94-byte header"},
        {"310 bytes", cut(310), "its header needs at least"},
        {"cut after the header", cut(94), "the file ends inside the computer's memory"},
        {"cut inside the spotted structures", cut(kSpottedCount + 4), "the file ends inside spotted structures"},
        {"cut after the computer's memory", cut(kSquares - 164 - 1), "its header needs at least"},
        {"cut inside the squares", cut(squareAt(450)), "its header needs at least"},
        {"cut before the integrity value", cut(kCheckSum - 1), "its header needs at least"},
        {"cut inside the pieces", cut(pieceAt(903) + 7), "its header needs at least"},
        {"cut inside the shown pieces", cut(kShown + 3), "its header needs at least"},
        {"cut inside the cargo strings", cut(kCargo + 3), "its header needs at least"},
        {"cut inside the city names", [](std::string& b) { b.resize(b.size() - 3); }, "the file ends inside the"},
        {"trailing junk", [](std::string& b) { b += "JUNK"; }, "4 bytes of junk"},
        {"game type 9", [](std::string& b) { poke8(b, 1, 9); }, "game type 9"},
        {"map 29 x 29", [](std::string& b) { poke16(b, 17, 29), poke16(b, 19, 29); }, "map size 29 x 29"},
        {"map 310 x 310", [](std::string& b) { poke16(b, 17, 310), poke16(b, 19, 310); }, "map size 310 x 310"},
        {"map 30 x 40", [](std::string& b) { poke16(b, 19, 40); }, "map size 30 x 40"},
        {"map -30 x -30", [](std::string& b) { poke16(b, 17, -30), poke16(b, 19, -30); }, "map size -30 x -30"},
        {"pieces over the array's bound", [](std::string& b) { poke32(b, 21, 2000); }, "highest piece index 2000"},
        {"pieces below the cities", [](std::string& b) { poke32(b, 21, 900); }, "highest piece index 900"},
        {"whose turn 0", [](std::string& b) { poke8(b, 16, 0); }, "whose turn 0"},
        {"Green's capital a unit", [](std::string& b) { poke32(b, 83, 903); }, "Green's capital 903"},
        {"next index past the array", [](std::string& b) { poke32(b, 41, 5000); }, "next piece index 5000"},
        {"a flag of 2", [](std::string& b) { poke8(b, 81, 2); }, "game-over flag"},
        {"spotted structures over the bound", [](std::string& b) { poke16(b, kSpottedCount, 30000); },
         "count of spotted structures 30000"},
        {"spotted structures negative", [](std::string& b) { poke16(b, kSpottedCount, -1); },
         "count of spotted structures -1"},
        {"a spotted structure out of range", [](std::string& b) { poke32(b, kSpottedCount + 2, -7); },
         "spotted structure -7"},
        {"shown pieces over the bound", [](std::string& b) { poke16(b, kShown, 32000); },
         "count of shown pieces 32000"},
        {"a shown piece out of range", [](std::string& b) { poke32(b, kShown + 2, 12); }, "shown piece 12"},
        {"square terrain 99", [](std::string& b) { poke8(b, squareAt(7), 99); }, "square 7: terrain 99"},
        {"square top piece past the pieces", [](std::string& b) { poke32(b, squareAt(8) + 6, 99999); },
         "square 8: top piece 99999"},
        {"piece square past the map", [](std::string& b) { poke32(b, pieceAt(903) + 2, 901); },
         "piece 903: square 901"},
        {"piece type 40", [](std::string& b) { poke8(b, pieceAt(904) + 1, 40); }, "piece 904: type 40"},
        {"piece owner 9", [](std::string& b) { poke8(b, pieceAt(904) + 6, 9); }, "piece 904: owner 9"},
        {"piece destination off the map", [](std::string& b) { poke32(b, pieceAt(903) + 17, -5); },
         "piece 903: destination -5"},
        {"hunt target past the pieces", [](std::string& b) { poke32(b, pieceAt(904) + 25, 906); },
         "piece 904: hunt target 906"},
        {"alive flag 2", [](std::string& b) { poke8(b, pieceAt(903) + 29, 2); }, "alive flag"},
        {"cargo rider past the pieces", [](std::string& b) { b.replace(kCargo, 6, "A00999"); },
         "piece 903: cargo rider 999"},
        {"cargo rider a city", [](std::string& b) { b.replace(kCargo, 6, "A00901"); }, "cargo rider 901"},
        {"cargo string malformed", [](std::string& b) { b.replace(kCargo, 6, "Z0090x"); }, "malformed"},
        {"counted string past the end", [](std::string& b) { poke8(b, kCargo, 250); }, "the file ends inside"},
        {"square view 3", [](std::string& b) { poke8(b, squareAt(9) + 1, 3); }, "square 9: view 3"},
        {"other side's square view 0", [](std::string& b) { poke8(b, squareAt(9) + 2, 0); }, "square 9: view 0"},
        {"square occupant code 0", [](std::string& b) { poke8(b, squareAt(10) + 5, 0); },
         "square 10: occupant code 0"},
        {"square occupant code 5", [](std::string& b) { poke8(b, squareAt(10) + 5, 5); },
         "square 10: occupant code 5"},
        {"square top piece 0", [](std::string& b) { poke32(b, squareAt(8) + 6, 0); }, "square 8: top piece 0"},
        {"building transport a square", [](std::string& b) { poke32(b, 96, 95); }, "building transport 95"},
        {"building transport past the pieces", [](std::string& b) { poke32(b, 96, 906); },
         "building transport 906"},
        {"guilty submarine a city", [](std::string& b) { poke32(b, 102, 901); }, "guilty submarine 901"},
        {"guilty submarine past the pieces", [](std::string& b) { poke32(b, 102, 1000); },
         "guilty submarine 1000"},
        {"a spotted structure a square", [](std::string& b) { poke32(b, kSpottedCount + 2, 2); },
         "spotted structure 2"},
        {"a spotted structure a city", [](std::string& b) { poke32(b, kSpottedCount + 6, 902); },
         "spotted structure 902"},
        {"a spotted structure of nothing", [](std::string& b) { poke32(b, kSpottedCount + 2, 0); },
         "spotted structure 0"},
        {"a spotted structure past the pieces", [](std::string& b) { poke32(b, kSpottedCount + 6, 906); },
         "spotted structure 906"},
        {"next plane type a tank", [](std::string& b) { poke8(b, 101, 3); }, "next plane type 3"},
        {"cargo lists a dead piece", [](std::string& b) { b.replace(kCargo, 6, "A00905"); },
         "piece 903: cargo rider 905 is dead"},
        {"cargo lists a piece on another square", [](std::string& b) { poke32(b, pieceAt(904) + 2, 97); },
         "piece 903: cargo rider 904 is on another square"},
        {"cargo lists the container itself", [](std::string& b) { b.replace(kCargo, 6, "A00903"); },
         "piece 903: cargo rider 903 is the container itself"},
        {"cargo lists one piece twice",
         [](std::string& b) {
             // poke8 is 1-based, so this sets the length byte just before index kCargo. A length
             // of 11 matches the 11-character text that replaces the 6-character "A00904", so
             // piece 903 lists 904 twice.
             poke8(b, kCargo, 11);
             b.replace(kCargo, 6, "A0090400904");
         },
         "piece 903: cargo rider 904 is also listed by piece 903"},
        {"a carried piece no container lists",
         [](std::string& b) {
             // A length of 1 with the text "A" removes 904 from piece 903's list, leaving 904
             // carried with no container listing it.
             poke8(b, kCargo, 1);
             b.replace(kCargo, 6, "A");
         },
         "piece 904: marked carried, but no container lists it"},
    };
    // The decoded game is discarded; only whether decoding throws, and what it says, matters.
    expectEachRefused(good, rows, [](std::string_view bytes) { decodeSavedGame(bytes); });
}

// Every cut of the file is refused, whichever field it falls in.
TEST(HostileSavedGames, EveryTruncationIsRefused)
{
    const std::string good = goodFile();
    // Every length below 400 is tried, which covers each header byte one by one. After that the
    // length steps by 97 through the squares, pieces and strings. The full length is never tried.
    for (size_t length = 0; length < good.size(); length += (length < 400 ? 1 : 97)) {
        SCOPED_TRACE(length);
        EXPECT_THROW(decodeSavedGame(std::string_view(good).substr(0, length)), BadFile);
    }
}

// Seeded random damage: a few bytes changed, cut or added anywhere. Each
// file is refused with BadFile or read whole; a file that is read names
// only squares and pieces of its own world.
TEST(HostileSavedGames, RandomDamageIsRefusedOrReadSafely)
{
    const std::string good = goodFile();
    // The fixed seed makes every round repeat exactly, so a failure can be reproduced.
    std::mt19937 rng(12345);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        // Each round makes between 1 and 6 changes.
        const int changes = 1 + int(rng() % 6);
        for (int c = 0; c < changes; ++c) {
            const size_t at = rng() % bytes.size();
            // The four kinds of change are: overwrite a byte, flip one bit, erase 1 to 8 bytes, or
            // insert 1 to 8 copies of a random byte.
            switch (rng() % 4) {
            case 0: bytes[at] = char(rng()); break;
            case 1: bytes[at] = char(bytes[at] ^ (1 << (rng() % 8))); break;
            // std::string::erase clamps the count to what remains, so an erase near the end just
            // shortens the file.
            case 2: bytes.erase(at, 1 + rng() % 8); break;
            default: bytes.insert(at, std::string(1 + rng() % 8, char(rng()))); break;
            }
            // Keeping the string non-empty means the next rng() % bytes.size() never divides by
            // zero.
            if (bytes.empty())
                bytes = "x";
        }
        try {
            const SavedGame g = decodeSavedGame(bytes);
            const FileWorld& w = g.world;
            // An accepted file must hold one slot for each index from 0 to bound(). That makes the
            // pieces[i] lookups below stay in range.
            ASSERT_EQ(w.pieces.size(), size_t(w.bound()) + 1);
            // Every city and unit must sit on a square no greater than squares(), the map's own
            // square count.
            for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i)
                ASSERT_LE(w.pieces[size_t(i)].Loc, w.squares());
        } catch (const BadFile&) {
            ++refused;
        }
    }
    // More than 2500 of the 3000 rounds must be refused. A decoder that never crashes but accepts
    // most damage still fails.
    EXPECT_GT(refused, 2500);
}

// A map as the map maker writes it: the sample world with both views dark.
std::string goodMap()
{
    SavedGame g = sampleSavedGame(1);
    // Writes the map header by hand. The columns and rows (30 x 30) land at positions 8 and 10,
    // and the highest piece index 905 at 12. The capitals land at 25 (901) and 29 (902). fixedText
    // must end the header at byte 48 so that squares begin at position 49.
    ByteWriter out;
    out.byte(5);
    out.byte(2);
    out.byte(3);
    out.int16(200);
    out.int16(200);
    out.int16(30);
    out.int16(30);
    out.int32(905);
    out.byte(2);
    out.int32(5000);
    out.int32(6000);
    out.int32(901);
    out.int32(902);
    out.byte(2);
    out.fixedText("Mapper");
    // The 900 square records take 10 bytes each, from 49 to 9048.
    for (int32_t i = 1; i <= 900; ++i) {
        PieceInfo s = g.world.pieces[size_t(i)];
        s.Mis = s.Ord = 7;
        writeSquareRecord(out, s);
    }
    // Five 39-byte piece records follow, starting at 49 + 9000.
    for (int32_t i = 901; i <= 905; ++i)
        writePieceRecord(out, g.world.pieces[size_t(i)]);
    // Only pieces 903 to 905 get cargo strings; the cities 901 and 902 have none. The two city
    // names close the file.
    for (int32_t i = 903; i <= 905; ++i)
        out.countedText(g.world.pieces[size_t(i)].Cry);
    out.countedText("Greenhaven");
    out.countedText("Redmoor");
    return out.bytes();
}

// The sample map after the map maker's re-pack: piece 905, past the last
// live unit, is an empty record with an empty cargo string.
std::string repackedMap()
{
    std::string b = goodMap();
    // Piece 905 starts at 1-based position 49 + 9000 + 156 = 9205.
    const size_t emptied = 49 + 9000 + 4 * 39; // piece 905, 1-based
    for (size_t k = 0; k < 39; ++k)
        poke8(b, emptied + k, 0);
    // The cargo strings begin at 9244. Skipping 7 bytes for the counted "A00904" and 2 for the
    // counted "B" lands on piece 905's length byte, at 9253.
    const size_t cargo = 49 + 9000 + 5 * 39 + 7 + 2; // after "A00904" and "B"
    poke8(b, cargo, 0);
    // erase takes a 0-based index, so it removes the single character that followed the length
    // byte now set to zero.
    b.erase(cargo, 1);
    return b;
}

TEST(HostileMaps, EachIsRefusedWithWhatIsWrong)
{
    const std::string good = goodMap();
    ASSERT_NO_THROW(decodeMapFile(good));
    // Piece 901's record starts at 1-based position 9049, so piece 902 starts at 9088.
    constexpr size_t kMapPieces = 49 + 9000;
    auto cut = [](size_t length) { return [length](std::string& b) { b.resize(length); }; };
    const Row rows[] = {
        {"empty file", cut(0), "shorter than the 48-byte header"},
        {"29 bytes", cut(29), "shorter than the 48-byte header"},
        {"310 bytes", cut(310), "its header needs at least"},
        {"cut inside the pieces", cut(kMapPieces + 50), "its header needs at least"},
        {"cut inside the city names", [](std::string& b) { b.resize(b.size() - 2); }, "the file ends inside"},
        {"trailing junk", [](std::string& b) { b += 'x'; }, "1 bytes of junk"},
        {"map 300 x 290", [](std::string& b) { poke16(b, 8, 300), poke16(b, 10, 290); }, "map size 300 x 290"},
        {"pieces over the bound", [](std::string& b) { poke32(b, 12, 1221); }, "highest piece index 1221"},
        {"Red's capital past the cities", [](std::string& b) { poke32(b, 29, 904); }, "Red's capital 904"},
        {"square terrain 3", [](std::string& b) { poke8(b, 49, 3); }, "square 1: terrain 3"},
        {"piece category 6", [](std::string& b) { poke8(b, kMapPieces + 39, 6); }, "piece 902: category 6"},
        {"square top piece 0", [](std::string& b) { poke32(b, 49 + 10 * 7 + 6, 0); }, "square 8: top piece 0"},
        {"cargo lists a piece on another square", [](std::string& b) { poke32(b, kMapPieces + 3 * 39 + 2, 97); },
         "piece 903: cargo rider 904 is on another square"},
    };
    // The same rows mechanism runs with the map decoder in place of the saved-game decoder.
    expectEachRefused(good, rows, [](std::string_view bytes) { decodeMapFile(bytes); });
    // Every length below 100 is tried, then every 89th one.
    for (size_t length = 0; length < good.size(); length += (length < 100 ? 1 : 89))
        EXPECT_THROW(decodeMapFile(std::string_view(good).substr(0, length)), BadFile) << length;
}

// The map maker's re-pack leaves the slots past the last live unit as empty
// records, all zeros with an empty cargo string: its own maps read back.
TEST(HostileMaps, ARepackedMapsEmptiedSlotIsAccepted)
{
    const std::string map = repackedMap();
    const MapFile read = decodeMapFile(map);
    // The emptied slot reads back as dead, with no cargo and an OcI of 0.
    const PieceInfo& emptied = read.world.pieces[905];
    EXPECT_FALSE(emptied.Alv);
    EXPECT_EQ(emptied.Cry, "");
    EXPECT_EQ(emptied.OcI, 0);
    // A live unit without a cargo string is still damage.
    std::string damaged = map;
    // This is the 1-based position of piece 904's length byte. Zeroing it and erasing the "B"
    // after it leaves a live unit with an empty cargo string.
    const size_t riderCargo = 49 + 9000 + 5 * 39 + 7; // piece 904's counted "B"
    poke8(damaged, riderCargo, 0);
    damaged.erase(riderCargo, 1);
    EXPECT_THROW(decodeMapFile(damaged), BadFile);
}

} // namespace

// Shared with the map start tests.
std::string sampleMapFile() { return goodMap(); }
