/*
 * Works out where pieces are on the map from each piece's Loc: row and column, king's-move
 * distance, neighbourhood searches and Shell sorts of 1-based lists. Each public procedure runs
 * its work under guardP or guardF with its own name, and the F functions give the fallback value
 * passed to guardF. Both searches fill the shared glngSearchResults and glngSearchResultCount
 * through appendSearchResult, so a later search overwrites an earlier one; searchRadiusList copies
 * the finds out first. The distance sorts pair each entry with its CheckDistanceF key and sort the
 * pairs with the same shellSort that ShellAdjArrayP uses on plain values.
 */
#include "model/geometry.h"

#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {

// One list entry carried with its distance key, so the sort moves the two together.
struct SortItem {
    int32_t index;
    int16_t key;
};

RowCol rowColOf(int32_t piece) { return rowColOfSquare(::piece(piece).Loc); }

// The vector grows to count + 1 on each find, so the new entry sits at index count and entry 0
// stays unused: after clear(), the first find resizes to 2 and writes entry 1.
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
    // n is the last usable index, so an empty list or one holding only entry 0 gives n = 0 and no
    // pass runs. With entries 1 to 5 (size 6) the gaps are 2 and then 1.
    const ptrdiff_t n = items.empty() ? 0 : static_cast<ptrdiff_t>(items.size()) - 1;
    for (ptrdiff_t gap = n / 2; gap >= 1; gap /= 2) {
        for (ptrdiff_t d = gap + 1; d <= n; ++d) {
            const Item taken = items[static_cast<size_t>(d)];
            ptrdiff_t j = d - gap;
            // The strict > stops at an equal key, which is why an item never passes an equal one
            // in its gap chain; j >= 1 keeps entry 0 out of the sort.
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
    // A list of size 4 gives n = 3: entries 1 to 3 get their distance from piece, and entry 0
    // keeps the unused SortItem{0, 0}.
    const size_t n = list.empty() ? 0 : list.size() - 1;
    std::vector<SortItem> items(n + 1, SortItem{0, 0});
    for (size_t i = 1; i <= n; ++i)
        items[i] = {list[i], CheckDistanceF(piece, list[i])};
    shellSort(items, [](const SortItem& item) { return item.key; });
    for (size_t i = 1; i <= n; ++i)
        list[i] = items[i].index;
}

} // namespace

RowCol rowColOfSquare(int32_t square)
{
    // The row comes from integer division, so the check keeps a map without columns from dividing
    // by zero. With 10 columns, square 23 gives row (22 / 10) + 1 = 3 and column 23 - 20 = 3.
    if (gintMapColumns == 0)
        throw RuntimeError("Division by zero");
    const int32_t row = (square - 1) / gintMapColumns + 1;
    return {row, square - (row - 1) * gintMapColumns};
}

int32_t squareAtPixel(int32_t top, int32_t left)
{
    if (gbytTileSize == 0)
        throw RuntimeError("Division by zero");
    // floor rather than truncation sends a negative pixel to cell -1, not 0. With 32-pixel tiles,
    // top 70 gives cell 2 and so row 3.
    const auto cell = [](int32_t pixels) { return static_cast<int32_t>(std::floor(double(pixels) / gbytTileSize)); };
    return squareAt(cell(top) + 1, cell(left) + 1);
}

int16_t GetRowF(int32_t piece)
{
    return guardF("GetRowF", int16_t{0}, [&] { return checkedNarrow<int16_t>(rowColOf(piece).row); });
}

int16_t GetColF(int32_t piece)
{
    return guardF("GetColF", int16_t{0}, [&] { return checkedNarrow<int16_t>(rowColOf(piece).col); });
}

void FindCurRowColP(int32_t piece)
{
    guardP("FindCurRowColP", [&] {
        const RowCol rc = rowColOf(piece);
        gintCurRow = checkedNarrow<int16_t>(rc.row);
        gintCurCol = checkedNarrow<int16_t>(rc.col);
    });
}

void ConvertClickToRowColP(int32_t piece)
{
    guardP("ConvertClickToRowColP", [&] {
        const RowCol rc = rowColOf(piece);
        gintDestRow = checkedNarrow<int16_t>(rc.row);
        gintDestCol = checkedNarrow<int16_t>(rc.col);
    });
}

int16_t CheckDistanceF(int32_t a, int32_t b)
{
    return guardF("CheckDistanceF", int16_t{0}, [&] {
        const RowCol ra = rowColOf(a);
        const RowCol rb = rowColOf(b);
        // The larger of the row and column gaps, so a diagonal step counts as 1: (2,3) to (5,4)
        // gives max(3, 1) = 3.
        return checkedNarrow<int16_t>(std::max(std::abs(ra.row - rb.row), std::abs(ra.col - rb.col)));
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
            // A square's record keeps its top piece in OcI; NoOccupant is checked before that
            // piece's record is read.
            const int32_t top = ::piece(square).OcI;
            if (top != NoOccupant && ::piece(top).Alv)
                appendSearchResult(top);
        });
    });
}

std::vector<int32_t> searchRadiusList(int16_t radius, int32_t piece)
{
    SearchRadiusP(radius, piece);
    // A negative count is treated as 0, and a vector too short for the count gives an empty list
    // rather than a read past its end.
    const auto count = static_cast<size_t>(std::max<int32_t>(glngSearchResultCount, 0));
    if (count == 0 || glngSearchResults.size() <= count)
        return {};
    return {glngSearchResults.begin() + 1, glngSearchResults.begin() + 1 + static_cast<long>(count)};
}

void SearchTerrainRadiusP(int16_t radius, int32_t piece)
{
    guardP("SearchTerrainRadiusP", [&] {
        // The list is not emptied: a search that finds nothing leaves the
        // previous entries behind a count of 0.
        glngSearchResultCount = 0;
        // The centre square is read once, before the visit, so its own index is left out of the
        // finds.
        const int32_t own = ::piece(piece).Loc;
        forEachSquareInBox(radius, piece, [own](int32_t square) {
            if (square != own)
                appendSearchResult(square);
        });
    });
}

void ShellSortP(int32_t piece)
{
    // Sorts the AI candidates, nearest to piece first.
    guardP("ShellSortP", [&] { sortByDistance(glngAiCandidates, piece); });
}

void ShellSortByDistanceP(std::vector<int32_t>& list, int32_t piece)
{
    guardP("ShellSortByDistanceP", [&] { sortByDistance(list, piece); });
}

void ShellAdjArrayP(std::vector<int32_t>& list)
{
    // Sorts the list by the entries' own values, smallest first.
    guardP("ShellAdjArrayP", [&] { shellSort(list, [](int32_t value) { return value; }); });
}
