#include "ai/loading.h"

#include "model/containers.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"

namespace {

int freeCapacity(int32_t container)
{
    return int{GetMaxCapacityF(piece(container).Typ)} - int{GetWeightInContainerF(container)};
}

bool boards(int32_t unit, uint8_t type, int32_t container)
{
    const PieceInfo& u = piece(unit);
    return u.Typ == type && u.Own == Own::Red && u.Loc == piece(container).Loc && u.Cry == "A";
}

void load(int32_t unit, int32_t container)
{
    PieceInfo& u = piece(unit);
    PieceInfo& c = piece(container);
    u.Cry = "B";
    u.Mis = Mis::None;
    // A loaded container is itself never carried by the computer, so its
    // flag reads "A" whatever it said before.
    c.Cry = withCargoFlag(c.Cry + cargoEntry(unit), 'A');
    c.Mis = Mis::None;
}

// Boards qualifying units of the type, lowest index first, while at least
// `weight` stays free; with one set, stops after the first.
void loadType(int32_t container, uint8_t type, int weight, bool justOne)
{
    if (freeCapacity(container) < weight)
        return;
    for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i) {
        if (!boards(i, type, container))
            continue;
        load(i, container);
        if (justOne || freeCapacity(container) < weight)
            return;
    }
}

} // namespace

void AiPutUnitsOnChoppersP(int32_t chopper)
{
    guardP("AiPutUnitsOnChoppersP", [&] {
        const auto inCity = [&] { return piece(piece(chopper).Loc).OcT == OcT::City; };
        // A Lite Tank needs 2, yet boards only with 3 free: room stays for an Infantry.
        if (inCity() && freeCapacity(chopper) >= 3)
            loadType(chopper, Typ::LiteTank, 3, true);
        if (inCity() && freeCapacity(chopper) >= 1)
            loadType(chopper, Typ::Infantry, 1, true);
    });
}

void AiPutUnitsOnTransportsP(int32_t container)
{
    guardP("AiPutUnitsOnTransportsP", [&] {
        loadType(container, Typ::HeavyTank, 4, false);
        loadType(container, Typ::LiteTank, 2, false);
        loadType(container, Typ::Infantry, 1, false);
    });
}
