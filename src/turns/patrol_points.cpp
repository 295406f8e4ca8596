#include "turns/patrol_points.h"

#include "model/geometry.h"
#include "model/pieces.h"

#include <optional>

namespace {

bool allDigits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

// The signed three-character offset at position from of a carrier point.
std::optional<int32_t> offset(const std::string& point, size_t from)
{
    const std::string text = point.substr(from, 3);
    if ((text[0] != '+' && text[0] != '-' && (text[0] < '0' || text[0] > '9')) || !allDigits(text.substr(1)))
        return std::nullopt;
    return std::stoi(text);
}

// The square of the live piece a five-digit index names, 0 when there is none.
int32_t liveLocOf(const std::string& index)
{
    if (index.size() != 5 || !allDigits(index))
        return 0;
    const int32_t p = std::stoi(index);
    if (p < 1 || p > glngTotNumOfPieces || !piece(p).Alv)
        return 0;
    return piece(p).Loc;
}

} // namespace

int32_t patrolPointSquare(const std::string& patrol, int32_t k)
{
    if (k < 1)
        return 0;
    if (patrol.starts_with("c")) {
        const auto from = static_cast<size_t>(6 * k - 4);
        if (patrol.size() < from + 6)
            return 0;
        const std::string point = patrol.substr(from, 6);
        if (point.find('E') != std::string::npos)
            return liveLocOf(point.substr(1));
        // A patrol left unfinished has no closing index: its last five
        // characters name no piece.
        const int32_t homeSquare = liveLocOf(patrol.substr(patrol.size() - 5));
        const std::optional<int32_t> rows = offset(point, 0);
        const std::optional<int32_t> columns = offset(point, 3);
        if (homeSquare == 0 || !rows || !columns)
            return 0;
        // Offsets are measured in rows and columns: one that runs past a side
        // edge is off the map, never on the next row's other edge.
        const RowCol home = rowColOfSquare(homeSquare);
        const int32_t row = home.row + *rows;
        const int32_t col = home.col + *columns;
        if (row < 1 || row > gintMapRows || col < 1 || col > gintMapColumns)
            return 0;
        return squareAt(row, col);
    }
    const auto from = static_cast<size_t>(5 * k - 4);
    if (patrol.size() < from + 5)
        return 0;
    const std::string point = patrol.substr(from, 5);
    if (!allDigits(point))
        return 0;
    const int32_t square = std::stoi(point);
    return isOnMap(square) ? square : 0;
}
