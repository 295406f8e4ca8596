/*
 * Sets the counts and terrain the world generator draws: the number of neutral city sites for a
 * density, the one place a square's terrain is written, and the draw of a land tile.
 */
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"

using world_generator::drawWhole;

// Density 4 draws 1 to 3, and any other value outside 1 to 3 gives 0. With 60 columns and Medium
// density: floor(24) + floor(6) = 30 sites.
uint8_t StartingAnyGameGetNumOfCitiesF(uint8_t density)
{
    return guardF("StartingAnyGameGetNumOfCitiesF", uint8_t{0}, [density] {
        uint8_t chosen = density;
        if (chosen == 4)
            chosen = static_cast<uint8_t>(drawWhole(3, 1));
        double factor = 0;
        switch (chosen) {
        case 1:
            factor = 0.3;
            break;
        case 2:
            factor = 0.4;
            break;
        case 3:
            factor = 0.5;
            break;
        default:
            return uint8_t{0};
        }
        const double columns = gintMapColumns;
        const int32_t sites =
            static_cast<int32_t>(std::floor(columns * factor)) + static_cast<int32_t>(std::floor(columns / 10));
        if (sites < 0 || sites > 255)
            throw Overflow();
        return static_cast<uint8_t>(sites);
    });
}

void BuildingMapUpdateTerrainArrayP(int32_t square, uint8_t terrain)
{
    // Every terrain write resets Val, Str and the category, so only Land Oil (5) and Water Oil
    // (drawn 5 to 11) come out carrying a value.
    guardP("BuildingMapUpdateTerrainArrayP", [square, terrain] {
        PieceInfo& p = piece(square);
        p.Typ = terrain;
        terrainChanged();
        p.Val = 0;
        p.Cat = Cat::Square;
        p.Str = 0;
        if (terrain == Typ::LandOil)
            p.Val = 5;
        if (terrain == Typ::Border) {
            // The Border is never dark: both players always see it.
            p.Mis = View::Explored;
            p.Ord = View::Explored;
        }
        if (terrain == Typ::WaterOil)
            p.Val = static_cast<int16_t>(drawWhole(7, 5));
    });
}

void BuildingMapRandomLandTileP()
{
    guardP("BuildingMapRandomLandTileP", [] {
        // g runs from 1 to 8: Clear in 5 draws of 8, Forest in 2 and Mountain in 1.
        const int32_t g = drawWhole(8, 1);
        if (g <= 5)
            LandTile = Typ::Clear;
        else if (g <= 7)
            LandTile = Typ::Forest;
        else
            LandTile = Typ::Mountain;
    });
}
