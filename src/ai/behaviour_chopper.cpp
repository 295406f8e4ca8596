// The computer's Transport Choppers drop a Lite Tank or Infantry next to an
// enemy or neutral city, then come back to a computer city to wait for the
// next load.

#include "ai/behaviour_common.h"
#include "ai/behaviours.h"
#include "ai/loading.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>

namespace {

// The first Infantry or Lite Tank aboard; 0 when none.
int32_t strikerAboard(const std::vector<int32_t>& cargo)
{
    for (int32_t rider : cargo)
        if (aiIsPieceIndex(rider) && (piece(rider).Typ == Typ::Infantry || piece(rider).Typ == Typ::LiteTank))
            return rider;
    return 0;
}

// Stays put in a city; elsewhere heads for the nearest computer city within
// 13 squares, or the nearest at any distance rather than hover until its fuel
// runs out; it holds its own square only when the computer has no city.
void backToACity(int32_t chopper, uint8_t missionOnTheWay)
{
    PieceInfo& p = piece(chopper);
    if (piece(p.Loc).OcT == OcT::City) {
        p.Mis = Mis::Waiting;
        p.Ord = Ord::None;
        return;
    }
    int32_t city = AiFindClosestUnitF(chopper, Own::Red, Typ::City, 13, 0);
    if (city == 0)
        city = AiFindClosestUnitF(chopper, Own::Red, Typ::City, std::max(gintMapColumns, gintMapRows), 0);
    p.Des = city > 0 ? piece(city).Loc : p.Loc;
    p.Mis = missionOnTheWay;
    p.Ord = Ord::Destination;
}

} // namespace

void AiUnitChopperP(int32_t chopper)
{
    guardP("AiUnitChopperP", [&] {
        AiPutUnitsOnChoppersP(chopper);
        PieceInfo& p = piece(chopper);
        const std::vector<int32_t> cargo = cargoList(p.Cry);
        if (cargo.empty()) {
            backToACity(chopper, Mis::Waiting);
            return;
        }
        const int32_t striker = strikerAboard(cargo);
        if (striker == 0) {
            backToACity(chopper, Mis::None);
            return;
        }
        const int32_t target = AiFindCLosestNonCpuCityForChopperF(chopper, static_cast<int16_t>(p.Fue - 1));
        if (!aiIsPieceIndex(target))
            return;
        if (piece(target).Own == Own::Red) {
            // Short of fuel: the troops ride along to the city.
            aiGoTo(chopper, piece(target).Loc);
            return;
        }
        const int32_t landing = AiFindLandingSpotF(target, chopper);
        p.Mis = Mis::Explore;
        p.Ord = Ord::Destination;
        p.Hnt = target;
        p.Des = aiIsPieceIndex(landing) ? piece(landing).Loc : p.Loc;
        PieceInfo& s = piece(striker);
        s.Mis = Mis::HullUp;
        s.Ord = Ord::Destination;
        s.Hnt = target;
        s.Des = piece(target).Loc;
    });
}
