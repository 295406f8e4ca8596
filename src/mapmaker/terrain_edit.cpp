#include "mapmaker/terrain_edit.h"

#include "combat/darkness_mask.h"
#include "display/painters.h"
#include "model/pieces.h"
#include "platform/guard.h"

void placeMapMakerTerrain(int32_t square, uint8_t item, uint8_t owner)
{
    // The tile is painted before the type changes; the mask's repaint then
    // shows the new type and its neighbours' new coasts.
    skipOnError([&] { PaintingMapSquareP(square); });
    skipOnError([&] { DarknessMaskP(piece(square).Loc, 1); });
    skipOnError([&] {
        piece(square).Typ = item;
        terrainChanged();
    });
    skipOnError([&] { piece(square).Own = owner; });
    skipOnError([&] {
        if (item == Typ::WaterOil || item == Typ::LandOil)
            piece(square).Val = 10;
    });
}
