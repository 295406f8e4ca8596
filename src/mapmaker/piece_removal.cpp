/*
 * Takes a city or unit off the map maker's map: it lowers the city count, empties the name slot
 * and clears any capital that points at the piece, then unloads the image and marks the record
 * dead.
 */
#include "mapmaker/piece_removal.h"

#include "display/piece_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "setup/city_names.h"

void removeMapMakerPiece(int32_t index)
{
    PieceInfo& p = piece(index);
    if (p.Typ == Typ::City || p.Typ == Typ::NeutralCity) {
        // Guarded so that the count never wraps below 0.
        if (gbytTotNumOfCities > 0)
            --gbytTotNumOfCities;
        const auto slot = static_cast<size_t>(index - int32_t{gintMapColumns} * gintMapRows);
        if (slot < gstrCityNames.size())
            gstrCityNames[slot].clear();
    }
    if (index == glngGreenCapital)
        glngGreenCapital = 0;
    if (index == glngRedCapital)
        glngRedCapital = 0;
    unloadPieceImage(index);
    AssignDeadValuesP(index);
}
