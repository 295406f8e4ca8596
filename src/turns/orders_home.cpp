// The Home order: the unit heads for the nearest own City, or for an
// aircraft a strictly nearer Air Base or Aircraft Carrier.

#include "turns/orders_handlers.h"

#include "ai/searches.h"
#include "display/sounds.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

void homeOrder()
{
    if (!currentIsUnitInUse() || piece(gCPI).Spd < 1)
        return;
    const int32_t unit = gCPI;
    // Without a City in reach the map's width stays the limit for the
    // other homes too.
    int16_t limit = gintMapColumns;
    int32_t best = AiFindClosestUnitF(unit, gbytWhosTurn, Typ::City, limit, 0);
    if (best != 0)
        limit = CheckDistanceF(unit, best);
    const uint8_t type = piece(unit).Typ;
    if (type >= Typ::Fighter && type <= Typ::Appache) {
        // On equal distance the City wins over the Air Base, both over the Carrier.
        for (const uint8_t home : {Typ::AirBase, Typ::AircraftCarrier}) {
            const int32_t found = AiFindClosestUnitF(unit, gbytWhosTurn, home, limit, 0);
            if (found != 0 && (best == 0 || CheckDistanceF(unit, found) < limit)) {
                best = found;
                limit = CheckDistanceF(unit, found);
            }
        }
    }
    if (best == 0)
        return;
    piece(unit).Des = piece(best).Loc;
    SoundPlayP(8);
    piece(unit).Ord = Ord::Destination;
    resumeWalkWithCurrentUnit();
}
