#include "mapmaker/piece_removal.h"

#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "setup/city_names.h"

void removeMapMakerPiece(int32_t index)
{
    PieceInfo& p = piece(index);
    if (p.Typ == Typ::City || p.Typ == Typ::NeutralCity) {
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
    const int16_t image = GetICIF(index);
    if (image >= 1 && static_cast<size_t>(image) < imgPiece.size() && imgPiece[static_cast<size_t>(image)].loaded) {
        imgPiece[static_cast<size_t>(image)] = SpriteImage{};
        mapDisplay().imageChanged(image);
    }
    AssignDeadValuesP(index);
}
