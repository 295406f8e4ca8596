#pragma once
// Where things are on the map: rows and columns of a piece, king's-move
// distance, the two neighbourhood searches and the distance sorts. Every
// operation takes a piece index and works on its Loc; a square's Loc is its
// own index, so squares serve as pieces. The map does not wrap.

#include "model/pieces.h"

#include <cstdint>
#include <vector>

// Row and column of the moving piece (FindCurRowColP) and of a clicked
// destination (ConvertClickToRowColP).
inline int16_t gintCurRow = 0;
inline int16_t gintCurCol = 0;
inline int16_t gintDestRow = 0;
inline int16_t gintDestCol = 0;

// Result of the last neighbourhood search, entries 1 to glngSearchResultCount
// (entry 0 unused). An empty terrain search leaves the old entries in place.
inline std::vector<int32_t> glngSearchResults;
inline int32_t glngSearchResultCount = 0;

// The computer player's candidate pieces, entries 1 to size() - 1.
inline std::vector<int32_t> glngAiCandidates;

struct RowCol {
    int32_t row, col;
};
// The row and column of a square, from 1; throws on a map without columns.
RowCol rowColOfSquare(int32_t square);
// The square at a row and column, from 1; whether it is on the map is the
// caller's business.
inline int32_t squareAt(int32_t row, int32_t col) { return (row - 1) * gintMapColumns + col; }
// The square whose tile on the map picture holds the pixel (top, left);
// throws without a tile size.
int32_t squareAtPixel(int32_t top, int32_t left);

// Visits the squares of the box within radius around the piece's square that
// lie on the map, rows from the top, columns from the left.
template <typename Visit>
void forEachSquareInBox(int16_t radius, int32_t piece, Visit&& visit)
{
    const RowCol centre = rowColOfSquare(::piece(piece).Loc);
    for (int32_t i = centre.row - radius; i <= centre.row + radius; ++i) {
        if (i < 1 || i > gintMapRows)
            continue;
        for (int32_t j = centre.col - radius; j <= centre.col + radius; ++j) {
            if (j < 1 || j > gintMapColumns)
                continue;
            visit(squareAt(i, j));
        }
    }
}

int16_t GetRowF(int32_t piece);
int16_t GetColF(int32_t piece);
void FindCurRowColP(int32_t piece);
void ConvertClickToRowColP(int32_t piece);
int16_t CheckDistanceF(int32_t a, int32_t b);

// The live top pieces of the squares within radius, row by row.
void SearchRadiusP(int16_t radius, int32_t piece);
// SearchRadiusP's finds as a list of their own (whatever runs next may
// search again); empty when it found nothing.
std::vector<int32_t> searchRadiusList(int16_t radius, int32_t piece);
// The squares within radius, row by row, without the piece's own square.
void SearchTerrainRadiusP(int16_t radius, int32_t piece);

// Shell sorts on lists whose entries run from 1 (entry 0 unused). Equal keys
// come out in the order this gap sequence leaves them, which the path
// finders' choices depend on, so no library sort stands in for them.
void ShellSortP(int32_t piece);
void ShellSortByDistanceP(std::vector<int32_t>& list, int32_t piece);
void ShellAdjArrayP(std::vector<int32_t>& list);
