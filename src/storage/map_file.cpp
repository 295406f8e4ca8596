/*
 * Reads a map file's bytes into a MapFile, checking each part before moving on to the next, and
 * separately checks that a decoded map is one a game can start on. decodeMapFile works in a fixed
 * order. First it checks the length, then reads the header, then the world's size and capitals.
 * Next it checks that enough bytes are left, then reads the squares, pieces, cargo and city names.
 * Last, it requires that no bytes remain and that the indexes are consistent. checkPackedOrder
 * runs only on a fully decoded map, and ReadMapFileP calls it straight after decodeMapFile. Any
 * problem found throws BadFile, and no game global is touched.
 */
#include "storage/map_file.h"

namespace {

// The header fields add up to exactly this: 3 one-byte fields, 4 int16s (8 bytes), an int32 (4),
// the city count (1), four int32s (16), whose turn (1) and the 15-byte author. That is
// 3+8+4+1+16+1+15 = 48.
constexpr size_t kMapHeaderBytes = 48;

// A city place may hold either kind of city, owned or neutral.
bool isCity(const PieceInfo& p) { return p.Typ == Typ::City || p.Typ == Typ::NeutralCity; }

void checkPlacedCapital(const FileWorld& w, int32_t capital, const char* what)
{
    // A capital of 0 means it was never placed, so it is skipped. Any other value goes to
    // checkCapital with the field's name for its message.
    if (capital != 0)
        checkCapital(w, capital, what);
}

} // namespace

MapFile decodeMapFile(std::string_view bytes)
{
    MapFile m;
    FileWorld& w = m.world;
    ByteReader in(bytes);
    // Checked before the first read, so a short file gets one message naming the header, not a
    // read error on some field inside it.
    if (bytes.size() < kMapHeaderBytes)
        throw BadFile("the file is " + std::to_string(bytes.size()) + " bytes long, shorter than the " +
                      std::to_string(kMapHeaderBytes) + "-byte header");
    m.gameType = in.byte("the header");
    m.landDensity = in.byte("the header");
    m.cityDensity = in.byte("the header");
    m.version = in.int16("the header");
    // Two header bytes that the map keeps nothing of are read only to keep the later fields in
    // line.
    in.int16("the header");
    w.columns = in.int16("the header");
    w.rows = in.int16("the header");
    w.totNumOfPieces = in.int32("the header");
    w.cities = in.byte("the header");
    if (w.cities > kMostMapCities)
        throw BadFile("the map has " + std::to_string(w.cities) + " cities, more than the " +
                      std::to_string(kMostMapCities) + " a map can hold");
    checkWorldSize(w);
    m.player1Bank = in.int32("the header");
    m.player2Bank = in.int32("the header");
    m.greenCapital = in.int32("the header");
    m.redCapital = in.int32("the header");
    m.whosTurn = in.byte("the header");
    m.author = in.fixedText("the header");
    // The capitals are checked only after the size fields and piece count are set, since
    // checkCapital is handed the world.
    checkPlacedCapital(w, m.greenCapital, "Green's capital");
    checkPlacedCapital(w, m.redCapital, "Red's capital");

    // Each unit from firstUnit to totNumOfPieces has a counted cargo text, and each city has a
    // counted name. Each of these is at least its length byte. With firstUnit 500, totNumOfPieces
    // 520 and 10 cities, that is at least 21 + 10 = 31 bytes.
    const size_t strings = static_cast<size_t>(w.totNumOfPieces - w.firstUnit() + 1) + w.cities;
    if (in.remaining() < worldRecordBytes(w) + strings)
        throw BadFile("the file is " + std::to_string(bytes.size()) + " bytes long; its header needs at least " +
                      std::to_string(kMapHeaderBytes + worldRecordBytes(w) + strings));
    readSquares(in, w, {}, {});
    readPieceRecords(in, w, {}, {});
    readCargoStrings(in, w);
    readCityNames(in, w);
    checkNoTrailingBytes(in);
    checkWorldIndexes(w);
    return m;
}

void checkPackedOrder(const MapFile& map)
{
    const FileWorld& w = map.world;
    // When both capitals are missing, only Green is named.
    if (map.greenCapital == 0 || map.redCapital == 0)
        throw BadFile("the map has no " + std::string(map.greenCapital == 0 ? "Green" : "Red") +
                      " capital: it was left in the map maker unfinished");
    for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i) {
        const PieceInfo& p = w.pieces[static_cast<size_t>(i)];
        // Places before firstUnit must hold a live city, and places from firstUnit on must not.
        // With firstUnit 411, a dead piece at 405 throws "is not a city", and a live neutral city
        // at 412 throws "is a city".
        const bool cityPlace = i < w.firstUnit();
        if (cityPlace != (p.Alv && isCity(p)))
            throw BadFile("piece " + std::to_string(i) + (cityPlace ? " is not a city: " : " is a city: ") +
                          "the pieces are not in the order Save Map puts them");
    }
}
