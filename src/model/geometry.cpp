#include "model/geometry.h"

#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace {

struct SortItem {
    int32_t index;
    int16_t key;
};

// Work list of the distance sorts, entries 1 to n.
std::vector<SortItem> gSortItems;

struct RowCol {
    int32_t row, col;
};

RowCol rowColOfLoc(int32_t loc)
{
    if (gintMapColumns == 0)
        throw RuntimeError("Division by zero");
    const int32_t row = (loc - 1) / gintMapColumns + 1;
    return {row, loc - (row - 1) * gintMapColumns};
}

RowCol rowColOf(int32_t piece) { return rowColOfLoc(::piece(piece).Loc); }

int16_t toInteger(int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw Overflow();
    return static_cast<int16_t>(value);
}

// Visits the in-map squares of the box around the piece's square, rows from
// the top, columns from the left; the map does not wrap.
template <typename Visit>
void forEachSquareInBox(int16_t radius, int32_t piece, Visit&& visit)
{
    const RowCol centre = rowColOf(piece);
    for (int32_t i = centre.row - radius; i <= centre.row + radius; ++i) {
        if (i < 1 || i > gintMapRows)
            continue;
        for (int32_t j = centre.col - radius; j <= centre.col + radius; ++j) {
            if (j < 1 || j > gintMapColumns)
                continue;
            visit((i - 1) * gintMapColumns + j);
        }
    }
}

void appendSearchResult(int32_t value)
{
    ++glngSearchResultCount;
    glngSearchResults.resize(static_cast<size_t>(glngSearchResultCount) + 1);
    glngSearchResults[static_cast<size_t>(glngSearchResultCount)] = value;
}

// Shell's insertion with gaps n/2, n/4, ... 1 on entries 1 to n. An item
// never passes an equal key in its gap chain.
template <typename Item, typename Key>
void shellSort(std::vector<Item>& items, Key key)
{
    const ptrdiff_t n = items.empty() ? 0 : static_cast<ptrdiff_t>(items.size()) - 1;
    for (ptrdiff_t gap = n / 2; gap >= 1; gap /= 2) {
        for (ptrdiff_t d = gap + 1; d <= n; ++d) {
            const Item taken = items[static_cast<size_t>(d)];
            ptrdiff_t j = d - gap;
            while (j >= 1 && key(items[static_cast<size_t>(j)]) > key(taken)) {
                items[static_cast<size_t>(j + gap)] = items[static_cast<size_t>(j)];
                j -= gap;
            }
            items[static_cast<size_t>(j + gap)] = taken;
        }
    }
}

void sortByDistance(std::vector<int32_t>& list, int32_t piece)
{
    const size_t n = list.empty() ? 0 : list.size() - 1;
    gSortItems.assign(n + 1, SortItem{0, 0});
    for (size_t i = 1; i <= n; ++i)
        gSortItems[i] = {list[i], CheckDistanceF(piece, list[i])};
    shellSort(gSortItems, [](const SortItem& item) { return item.key; });
    for (size_t i = 1; i <= n; ++i)
        list[i] = gSortItems[i].index;
}

} // namespace

int16_t GetRowF(int32_t piece)
{
    return guardF("GetRowF", int16_t{0}, [&] { return toInteger(rowColOf(piece).row); });
}

int16_t GetColF(int32_t piece)
{
    return guardF("GetColF", int16_t{0}, [&] { return toInteger(rowColOf(piece).col); });
}

void FindCurRowColP(int32_t piece)
{
    guardP("FindCurRowColP", [&] {
        const RowCol rc = rowColOf(piece);
        gintCurRow = toInteger(rc.row);
        gintCurCol = toInteger(rc.col);
    });
}

void ConvertClickToRowColP(int32_t piece)
{
    guardP("ConvertClickToRowColP", [&] {
        const RowCol rc = rowColOf(piece);
        gintDestRow = toInteger(rc.row);
        gintDestCol = toInteger(rc.col);
    });
}

int16_t CheckDistanceF(int32_t a, int32_t b)
{
    return guardF("CheckDistanceF", int16_t{0}, [&] {
        const RowCol ra = rowColOf(a);
        const RowCol rb = rowColOf(b);
        return toInteger(std::max(std::abs(ra.row - rb.row), std::abs(ra.col - rb.col)));
    });
}

void SearchRadiusP(int16_t radius, int32_t piece)
{
    guardP("SearchRadiusP", [&] {
        glngSearchResultCount = 0;
        glngSearchResults.clear();
        // Only the top piece of a square is found: cargo and a unit under a
        // city stay hidden from the search.
        forEachSquareInBox(radius, piece, [](int32_t square) {
            const int32_t top = ::piece(square).OcI;
            if (top != NoOccupant && ::piece(top).Alv)
                appendSearchResult(top);
        });
    });
}

void SearchTerrainRadiusP(int16_t radius, int32_t piece)
{
    guardP("SearchTerrainRadiusP", [&] {
        // The list is not emptied: a search that finds nothing leaves the
        // previous entries behind a count of 0.
        glngSearchResultCount = 0;
        const int32_t own = ::piece(piece).Loc;
        forEachSquareInBox(radius, piece, [own](int32_t square) {
            if (square != own)
                appendSearchResult(square);
        });
    });
}

void ShellSortP(int32_t piece)
{
    guardP("ShellSortP", [&] { sortByDistance(glngAiCandidates, piece); });
}

void ShellSortByDistanceP(std::vector<int32_t>& list, int32_t piece)
{
    guardP("ShellSortByDistanceP", [&] { sortByDistance(list, piece); });
}

void ShellAdjArrayP(std::vector<int32_t>& list)
{
    guardP("ShellAdjArrayP", [&] { shellSort(list, [](int32_t value) { return value; }); });
}
