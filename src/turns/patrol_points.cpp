#include "turns/patrol_points.h"

#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

namespace {

bool allDigits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

// The signed three-character offset at position from of a carrier point.
int32_t offset(const std::string& point, size_t from)
{
    const std::string text = point.substr(from, 3);
    if ((text[0] != '+' && text[0] != '-' && (text[0] < '0' || text[0] > '9')) || !allDigits(text.substr(1)))
        throw RuntimeError("Type mismatch");
    return std::stoi(text);
}

int32_t liveLocOf(const std::string& index)
{
    if (index.size() != 5 || !allDigits(index))
        throw RuntimeError("Type mismatch");
    const PieceInfo& p = piece(std::stoi(index));
    if (!p.Alv)
        throw RuntimeError("Patrol home is gone");
    return p.Loc;
}

} // namespace

int32_t patrolPointSquare(const std::string& patrol, int32_t k)
{
    if (k < 1)
        throw RuntimeError("Subscript out of range");
    if (patrol.starts_with("c")) {
        const std::string point = patrol.substr(static_cast<size_t>(6 * k - 4), 6);
        if (point.size() != 6)
            throw RuntimeError("Type mismatch");
        if (point.find('E') != std::string::npos)
            return liveLocOf(point.substr(1));
        // Offsets are measured in rows and columns: one that runs past a side
        // edge is off the map, never on the next row's other edge.
        const RowCol home = rowColOfSquare(liveLocOf(patrol.substr(patrol.size() - 5)));
        const int32_t row = home.row + offset(point, 0);
        const int32_t col = home.col + offset(point, 3);
        if (row < 1 || row > gintMapRows || col < 1 || col > gintMapColumns)
            return 0;
        return squareAt(row, col);
    }
    const std::string point = patrol.substr(static_cast<size_t>(5 * k - 4), 5);
    if (point.size() != 5 || !allDigits(point))
        throw RuntimeError("Type mismatch");
    const int32_t square = std::stoi(point);
    return isOnMap(square) ? square : 0;
}
