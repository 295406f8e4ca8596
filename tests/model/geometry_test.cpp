/*
 * Tests map geometry and searching. Squares are numbered row by row from 1, gintMapColumns squares
 * to a row, so row = (loc - 1) / columns + 1. Distance is the larger of the row and column
 * differences. A piece index past the squares is read through its Loc. The search procedures fill
 * the 1-based glngSearchResults and set glngSearchResultCount. The shell sorts order 1-based
 * lists, leaving slot 0 unused.
 */
#include "model/geometry.h"
#include "model/pieces.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

using List = std::vector<int32_t>;

// A map of empty squares (each its own Loc, nothing on top).
void sizeWorld(int16_t columns, int16_t rows) { const World world(columns, rows); }

// Links both ways: the unit's Loc points at the square, and the square's OcI and OcT name the
// unit.
int32_t unitOnTop(int32_t index, int32_t square, bool alive = true)
{
    piece(index).Loc = square;
    piece(index).Alv = alive;
    piece(square).OcI = index;
    piece(square).OcT = OcT::Unit;
    return index;
}

// Copies entries 1 to the count, so slot 0 and anything past the count are left out.
List results() { return List(glngSearchResults.begin() + 1, glngSearchResults.begin() + 1 + glngSearchResultCount); }

// Entry 0 of a 1-based list is unused.
List oneBased(const List& entries)
{
    List list{0};
    list.insert(list.end(), entries.begin(), entries.end());
    return list;
}

TEST(Geometry, RowsColumnsAndDistances)
{
    sizeWorld(30, 30);
    const struct {
        int32_t loc;
        int16_t row, col;
    } places[] = {{1, 1, 1}, {30, 1, 30}, {31, 2, 1}, {900, 30, 30}, {451, 16, 1}};
    for (const auto& p : places) {
        EXPECT_EQ(GetRowF(p.loc), p.row) << p.loc;
        EXPECT_EQ(GetColF(p.loc), p.col) << p.loc;
    }
    FindCurRowColP(31);
    EXPECT_EQ(gintCurRow, 2);
    EXPECT_EQ(gintCurCol, 1);
    ConvertClickToRowColP(900);
    EXPECT_EQ(gintDestRow, 30);
    EXPECT_EQ(gintDestCol, 30);

    const struct {
        int32_t a, b;
        int16_t distance;
    } pairs[] = {{1, 32, 1}, {1, 61, 2}, {1, 1, 0}, {30, 31, 29}, {1, 900, 29}, {95, 5, 3}};
    for (const auto& d : pairs)
        EXPECT_EQ(CheckDistanceF(d.a, d.b), d.distance) << d.a << "-" << d.b;

    // A unit works through its Loc.
    piece(1000).Loc = 61;
    // Piece 1000 lies past the 900 squares, so its Loc of 61 (row 3, column 1) is used.
    EXPECT_EQ(CheckDistanceF(1000, 1), 2);
    EXPECT_EQ(GetRowF(1000), 3);
}

TEST(Geometry, TerrainSearchOrderAndClipping)
{
    sizeWorld(5, 5);
    const struct {
        const char* name;
        int16_t radius;
        int32_t square;
        List expected;
    } rows[] = {
        {"middle", 1, 13, {7, 8, 9, 12, 14, 17, 18, 19}},
        {"top-left corner", 1, 1, {2, 6, 7}},
        {"bottom-right corner", 1, 25, {19, 20, 24}},
        {"column 1 does not wrap to the row above", 1, 6, {1, 2, 7, 11, 12}},
        {"last column does not wrap to the next row", 1, 10, {4, 5, 9, 14, 15}},
        {"radius 2 in the middle", 2, 13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20,
                                           21, 22, 23, 24, 25}},
    };
    // Results run row by row, west to east. The centre square is left out, and squares off the map
    // are dropped, not wrapped.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SearchTerrainRadiusP(r.radius, r.square);
        EXPECT_EQ(results(), r.expected);
        // The array is sized to exactly count + 1.
        EXPECT_EQ(glngSearchResults.size(), r.expected.size() + 1);
    }
}

TEST(Geometry, EmptyTerrainSearchKeepsThePreviousEntries)
{
    sizeWorld(5, 5);
    SearchTerrainRadiusP(1, 1);
    // Radius 0 finds nothing. The count drops to 0, but the array still holds the corner search
    // before it.
    SearchTerrainRadiusP(0, 13);
    EXPECT_EQ(glngSearchResultCount, 0);
    EXPECT_EQ(glngSearchResults, (List{0, 2, 6, 7}));
}

TEST(Geometry, RadiusSearchFindsLiveTopPiecesInRowOrder)
{
    sizeWorld(5, 5);
    const int32_t self = unitOnTop(40, 13);
    const int32_t east = unitOnTop(41, 14);
    const int32_t northWest = unitOnTop(42, 7);
    unitOnTop(43, 8, false);  // dead on top: skipped
    unitOnTop(44, 3);         // two rows away: outside radius 1
    piece(45).Loc = 14;       // carried beneath the east unit: never found
    piece(45).Alv = true;
    // Unlike the terrain search, this search includes the searching unit's own square.
    SearchRadiusP(1, self);
    EXPECT_EQ(results(), (List{northWest, self, east}));

    // At the map's edge the box is clipped; the map does not wrap.
    sizeWorld(5, 5);
    const int32_t corner = unitOnTop(46, 25);
    unitOnTop(47, 21);        // same row, far west
    unitOnTop(48, 20);        // last column of the row above
    SearchRadiusP(1, corner);
    EXPECT_EQ(results(), (List{48, corner}));
    unitOnTop(49, 1);
    unitOnTop(50, 5);
    SearchRadiusP(1, 49);
    EXPECT_EQ(results(), (List{49})) << "square 5 is four columns away";

    // A search that finds nothing empties the list.
    piece(25).OcI = NoOccupant;
    piece(20).OcI = NoOccupant;
    SearchRadiusP(0, 25);
    EXPECT_EQ(glngSearchResultCount, 0);
    // Here the array itself is emptied, unlike the terrain search.
    EXPECT_TRUE(glngSearchResults.empty());
}

TEST(Geometry, ShellSortKeepsItsOwnTieOrder)
{
    sizeWorld(30, 30);
    // From square 1: 6 and 5 lie 5 and 4 columns east, 91 and 121 rows south.
    const struct {
        const char* name;
        List candidates;
        List expected;
    } rows[] = {
        {"distances 5, 3, 3, 1: the two 3s swap", {6, 4, 91, 32}, {32, 91, 4, 6}},
        {"distances 4, 4, 1, 4, 4", {5, 121, 2, 125, 65}, {2, 121, 5, 125, 65}},
        {"one entry", {900}, {900}},
        {"no entries", {}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // ShellSortP sorts glngAiCandidates by distance from the square given. Equal distances do
        // not keep their input order.
        glngAiCandidates = oneBased(r.candidates);
        ShellSortP(1);
        EXPECT_EQ(glngAiCandidates, oneBased(r.expected));

        List passed = oneBased(r.candidates);
        // The form that takes a list must give the same order as the global form.
        ShellSortByDistanceP(passed, 1);
        EXPECT_EQ(passed, oneBased(r.expected));
    }
}

TEST(Geometry, ShellAdjArrayOrdersValues)
{
    List values = oneBased({7, 2, 9, 2});
    // Values are sorted upward from slot 1; slot 0 is not touched.
    ShellAdjArrayP(values);
    EXPECT_EQ(values, oneBased({2, 2, 7, 9}));
    List single = oneBased({5});
    ShellAdjArrayP(single);
    EXPECT_EQ(single, oneBased({5}));
}

TEST(Geometry, MapWithoutColumnsIsAnErrorNotACrash)
{
    sizeWorld(5, 5);
    const NewLogLines logged;
    // Zero columns makes the row division divide by zero.
    gintMapColumns = 0;
    // The error is logged once under GetRowF, and the call returns 0.
    EXPECT_EQ(GetRowF(3), 0);
    const auto log = logged();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("~GetRowF~Division by zero~"), std::string::npos) << log[0];
}

} // namespace
