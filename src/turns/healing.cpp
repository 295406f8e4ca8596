#include "turns/healing.h"

#include "display/sounds.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/remote_update.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/orders_patrol.h"
#include "turns/turn_state.h"

namespace {

// A unit heals only while it has not moved since the day began.
bool isCandidate(int32_t unit)
{
    const PieceInfo& p = piece(unit);
    return p.Spd == GetMaxSpeedF(unit) && p.Str < GetMaxStrengthF(unit) && p.Own == gbytWhosTurn;
}

// Strength gained where the unit rests: aircraft on their own kind of
// landing place, warships twice as fast as other units in a city.
int16_t healingGain(int32_t unit)
{
    const PieceInfo& p = piece(unit);
    const PieceInfo& square = piece(p.Loc);
    if (p.Cat == Cat::Air) {
        const uint8_t top = piece(square.OcI).Typ;
        return top == Typ::City || top == Typ::AircraftCarrier || top == Typ::AirBase ? 1 : 0;
    }
    if (square.OcT != OcT::City)
        return 0;
    switch (p.Typ) {
    case Typ::Destroyer:
    case Typ::Submarine:
    case Typ::Cruiser:
    case Typ::AircraftCarrier:
    case Typ::Battleship:
    case Typ::IcbmSub:
        return 2;
    default:
        return 1;
    }
}

// Adds the gain, capped at full strength; true when the unit is now full.
bool heal(int32_t unit, int16_t gain)
{
    PieceInfo& p = piece(unit);
    p.Str = static_cast<int16_t>(p.Str + gain);
    const int16_t full = GetMaxStrengthF(unit);
    if (p.Str < full)
        return false;
    p.Str = full;
    return true;
}

} // namespace

void HealUnitsP()
{
    guardP("HealUnitsP", [] {
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i) {
            if (!isCandidate(i))
                continue;
            if (heal(i, healingGain(i)))
                ClearOrdersP(i);
            if (gbytGameType == GameType::Network)
                RemoteUpdatePropertiesP(i);
        }
    });
}

void HealSingleUnitsP(int32_t unit)
{
    guardP("HealSingleUnitsP", [unit] {
        if (!isCandidate(unit))
            return;
        const int16_t gain = healingGain(unit);
        heal(unit, gain);
        if (gain > 0 && (gbytGameType != GameType::OnePlayer || piece(unit).Own == Own::Green))
            SoundPlayP(11);
        if (gbytGameType == GameType::Network)
            RemoteUpdatePropertiesP(unit);
    });
}
