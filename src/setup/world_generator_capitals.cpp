/*
 * Lays out the two capitals on small corner islands and later carves water around them.
 * cornerSquare mirrors the row for the bottom corners and the column for the right ones, so one
 * corner-relative layout serves all four corners. placeCapitals draws two different corners and
 * gives each a 4 x 4 block of random land, a Land Oil square and a city record, Green's first.
 * BuildingMapClearLandP and BuildingMapClearBordersP turn a square to Water only when it is not
 * Water Oil and has no occupant.
 */
#include "model/piece_life.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/city_names.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"

using world_generator::cornerSquare;

namespace {

// Every corner is laid out alike: a 4 x 4 land block at (2..5, 2..5), its
// Land Oil square at (2, 2) and the capital at (5, 5).
constexpr int32_t kCapitalA = 5, kCapitalB = 5;

void placeCapital(uint8_t corner, uint8_t owner, world_generator::WorldRoad road)
{
    for (int32_t a = 2; a <= 5; ++a) {
        for (int32_t b = 2; b <= 5; ++b) {
            BuildingMapRandomLandTileP();
            BuildingMapUpdateTerrainArrayP(cornerSquare(corner, a, b), LandTile);
        }
    }
    // The Land Oil square overwrites the random tile at (2, 2), the block's square farthest from
    // the capital at (5, 5).
    BuildingMapUpdateTerrainArrayP(cornerSquare(corner, 2, 2), Typ::LandOil);
    const int32_t square = cornerSquare(corner, kCapitalA, kCapitalB);
    const auto makeCapital = [square, owner] {
        AssignPieceInfoP(glngNextPieceIndex, Typ::City, Cat::CityOrStructure, square, owner, 20, 0, 500, Ord::None,
                         Mis::None, 0);
    };
    // On this road the square is Clear before the image is loaded, so the picture is built over
    // Clear ground.
    if (road == world_generator::WorldRoad::OnePlayer) {
        BuildingMapUpdateTerrainArrayP(square, Typ::Clear);
        world_generator::loadNextCityImage(Typ::City, square, owner);
        BuildingMapGetCityNameP();
        makeCapital();
        return;
    }
    // The master's capital pictures show the block's land tile under them.
    world_generator::loadNextCityImage(Typ::City, square, owner);
    // Both owners load the picture over the land tile; they differ only in whether the square
    // turns Clear after the record (Green) or before the name is drawn (Red).
    if (owner == Own::Green) {
        BuildingMapGetCityNameP();
        makeCapital();
        BuildingMapUpdateTerrainArrayP(square, Typ::Clear);
    } else {
        BuildingMapUpdateTerrainArrayP(square, Typ::Clear);
        BuildingMapGetCityNameP();
        makeCapital();
    }
}

} // namespace

namespace world_generator {

// Squares are numbered from 1, row by row. With 40 rows and 60 columns, BottomRight (5, 5) gives
// row 36, column 56, square 35 x 60 + 56 = 2156; TopLeft (5, 5) gives 4 x 60 + 5 = 245.
int32_t cornerSquare(uint8_t corner, int32_t a, int32_t b)
{
    if (corner < Corner::TopLeft || corner > Corner::BottomLeft)
        return 0;
    const int32_t rows = gintMapRows;
    const int32_t columns = gintMapColumns;
    const bool bottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const int32_t row = bottom ? rows + 1 - a : a;
    const int32_t column = right ? columns + 1 - b : b;
    return (row - 1) * columns + column;
}

void placeCapitals(ProgressBar& bar, WorldRoad road)
{
    // drawWhole(4, 1) gives 1 to 4 alike; Red redraws until it differs, so the two capitals never
    // share a corner.
    GreenCapitalCorner = static_cast<uint8_t>(drawWhole(4, 1));
    do
        RedCapitalCorner = static_cast<uint8_t>(drawWhole(4, 1));
    while (RedCapitalCorner == GreenCapitalCorner);

    // Green's capital comes first, so it takes the lower index.
    placeCapital(GreenCapitalCorner, Own::Green, road);
    IsFirstCapital = false;
    bar.advance();
    placeCapital(RedCapitalCorner, Own::Red, road);
    bar.advance();
}

} // namespace world_generator

void BuildingMapClearLandP(int32_t capital)
{
    guardP("BuildingMapClearLandP", [capital] {
        const int32_t location = piece(capital).Loc;
        uint8_t corner = 0;
        for (uint8_t c = Corner::TopLeft; c <= Corner::BottomLeft; ++c)
            if (cornerSquare(c, kCapitalA, kCapitalB) == location)
                corner = c;
        // A piece standing on no corner's (5, 5) square leaves the map as it is.
        if (corner == 0)
            return;
        // The triangle beyond the capital's diagonal becomes sea, which cuts
        // the corner island off from whatever the walks grew around it.
        for (int32_t a = 2; a <= 8; ++a) {
            for (int32_t b = 2; b <= 8; ++b) {
                // Of the land block only (5, 5) reaches a + b = 10, so the block's other squares
                // keep their land; the triangle reaches out to (8, 8).
                if (a + b < 10)
                    continue;
                const int32_t square = cornerSquare(corner, a, b);
                const PieceInfo& p = piece(square);
                if (p.Typ != Typ::WaterOil && p.OcT == OcT::Empty)
                    BuildingMapUpdateTerrainArrayP(square, Typ::Water);
            }
        }
    });
}

void BuildingMapClearBordersP()
{
    guardP("BuildingMapClearBordersP", [] {
        const int32_t rows = gintMapRows;
        const int32_t columns = gintMapColumns;
        auto clear = [columns](int32_t row, int32_t column) {
            const int32_t square = (row - 1) * columns + column;
            const PieceInfo& p = piece(square);
            if (p.Typ != Typ::WaterOil && p.OcT == OcT::Empty)
                BuildingMapUpdateTerrainArrayP(square, Typ::Water);
        };
        // The four squares nearest each corner along these lines belong to
        // the corner islands and stay.
        for (int32_t column = 6; column <= columns - 5; ++column) {
            // With 60 columns this clears columns 6 to 55 of rows 2 and rows - 1, leaving columns
            // 2 to 5 and 56 to 59 to the corner blocks.
            clear(2, column);
            clear(rows - 1, column);
        }
        for (int32_t row = 6; row <= rows - 5; ++row) {
            clear(row, 2);
            clear(row, columns - 1);
        }
    });
}
