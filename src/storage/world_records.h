#pragma once
// What saved games and maps share: the world's squares, pieces, cargo and
// city names, with the 10-byte square record and the 39-byte stored piece
// record. A file's world is read into a FileWorld first and checked whole;
// only a world that passes goes into the piece array.

#include "model/pieces.h"
#include "storage/file_bytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr size_t kSquareRecordBytes = 10;
inline constexpr size_t kPieceRecordBytes = 39;
inline constexpr int16_t kSmallestMap = 30;
inline constexpr int16_t kLargestMap = 300;

struct FileWorld {
    int16_t columns = 0;
    int16_t rows = 0;
    int32_t totNumOfPieces = 0;          // T, the highest index in use
    uint8_t cities = 0;                  // K
    std::vector<PieceInfo> pieces;       // 0 .. bound(), as the piece array holds them
    std::vector<std::string> cityNames;  // entry 0 unused, 1 .. K

    int32_t squares() const { return int32_t{columns} * rows; }
    int32_t firstCity() const { return squares() + 1; }
    int32_t firstUnit() const { return firstCity() + cities; }
    // The piece array's upper bound for this map, as GetMaxGpieceArraySizeF gives it.
    int32_t bound() const { return pieceArrayBound(columns, rows); }
};

// Progress while reading: the text the reading label should show.
using ReadProgress = std::function<void(const std::string&)>;

// Map size (30 to 300, square), the highest index against the cities and the
// piece array's bound. Throws BadFile.
void checkWorldSize(const FileWorld& w);
// Bytes the squares and the piece records take.
size_t worldRecordBytes(const FileWorld& w);

// The square's record with the two views given (a map is written dark).
void writeSquareRecord(ByteWriter& out, const PieceInfo& square, uint8_t mis, uint8_t ord);
inline void writeSquareRecord(ByteWriter& out, const PieceInfo& square)
{
    writeSquareRecord(out, square, square.Mis, square.Ord);
}
void writePieceRecord(ByteWriter& out, const PieceInfo& p);

// Sizes w.pieces and reads squares 1 .. S, each completed as a map square;
// progress (when given) after each completed map row.
void readSquares(ByteReader& in, FileWorld& w, const std::string& rowText, const ReadProgress& progress);
// Reads the stored piece records of S + 1 .. T.
void readPieceRecords(ByteReader& in, FileWorld& w, const std::string& unitText, const ReadProgress& progress);
// Cargo strings of the units F + K .. T; cities carry "A".
void readCargoStrings(ByteReader& in, FileWorld& w);
// Patrol strings of F .. T.
void readPatrolStrings(ByteReader& in, FileWorld& w);
void readCityNames(ByteReader& in, FileWorld& w);

// The one check of a read world, for every reader of the layout: every index
// and code the game looks things up by is inside its range (square terrain,
// views and occupants, each piece's category, type, owner, square,
// destination, hunt target and cargo), and the cargo lists hold together
// (a live container lists live pieces on its square, not itself, each piece
// once; a piece marked carried is listed). Pure: no global is read. Throws
// BadFile naming the entry.
void checkWorldIndexes(const FileWorld& w);
// Its part for the pieces past the squares, cargo lists included.
void checkPieceIndexes(const FileWorld& w);
// A piece index field of the header: 0 (none) or an index of the array.
void checkIndexField(const FileWorld& w, int32_t value, const char* what);
// A field naming a unit of this world: an index past the cities, up to the
// highest in use (an index the game has used stays at or below it).
void checkUnitIndex(const FileWorld& w, int32_t value, const char* what);
// The same, or 0 (none).
void checkUnitField(const FileWorld& w, int32_t value, const char* what);
// A capital is one of the cities.
void checkCapital(const FileWorld& w, int32_t capital, const char* what);
// Nothing may follow the last field.
void checkNoTrailingBytes(const ByteReader& in);
