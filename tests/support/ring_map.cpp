/*
 * Builds the ring test map straight into the map globals and the piece array, and places pieces by
 * record index.
 */
#include "support/ring_map.h"

#include "model/pieces.h"

void buildRingMap(int16_t side, int32_t extra)
{
    gbytTileSize = 32;
    gintMapColumns = side;
    gintMapRows = side;
    glngNumOfSquares = int32_t{side} * side;
    Gpiece.assign(static_cast<size_t>(glngNumOfSquares + extra), PieceInfo{});
    terrainChanged();
    for (int row = 1; row <= side; ++row)
        for (int column = 1; column <= side; ++column) {
            // Only the outermost rows and columns are Border, so a side of 1 or 2 leaves no Clear
            // square.
            const bool ring = row == 1 || column == 1 || row == side || column == side;
            const int32_t s = ringSquare(row, column);
            PieceInfo& p = piece(s);
            p.Cat = Cat::Square;
            p.Typ = ring ? Typ::Border : Typ::Clear;
            p.Loc = s;
            p.Mis = View::Explored;
            p.OcT = OcT::Empty;
            p.OcI = NoOccupant;
        }
    // The capitals take the two numbers right after the last square.
    glngFirstCityIndex = glngNumOfSquares + 1;
    glngGreenCapital = glngNumOfSquares + 1;
    glngRedCapital = glngNumOfSquares + 2;
}

// Row by row from 1: on a 5-column map, (2, 3) gives 1*5+3 = 8.
int32_t ringSquare(int row, int column) { return (row - 1) * int32_t{gintMapColumns} + column; }

int32_t placePiece(int32_t index, uint8_t type, uint8_t owner, int32_t at, int16_t value)
{
    // Category and the record's other fields keep what they held.
    PieceInfo& p = piece(index);
    p.Typ = type;
    p.Own = owner;
    p.Loc = at;
    p.Val = value;
    p.Alv = true;
    return index;
}
