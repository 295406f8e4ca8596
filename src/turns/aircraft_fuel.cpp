#include "turns/aircraft_fuel.h"

#include "display/map_display.h"
#include "display/sounds.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/remote_update.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

namespace {

bool isRefuellingPlace(const PieceInfo& p, uint8_t owner)
{
    return p.Own == owner && (p.Typ == Typ::City || p.Typ == Typ::AircraftCarrier || p.Typ == Typ::AirBase);
}

void cancelRoute(PieceInfo& a)
{
    a.PathStr.clear();
    a.Pat = 0;
    a.PatStr = "0";
}

} // namespace

bool fuelCheckEndsAction(int32_t aircraft)
{
    return guardF("CheckFuelLevelP", false, [aircraft] {
        PieceInfo& a = piece(aircraft);
        if (a.Typ == Typ::TacticalMissile || a.Typ == Typ::NuclearMissile)
            return false;
        // The computer steers its own aircraft by its own fuel rules.
        if (gbytGameType == GameType::OnePlayer && a.Own == Own::Red)
            return false;

        SearchRadiusP(a.Fue, aircraft);
        int16_t best = gintMapColumns;
        int32_t nearest = 0;
        for (int32_t k = 1; k <= glngSearchResultCount; ++k) {
            const int32_t place = glngSearchResults.at(static_cast<size_t>(k));
            if (!isRefuellingPlace(piece(place), a.Own))
                continue;
            const int16_t d = CheckDistanceF(aircraft, place);
            if (d < best) {
                best = d;
                nearest = place;
                if (best < a.Fue - 1)
                    return false;
            }
        }
        // With no place in reach there is nothing to turn back to (and an
        // explorer's destination must name a real place).
        if (nearest == 0 || (best != a.Fue - 1 && best != a.Fue))
            return false;

        if (a.Mis == Mis::RemoveDarkness) {
            a.Ord = Ord::Destination;
            a.Des = piece(nearest).Loc;
            cancelRoute(a);
            return a.Spd < 1;
        }
        if (gbolLowFuelWarned)
            return false;
        gbolLowFuelWarned = true;
        SoundPlayP(13);
        addInfoBarLine("LOW FUEL!!  Turn back now or risk losing the plane.");
        a.Mis = Mis::None;
        a.Ord = Ord::None;
        cancelRoute(a);
        return a.Spd < 1;
    });
}

void CheckFuelLevelP(int32_t aircraft)
{
    guardP("CheckFuelLevelP", [aircraft] {
        if (fuelCheckEndsAction(aircraft))
            EndUnitMoveP(aircraft);
    });
}

void FuelReductionP()
{
    guardP("FuelReductionP", [] {
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i) {
            PieceInfo& p = piece(i);
            if (p.Cat != Cat::Air || p.Own != gbytWhosTurn || piece(p.Loc).OcI != i)
                continue;
            p.Fue = static_cast<int16_t>(p.Fue - p.Spd);
            if (gbytGameType != GameType::Network)
                continue;
            // The other machine burns nothing of this side's: it takes the
            // record, as it does the healing's. The record's fuel has two
            // digits and no sign, so here the burn stops at an empty tank,
            // and both machines hold the same number. Nothing in the game
            // tells an empty tank from one below empty: the aircraft's next
            // step crashes it either way, unless it lands in a city, carrier
            // or air base, which fills the tank.
            if (p.Fue < 0)
                p.Fue = 0;
            RemoteUpdatePropertiesP(i);
        }
    });
}
