/*
 * Turns a SavedGame and the game's piece array into the bytes of a .tvg file, and reads such bytes
 * back into a SavedGame, checking as it goes. encodeSavedGame writes each section in a fixed
 * order, and decodeSavedGame reads them in that same order. Game type 1 (against the computer)
 * adds the computer's memory and the shown pieces; the other types add the opponent's statistics
 * and the two secret codes. Decoding checks the header first, then the least length the rest of
 * the file needs, then each section, and finally refuses trailing bytes and checks the world's
 * indexes together.
 */
#include "storage/saved_game_file.h"

namespace {

// A file shorter than this is refused before any header field is read.
constexpr size_t kHeaderBytes = 94;
// One statistics block: three 2-byte counts for each of 26 unit types, 26 × 3 × 2 = 156 bytes.
constexpr size_t kStatsBytes = 26 * 3 * 2;

// Entry 0 is never written; each type from 1 on gives Purchased, Lost and Killed in that order,
// the order readStats expects.
void writeStats(ByteWriter& out, const std::array<UnitStats, kStatTypes>& stats)
{
    for (size_t type = 1; type < kStatTypes; ++type) {
        out.int16(stats[type].Purchased);
        out.int16(stats[type].Lost);
        out.int16(stats[type].Killed);
    }
}

// Reads the order writeStats writes and leaves entry 0 as it was.
void readStats(ByteReader& in, std::array<UnitStats, kStatTypes>& stats)
{
    for (size_t type = 1; type < kStatTypes; ++type) {
        stats[type].Purchased = in.int16("the statistics");
        stats[type].Lost = in.int16("the statistics");
        stats[type].Killed = in.int16("the statistics");
    }
}

// A count read from the file, checked before anything is sized by it.
size_t checkedCount(int64_t count, int64_t most, size_t bytesEach, const ByteReader& in, const char* what)
{
    // The range check comes before the length check, so a negative count is never converted to
    // size_t.
    if (count < 0 || count > most)
        throw BadFile(std::string("the count of ") + what + " " + std::to_string(count) + " is outside 0 to " +
                      std::to_string(most));
    // Ensures the file holds every entry before the caller resizes a vector by the count; for
    // example, 100 entries of 4 bytes need 400 bytes left.
    if (static_cast<size_t>(count) * bytesEach > in.remaining())
        throw BadFile(std::string("the file ends inside ") + what + " (" + std::to_string(count) +
                      " entries from byte " + std::to_string(in.position()) + ", file length " +
                      std::to_string(in.size()) + ")");
    return static_cast<size_t>(count);
}

} // namespace

std::string encodeSavedGame(const SavedGame& g, const std::vector<PieceInfo>& pieces,
                            const std::vector<std::string>& cityNames, const ReadProgress& progress)
{
    const FileWorld& w = g.world;
    ByteWriter out;
    // An estimate of the file's size: the header, two statistics blocks, 64 bytes to spare, the
    // square and piece records, and 8 bytes for each piece that is not a square.
    out.reserve(kHeaderBytes + 2 * kStatsBytes + 64 + worldRecordBytes(w) +
                static_cast<size_t>(w.totNumOfPieces - w.squares()) * 8);
    out.byte(g.gameType);
    out.byte(g.landDensity);
    out.byte(g.cityDensity);
    out.int16(g.version);
    out.int16(g.secondVersion);
    out.int32(g.gameId);
    out.int32(g.slaveGameId);
    out.byte(g.whosTurn);
    out.int16(w.columns);
    out.int16(w.rows);
    out.int32(w.totNumOfPieces);
    out.byte(w.cities);
    out.int16(g.dayNumber);
    out.int32(g.player1Bank);
    out.int32(g.player2Bank);
    out.byte(g.skillLevel);
    out.int16(g.player1Income);
    out.int16(g.player2Income);
    out.int32(g.nextPieceIndex);
    out.int32(g.lastUsedIndex);
    out.fixedText(g.player1Name);
    out.fixedText(g.player2Name);
    out.flag(g.allTerrainVisible);
    out.flag(g.economicBalancing);
    out.flag(g.gameOver);
    out.flag(g.movieRecording);
    out.int32(g.greenCapital);
    out.int32(g.redCapital);
    out.int16(g.invasionCraftAllowance);
    out.int16(g.opponentInvasionCraftAllowance);

    // Only a game against the computer carries the computer's memory; decodeSavedGame reads it
    // under the same test.
    if (g.againstComputer()) {
        const ComputerMemory& c = g.computer;
        out.byte(c.posture);
        out.int32(c.buildingTransport);
        out.flag(c.wolfPackBuying);
        out.byte(c.nextPlaneType);
        out.int32(c.guiltyNukeSub);
        // The count is stored in 16 bits, and checkedNarrow refuses a size too large for that.
        out.int16(checkedNarrow<int16_t>(c.spottedStructures.size()));
        for (int32_t structure : c.spottedStructures)
            out.int32(structure);
        out.int16(c.transportsBought);
    }

    out.int32(g.player1Hits);
    out.int32(g.player2Hits);
    writeStats(out, g.myStats);
    // A game against the computer saves one statistics block; other types save two.
    if (!g.againstComputer())
        writeStats(out, g.opponentStats);

    // Squares occupy indexes 1 to squares(), and progress is reported at each row's end; with 40
    // columns, square 80 reports row 2.
    for (int32_t i = 1; i <= w.squares(); ++i) {
        writeSquareRecord(out, pieces.at(static_cast<size_t>(i)));
        if (progress && i % w.columns == 0)
            progress("Saving Game In Progress... " + std::to_string(i / w.columns) + "/" + std::to_string(w.rows));
    }
    // The secret codes are stored only for games not against the computer.
    if (!g.againstComputer()) {
        out.int32(g.masterSecretCode);
        out.int32(g.slaveSecretCode);
    }
    out.int32(g.checkSumStrength);
    // Piece records start at firstCity, the first index after the squares.
    for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i)
        writePieceRecord(out, pieces.at(static_cast<size_t>(i)));
    if (g.againstComputer()) {
        out.int16(checkedNarrow<int16_t>(g.shownPieces.size()));
        for (int32_t shown : g.shownPieces)
            out.int32(shown);
    }
    // Cargo strings start at firstUnit and patrol strings at firstCity, so the two lists can
    // differ in length.
    for (int32_t i = w.firstUnit(); i <= w.totNumOfPieces; ++i)
        out.countedText(pieces.at(static_cast<size_t>(i)).Cry);
    for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i)
        out.countedText(pieces.at(static_cast<size_t>(i)).PatStr);
    // City names run from 1 to cities, so entry 0 of cityNames is not written.
    for (size_t k = 1; k <= w.cities; ++k)
        out.countedLetters(cityNames.at(k));
    return std::move(out.bytes());
}

// Skips the three one-byte header fields; the reader's own length checks throw when the version
// word is cut off.
int16_t savedGameVersion(std::string_view bytes)
{
    ByteReader in(bytes);
    in.byte("the header");
    in.byte("the header");
    in.byte("the header");
    return in.int16("the version");
}

SavedGame decodeSavedGame(std::string_view bytes, const ReadProgress& progress)
{
    SavedGame g;
    FileWorld& w = g.world;
    ByteReader in(bytes);
    // The length check comes first, so the fixed header fields can be read without a short file
    // being the first error reported.
    if (bytes.size() < kHeaderBytes)
        throw BadFile("the file is " + std::to_string(bytes.size()) + " bytes long, shorter than the " +
                      std::to_string(kHeaderBytes) + "-byte header");
    g.gameType = in.byte("the header");
    // Only game types 1, 3 and 4 are accepted.
    if (g.gameType != 1 && g.gameType != 3 && g.gameType != 4)
        throw BadFile("game type " + std::to_string(g.gameType) + " is not a saved game's (1, 3 or 4)");
    g.landDensity = in.byte("the header");
    g.cityDensity = in.byte("the header");
    g.version = in.int16("the header");
    g.secondVersion = in.int16("the header");
    g.gameId = in.int32("the header");
    g.slaveGameId = in.int32("the header");
    g.whosTurn = in.byte("the header");
    w.columns = in.int16("the header");
    w.rows = in.int16("the header");
    w.totNumOfPieces = in.int32("the header");
    w.cities = in.byte("the header");
    // The world's sizes are checked before anything else is measured or indexed by them.
    checkWorldSize(w);
    g.dayNumber = in.int16("the header");
    g.player1Bank = in.int32("the header");
    g.player2Bank = in.int32("the header");
    g.skillLevel = in.byte("the header");
    g.player1Income = in.int16("the header");
    g.player2Income = in.int16("the header");
    g.nextPieceIndex = in.int32("the header");
    g.lastUsedIndex = in.int32("the header");
    g.player1Name = in.fixedText("the header");
    g.player2Name = in.fixedText("the header");
    g.allTerrainVisible = in.flag("the World Visible flag");
    g.economicBalancing = in.flag("the balancing flag");
    g.gameOver = in.flag("the game-over flag");
    // Read as a byte, so any nonzero value counts as recording instead of being refused the way
    // in.flag might refuse it.
    g.movieRecording = in.byte("the header") != 0;
    g.greenCapital = in.int32("the header");
    g.redCapital = in.int32("the header");
    g.invasionCraftAllowance = in.int16("the header");
    g.opponentInvasionCraftAllowance = in.int16("the header");
    // These checks run only after the whole header has been read.
    if (g.whosTurn < 1 || g.whosTurn > 3)
        throw BadFile("whose turn " + std::to_string(g.whosTurn) + " is outside 1 to 3");
    checkCapital(w, g.greenCapital, "Green's capital");
    checkCapital(w, g.redCapital, "Red's capital");
    checkIndexField(w, g.nextPieceIndex, "the next piece index");
    checkIndexField(w, g.lastUsedIndex, "the last used index");

    // The most entries a list of piece indexes can hold: every slot after the squares.
    const int32_t pieceSlots = w.bound() - w.squares();
    if (g.againstComputer()) {
        ComputerMemory& c = g.computer;
        c.posture = in.byte("the computer's memory");
        c.buildingTransport = in.int32("the computer's memory");
        c.wolfPackBuying = in.flag("the computer's wolf-pack flag");
        c.nextPlaneType = in.byte("the computer's memory");
        c.guiltyNukeSub = in.int32("the computer's memory");
        // What the computer remembers names units of this world, and the
        // plane it buys next is a plane.
        checkUnitField(w, c.buildingTransport, "the computer's building transport");
        checkUnitField(w, c.guiltyNukeSub, "the computer's guilty submarine");
        if (c.nextPlaneType != Typ::Fighter && c.nextPlaneType != Typ::Bomber)
            throw BadFile("the computer's next plane type " + std::to_string(c.nextPlaneType) +
                          " is neither 7 (Fighter) nor 8 (Bomber)");
        // The count is validated before resize, so a corrupt count cannot ask for a huge vector.
        const size_t n = checkedCount(in.int16("the computer's memory"), pieceSlots, 4, in, "spotted structures");
        c.spottedStructures.resize(n);
        for (int32_t& structure : c.spottedStructures) {
            structure = in.int32("the spotted structures");
            checkUnitIndex(w, structure, "a spotted structure");
        }
        c.transportsBought = in.int16("the computer's memory");
    }

    // Each counted string takes at least one byte, even when empty, so the strings add at least
    // one byte each.
    const size_t strings = static_cast<size_t>(w.totNumOfPieces - w.firstUnit() + 1) +
                           static_cast<size_t>(w.totNumOfPieces - w.firstCity() + 1) + w.cities;
    // The least the file needs after this point: 8 bytes of hits, one or two statistics blocks,
    // the world records, then 2 bytes (shown-pieces count) or 8 bytes (secret codes), then the
    // 4-byte integrity value and the strings.
    const size_t least = 8 + kStatsBytes * (g.againstComputer() ? 1 : 2) + worldRecordBytes(w) +
                         (g.againstComputer() ? 2 : 8) + 4 + strings;
    // A file too short for this is refused before the slow reading of squares and pieces begins.
    if (in.remaining() < least)
        throw BadFile("the file is " + std::to_string(bytes.size()) + " bytes long; its header needs at least " +
                      std::to_string(in.position() - 1 + least));

    g.player1Hits = in.int32("the hits");
    g.player2Hits = in.int32("the hits");
    readStats(in, g.myStats);
    if (!g.againstComputer())
        readStats(in, g.opponentStats);
    readSquares(in, w, "Reading Saved Game File: Reading Terrain Row ", progress);
    if (!g.againstComputer()) {
        g.masterSecretCode = in.int32("the secret codes");
        g.slaveSecretCode = in.int32("the secret codes");
    }
    g.checkSumStrength = in.int32("the integrity value");
    readPieceRecords(in, w, "Reading Saved Game File: Reading Units ", progress);
    if (g.againstComputer()) {
        const size_t m = checkedCount(in.int16("the shown pieces"), pieceSlots, 4, in, "shown pieces");
        g.shownPieces.resize(m);
        for (int32_t& shown : g.shownPieces) {
            shown = in.int32("the shown pieces");
            // A shown piece must be a city or a unit, never a square.
            if (shown < w.firstCity() || shown > w.totNumOfPieces)
                throw BadFile("shown piece " + std::to_string(shown) + " is outside " +
                              std::to_string(w.firstCity()) + " to " + std::to_string(w.totNumOfPieces));
        }
    }
    readCargoStrings(in, w);
    readPatrolStrings(in, w);
    readCityNames(in, w);
    // A file with bytes left after the city names is refused.
    checkNoTrailingBytes(in);
    // Indexes are checked against the whole world only once every record has been read.
    checkWorldIndexes(w);
    return g;
}
