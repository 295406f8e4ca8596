/*
 * Copies a rectangle of map-square records onto another rectangle of the same size.
 * copyTerrainBlock checks both blocks against the map bounds and the piece array size, snapshots
 * the source records, removes every city or unit located inside the target, then writes the
 * snapshot row by row, skipping Border squares. Squares are numbered row by row from 1: square =
 * (row - 1) x gintMapColumns + column.
 */
#include "mapmaker/copy_terrain.h"

#include "display/map_display.h"
#include "mapmaker/piece_removal.h"
#include "model/pieces.h"

#include <vector>

namespace {

// Example: on a 50-column map, column 3 of row 2 is square 53.
int32_t squareAt(int32_t column, int32_t row) { return (row - 1) * gintMapColumns + column; }

bool isOnTarget(int32_t loc, const TerrainBlock& target)
{
    // Location 0 and anything past the last map square never count as on the target.
    if (loc < 1 || loc > int32_t{gintMapColumns} * gintMapRows)
        return false;
    // Inverts squareAt: with 50 columns, location 53 gives row 52 / 50 + 1 = 2 and column 53 - 50
    // = 3.
    const int32_t row = (loc - 1) / gintMapColumns + 1;
    const int32_t column = loc - (row - 1) * gintMapColumns;
    return column >= target.firstColumn && column < target.firstColumn + target.columns
        && row >= target.firstRow && row < target.firstRow + target.rows;
}

// True when every square of the block lies on the map (an empty block does).
bool isBlockOnMap(const TerrainBlock& block)
{
    // Negative sizes are refused outright, while a block of zero width or height covers no square
    // and passes.
    if (block.columns < 0 || block.rows < 0)
        return false;
    if (block.columns == 0 || block.rows == 0)
        return true;
    return block.firstColumn >= 1 && block.firstRow >= 1
        && block.firstColumn + block.columns - 1 <= gintMapColumns
        && block.firstRow + block.rows - 1 <= gintMapRows;
}

} // namespace

bool copyTerrainBlock(const TerrainBlock& source, int16_t targetColumn, int16_t targetRow)
{
    const TerrainBlock target{targetColumn, targetRow, source.columns, source.rows};
    if (!isBlockOnMap(source) || !isBlockOnMap(target))
        return false;
    // Refuses when the piece array cannot hold every map square index, because squares 1 to
    // columns x rows are indexed directly.
    if (Gpiece.size() <= static_cast<size_t>(gintMapColumns) * static_cast<size_t>(gintMapRows))
        return false;

    // The source is read before anything is written: the two blocks may overlap.
    std::vector<PieceInfo> copied;
    copied.reserve(static_cast<size_t>(source.columns) * static_cast<size_t>(source.rows));
    for (int32_t r = 0; r < source.rows; ++r)
        for (int32_t c = 0; c < source.columns; ++c)
            copied.push_back(piece(squareAt(source.firstColumn + c, source.firstRow + r)));

    // Cities and units are scanned from glngFirstCityIndex, and each one standing inside the
    // target is removed before any target square is overwritten.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        if (!isOnTarget(piece(i).Loc, target))
            continue;
        removeMapMakerPiece(i);
    }

    size_t next = 0;
    for (int32_t r = 0; r < target.rows; ++r) {
        for (int32_t c = 0; c < target.columns; ++c) {
            const int32_t square = squareAt(target.firstColumn + c, target.firstRow + r);
            // next advances even when a Border square is skipped, so each copy stays lined up with
            // its own source position.
            PieceInfo record = copied[next++];
            PieceInfo& here = piece(square);
            if (here.Typ == Typ::Border)
                continue;
            // The copy takes its new location and no occupant, since the pieces that stood there
            // were removed above.
            record.Loc = square;
            record.OcT = OcT::Empty;
            record.OcI = NoOccupant;
            here = record;
        }
    }
    terrainChanged();
    // Only the rectangle from the target's first to its last square is reported as changed; an
    // empty target reports nothing.
    if (target.columns > 0 && target.rows > 0)
        mapDisplay().squaresChanged(squareAt(target.firstColumn, target.firstRow),
                                    squareAt(target.firstColumn + target.columns - 1,
                                             target.firstRow + target.rows - 1));
    return true;
}
