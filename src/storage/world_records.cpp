/*
 * Reads, writes and checks the world part that saved games and maps share. Reading fills a
 * FileWorld in order: readSquares sizes the piece array and fills squares 1 to S, readPieceRecords
 * fills S+1 to T, then come the cargo strings, patrol strings and city names. checkWorldIndexes
 * then checks every looked-up index and code, and the cargo lists, throwing BadFile that names the
 * entry. The small check functions test header fields against the same world, and the writers emit
 * records in the same field order the readers take.
 */
#include "storage/world_records.h"

#include <string>
#include <vector>

namespace {

// Inclusive bounds as text, such as "30 to 300".
std::string range(int64_t low, int64_t high) { return std::to_string(low) + " to " + std::to_string(high); }

[[noreturn]] void badEntry(const char* kind, int32_t index, const std::string& what)
{
    // The message names the entry, as in "piece 905: cargo rider 3 is outside 921 to 950".
    throw BadFile(std::string(kind) + " " + std::to_string(index) + ": " + what);
}

// Both ends are inclusive. Widening to int64_t lets byte, int16 and int32 fields be compared
// against the same bounds.
void checkCode(const char* kind, int32_t index, const char* field, int64_t value, int64_t low, int64_t high)
{
    if (value < low || value > high)
        badEntry(kind, index, std::string(field) + " " + std::to_string(value) + " is outside " + range(low, high));
}

// The riders a cargo string lists, in order.
std::vector<int32_t> ridersOf(const std::string& cargo)
{
    std::vector<int32_t> riders;
    // The leading letter is skipped, then each five-character group is one rider: "B0092500931"
    // gives 925 and 931. std::stoi would throw on non-digits, so this is used only after
    // checkCargo has passed each string.
    for (size_t at = 1; at + 5 <= cargo.size(); at += 5)
        riders.push_back(std::stoi(cargo.substr(at, 5)));
    return riders;
}

// "A" (not carried) or "B" (carried), then a five-digit index per rider; the
// riders are units of this world. A dead slot the map maker's re-pack emptied
// has no cargo string at all.
void checkCargo(const FileWorld& w, int32_t index, const PieceInfo& p)
{
    const std::string& cargo = p.Cry;
    // A dead slot with no string passes, but a live piece with an empty string fails below.
    if (cargo.empty() && !p.Alv)
        return;
    // The length must be 1 + 5n: "A" alone is 1, and one rider makes 6.
    if (cargo.empty() || (cargo[0] != 'A' && cargo[0] != 'B') || (cargo.size() - 1) % 5 != 0)
        badEntry("piece", index, "cargo string \"" + cargo.substr(0, 40) + "\" is malformed");
    for (size_t at = 1; at < cargo.size(); at += 5) {
        int32_t rider = 0;
        // Digits are parsed by hand, so a non-digit is reported as BadFile naming the piece.
        for (size_t k = at; k < at + 5; ++k) {
            if (cargo[k] < '0' || cargo[k] > '9')
                badEntry("piece", index, "cargo string \"" + cargo.substr(0, 40) + "\" is malformed");
            rider = rider * 10 + (cargo[k] - '0');
        }
        // Riders must be units (first unit to T), so squares and cities can never be cargo.
        checkCode("piece", index, "cargo rider", rider, w.firstUnit(), w.totNumOfPieces);
    }
}

// What rides in a live container is a live piece on its square, listed by
// that one container once; a piece marked carried is listed by a container.
void checkCargoLists(const FileWorld& w)
{
    // For each piece this holds the container that listed it, or 0 if none; 0 is never a unit
    // index. Riders were already checked to be at most T.
    std::vector<int32_t> listedBy(w.pieces.size(), 0);
    for (int32_t i = w.firstUnit(); i <= w.totNumOfPieces; ++i) {
        const PieceInfo& c = w.pieces[static_cast<size_t>(i)];
        if (!c.Alv)
            continue;
        for (int32_t rider : ridersOf(c.Cry)) {
            const PieceInfo& r = w.pieces[static_cast<size_t>(rider)];
            const std::string named = "cargo rider " + std::to_string(rider);
            // The rider must not be the container itself, must be alive, and must share its
            // square. It also must not be listed twice, and the error names the first container
            // that listed it.
            if (rider == i)
                badEntry("piece", i, named + " is the container itself");
            if (!r.Alv)
                badEntry("piece", i, named + " is dead");
            if (r.Loc != c.Loc)
                badEntry("piece", i, named + " is on another square");
            if (listedBy[static_cast<size_t>(rider)] != 0)
                badEntry("piece", i, named + " is also listed by piece " +
                                         std::to_string(listedBy[static_cast<size_t>(rider)]));
            listedBy[static_cast<size_t>(rider)] = i;
        }
    }
    // Second pass, run once every container has been recorded: a live piece whose string starts
    // with "B" must have been listed by some container.
    for (int32_t i = w.firstUnit(); i <= w.totNumOfPieces; ++i) {
        const PieceInfo& p = w.pieces[static_cast<size_t>(i)];
        if (p.Alv && p.Cry.starts_with("B") && listedBy[static_cast<size_t>(i)] == 0)
            badEntry("piece", i, "marked carried, but no container lists it");
    }
}

} // namespace

void checkWorldSize(const FileWorld& w)
{
    // Both sides must be equal and from 30 to 300.
    if (w.columns < kSmallestMap || w.columns > kLargestMap || w.rows != w.columns)
        throw BadFile("the map size " + std::to_string(w.columns) + " x " + std::to_string(w.rows) +
                      " is not a square of " + range(kSmallestMap, kLargestMap));
    // T may sit at firstUnit() - 1, meaning squares and cities but no units. On a 30 x 30 map with
    // 20 cities, T must be from 920 to the bound.
    if (w.totNumOfPieces < w.firstUnit() - 1 || w.totNumOfPieces > w.bound())
        throw BadFile("the highest piece index " + std::to_string(w.totNumOfPieces) + " is outside " +
                      range(w.firstUnit() - 1, w.bound()) + " for " + std::to_string(w.cities) +
                      " cities on this map");
}

size_t worldRecordBytes(const FileWorld& w)
{
    // Cities are counted among the 39-byte records. With 900 squares and T = 950, this is 9000 +
    // 50 * 39 = 10950 bytes.
    return static_cast<size_t>(w.squares()) * kSquareRecordBytes +
           static_cast<size_t>(w.totNumOfPieces - w.squares()) * kPieceRecordBytes;
}

void writeSquareRecord(ByteWriter& out, const PieceInfo& s, uint8_t mis, uint8_t ord)
{
    // This order (Typ, Mis, Ord, Val, OcT, OcI) is the order readSquares reads. The two views are
    // passed in separately so a map can be written dark.
    out.byte(s.Typ);
    out.byte(mis);
    out.byte(ord);
    out.int16(s.Val);
    out.byte(s.OcT);
    out.int32(s.OcI);
}

void writePieceRecord(ByteWriter& out, const PieceInfo& p)
{
    // Fields are written in the order readPieceRecords reads them. Cry and PatStr are not part of
    // the record; they are read separately, as cargo and patrol strings.
    out.byte(p.Cat);
    out.byte(p.Typ);
    out.int32(p.Loc);
    out.byte(p.Own);
    out.int16(p.Str);
    out.int16(p.Spd);
    out.int16(p.Fue);
    out.int16(p.Val);
    out.byte(p.Ord);
    out.byte(p.Mis);
    out.int32(p.Des);
    out.int32(p.Pat);
    out.int32(p.Hnt);
    out.flag(p.Alv);
    out.int16(p.Age);
    out.int16(p.Bat);
    out.int32(p.OcI);
    out.byte(p.OcT);
}

void readSquares(ByteReader& in, FileWorld& w, const std::string& rowText, const ReadProgress& progress)
{
    // The whole square block is checked against the bytes left before anything is allocated, so a
    // short file fails with a size message up front.
    if (static_cast<size_t>(w.squares()) * kSquareRecordBytes > in.remaining())
        throw BadFile("the file ends inside the square records (" + std::to_string(w.squares()) +
                      " squares need " + std::to_string(size_t(w.squares()) * kSquareRecordBytes) +
                      " bytes from byte " + std::to_string(in.position()) + ", file length " +
                      std::to_string(in.size()) + ")");
    // Every entry from 0 to bound() starts default, so slots past T stay empty records.
    w.pieces.assign(static_cast<size_t>(w.bound()) + 1, PieceInfo{});
    for (int32_t i = 1; i <= w.squares(); ++i) {
        PieceInfo& s = w.pieces[static_cast<size_t>(i)];
        s.Typ = in.byte("a square record");
        s.Mis = in.byte("a square record");
        s.Ord = in.byte("a square record");
        s.Val = in.int16("a square record");
        s.OcT = in.byte("a square record");
        s.OcI = in.int32("a square record");
        // These fields are not stored for squares: each square becomes a live, neutral Square at
        // its own location, carrying "A".
        s.Cat = Cat::Square;
        s.Loc = i;
        s.Own = Own::Neutral;
        s.Str = 1;
        s.Fue = 1;
        s.Alv = true;
        s.Cry = "A";
        // Progress is reported after each full row: on a 30 x 30 map, i = 30 reports "1/30".
        if (progress && i % w.columns == 0)
            progress(rowText + std::to_string(i / w.columns) + "/" + std::to_string(w.rows));
    }
}

void readPieceRecords(ByteReader& in, FileWorld& w, const std::string& unitText, const ReadProgress& progress)
{
    // Cities and units are both read here, with progress given before each record.
    for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i) {
        if (progress)
            progress(unitText + std::to_string(i) + "/" + std::to_string(w.totNumOfPieces));
        PieceInfo& p = w.pieces[static_cast<size_t>(i)];
        p.Cat = in.byte("a piece record");
        p.Typ = in.byte("a piece record");
        p.Loc = in.int32("a piece record");
        p.Own = in.byte("a piece record");
        p.Str = in.int16("a piece record");
        p.Spd = in.int16("a piece record");
        p.Fue = in.int16("a piece record");
        p.Val = in.int16("a piece record");
        p.Ord = in.byte("a piece record");
        p.Mis = in.byte("a piece record");
        p.Des = in.int32("a piece record");
        p.Pat = in.int32("a piece record");
        p.Hnt = in.int32("a piece record");
        p.Alv = in.flag("the alive flag of a piece record");
        p.Age = in.int16("a piece record");
        p.Bat = in.int16("a piece record");
        p.OcI = in.int32("a piece record");
        p.OcT = in.byte("a piece record");
        // Nothing rides in a city once the game is read back.
        p.Cry = "A";
    }
}

void readCargoStrings(ByteReader& in, FileWorld& w)
{
    // Only units get a cargo string, and cities keep the "A" set by readPieceRecords, so that
    // reader must run first.
    for (int32_t i = w.firstUnit(); i <= w.totNumOfPieces; ++i)
        w.pieces[static_cast<size_t>(i)].Cry = in.countedText("the cargo strings");
}

void readPatrolStrings(ByteReader& in, FileWorld& w)
{
    // Patrol strings cover cities as well as units.
    for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i)
        w.pieces[static_cast<size_t>(i)].PatStr = in.countedText("the patrol strings");
}

void readCityNames(ByteReader& in, FileWorld& w)
{
    // The list has K + 1 entries, with entry 0 left empty.
    w.cityNames.assign(size_t{w.cities} + 1, std::string());
    for (size_t k = 1; k <= w.cities; ++k)
        w.cityNames[k] = in.countedLetters("the city names");
}

void checkWorldIndexes(const FileWorld& w)
{
    const int32_t squares = w.squares();
    const int32_t last = w.totNumOfPieces;
    for (int32_t i = 1; i <= squares; ++i) {
        const PieceInfo& s = w.pieces[static_cast<size_t>(i)];
        // Both views of each square must be one of the two values.
        checkCode("square", i, "terrain", s.Typ, Typ::Clear, Typ::Border);
        for (const uint8_t view : {s.Mis, s.Ord})
            if (view != View::Explored && view != View::Unexplored)
                badEntry("square", i, "view " + std::to_string(view) + " is neither 1 (explored) nor 7 (unexplored)");
        checkCode("square", i, "occupant code", s.OcT, OcT::Empty, OcT::City);
        // 1 is "nobody on top"; any other top piece is a city or a unit.
        if (s.OcI != NoOccupant && (s.OcI < w.firstCity() || s.OcI > last))
            badEntry("square", i,
                     "top piece " + std::to_string(s.OcI) + " is outside " + range(w.firstCity(), last));
    }
    // The squares are checked first, then the pieces.
    checkPieceIndexes(w);
}

void checkPieceIndexes(const FileWorld& w)
{
    const int32_t squares = w.squares();
    const int32_t last = w.totNumOfPieces;
    for (int32_t i = w.firstCity(); i <= last; ++i) {
        const PieceInfo& p = w.pieces[static_cast<size_t>(i)];
        checkCode("piece", i, "category", p.Cat, Cat::Dead, Cat::Sea);
        checkCode("piece", i, "type", p.Typ, 0, Typ::NeutralCity);
        checkCode("piece", i, "owner", p.Own, 0, Own::Neutral);
        // A live piece must stand on a square from 1 to S, while a dead one may also hold 0.
        checkCode("piece", i, "square", p.Loc, p.Alv ? 1 : 0, squares);
        checkCode("piece", i, "orders", p.Ord, 0, Ord::Bombed);
        checkCode("piece", i, "mission", p.Mis, 0, Mis::RemoveDarkness);
        checkCode("piece", i, "destination", p.Des, 0, squares);
        checkCode("piece", i, "hunt target", p.Hnt, 0, last);
        checkCode("piece", i, "occupant code", p.OcT, 0, OcT::City);
        checkCode("piece", i, "top piece", p.OcI, 0, last);
        // Cargo is checked only for units; cities were given "A" when read.
        if (i >= w.firstUnit())
            checkCargo(w, i, p);
    }
    // This runs after every unit's string has passed checkCargo, since ridersOf and the listedBy
    // indexing rely on that.
    checkCargoLists(w);
}

void checkIndexField(const FileWorld& w, int32_t value, const char* what)
{
    // The upper limit is the array bound, not T, so an index past the highest in use is accepted
    // here.
    if (value < 0 || value > w.bound())
        throw BadFile(std::string(what) + " " + std::to_string(value) + " is outside " + range(0, w.bound()));
}

void checkUnitIndex(const FileWorld& w, int32_t value, const char* what)
{
    if (value < w.firstUnit() || value > w.totNumOfPieces)
        throw BadFile(std::string(what) + " " + std::to_string(value) + " is not a unit's index " +
                      range(w.firstUnit(), w.totNumOfPieces));
}

void checkUnitField(const FileWorld& w, int32_t value, const char* what)
{
    if (value != 0)
        checkUnitIndex(w, value, what);
}

void checkCapital(const FileWorld& w, int32_t capital, const char* what)
{
    // Cities occupy firstCity() to firstUnit() - 1. With S = 900 and 20 cities that is 901 to 920;
    // with no cities, no capital passes.
    if (capital < w.firstCity() || capital >= w.firstUnit())
        throw BadFile(std::string(what) + " " + std::to_string(capital) + " is not one of the cities " +
                      range(w.firstCity(), w.firstUnit() - 1));
}

void checkNoTrailingBytes(const ByteReader& in)
{
    // Any byte left after the last field rejects the file.
    if (in.remaining() > 0)
        throw BadFile(std::to_string(in.remaining()) + " bytes of junk follow the last field (byte " +
                      std::to_string(in.position()) + " of " + std::to_string(in.size()) + ")");
}
