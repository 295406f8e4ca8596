// The computer's missiles: a Tactical Missile strikes an undefended enemy
// city within its fuel, a remembered ICBM Sub or a unit near it; a Nuclear
// Missile goes for an enemy city, from aboard a ship only once one lies next
// to it.

#include "ai/ai_state.h"
#include "ai/behaviour_common.h"
#include "ai/behaviours.h"
#include "ai/memory.h"
#include "ai/searches.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <initializer_list>

namespace {

// Far enough from the enemy's capital for its defences not to reach: the
// capital itself and every city within 2 squares of it are left alone.
bool clearOfGreenCapital(int32_t city)
{
    if (!aiIsPieceIndex(glngGreenCapital))
        return true;
    return city != glngGreenCapital && CheckDistanceF(city, glngGreenCapital) > 2;
}

bool cityWorthAMissile(int32_t city)
{
    const PieceInfo& c = piece(city);
    return c.Typ == Typ::City && c.Own == Own::Green && c.Val > 0 && clearOfGreenCapital(city) &&
           AiFindClosestUnitF(city, Own::Green, Typ::Patriot, 2, 0) == 0;
}

// The nearest city worth striking within the missile's reach (a city at
// exactly its fuel is out of reach). Missiles defending a city or riding
// with a pack keep to their own task.
bool strikeACity(int32_t missile)
{
    const PieceInfo& m = piece(missile);
    if (aiIsComputerBattleship(m.Pat) || isCityIndex(m.Pat))
        return false;
    int32_t best = m.Fue;
    bool found = false;
    for (int32_t c : searchRadiusList(static_cast<int16_t>(m.Fue - 1), missile)) {
        if (piece(c).Typ != Typ::City || piece(c).Own != Own::Green)
            continue;
        const int32_t d = CheckDistanceF(missile, c);
        if (d < best && cityWorthAMissile(c)) {
            best = d;
            aiHunt(missile, c);
            found = true;
        }
    }
    return found;
}

// Every remembered ICBM Sub in range replaces the one before: the last
// listed is struck, wherever it is now.
bool strikeARememberedIcbmSub(int32_t missile)
{
    const int32_t limit = piece(missile).Spd + 1;
    bool found = false;
    for (int32_t k = 1; k <= gintAttackingSubCount && static_cast<size_t>(k) < glngAttackingSubs.size(); ++k) {
        const int32_t sub = glngAttackingSubs[static_cast<size_t>(k)];
        if (!aiIsPieceIndex(sub) || !piece(sub).Alv || piece(sub).Typ != Typ::IcbmSub)
            continue;
        if (CheckDistanceF(missile, sub) < limit) {
            aiHunt(missile, sub);
            found = true;
        }
    }
    return found;
}

bool isMissileTarget(uint8_t type)
{
    return aiIsOneOf(type, {Typ::Artillery, Typ::LiteTank, Typ::HeavyTank, Typ::Bomber, Typ::HeavyBomber,
                            Typ::TransportChopper, Typ::Appache, Typ::Destroyer, Typ::Transport, Typ::InvasionCraft,
                            Typ::Cruiser, Typ::AircraftCarrier, Typ::Battleship});
}

bool strikeAUnitInRange(int32_t missile)
{
    int32_t best = piece(missile).Spd + 1;
    bool found = false;
    for (int32_t t : searchRadiusList(gintAiSearchRadius, missile)) {
        if (piece(t).Own != Own::Green || !isMissileTarget(piece(t).Typ))
            continue;
        const int32_t d = CheckDistanceF(missile, t);
        if (d < best) {
            best = d;
            aiHunt(missile, t);
            found = true;
        }
    }
    return found;
}

} // namespace

void AiUnitMissileP(int32_t missile)
{
    aiFirstRuleThatActs("AiUnitMissileP", missile,
                        {strikeACity, strikeARememberedIcbmSub, strikeAUnitInRange, AiWasAnAttackingSubFoundF});
}

void AiUnitNukeP(int32_t missile)
{
    guardP("AiUnitNukeP", [&] {
        PieceInfo& m = piece(missile);
        if (!m.Cry.empty() && m.Cry[0] == 'B') {
            // Aboard a ship: only a city next to it is struck, the last listed.
            for (int32_t t : searchRadiusList(1, missile))
                if (piece(t).Typ == Typ::City && piece(t).Own == Own::Green)
                    aiHunt(missile, t);
            return;
        }
        const bool targetKnown = aiIsPieceIndex(m.Hnt);
        if (targetKnown && piece(m.Hnt).Own == Own::Green && piece(m.Hnt).Alv)
            return;
        if (m.Hnt != 0 && !(targetKnown && piece(m.Hnt).Own == Own::Red))
            return;
        const int32_t city = AiFindRandomUnitF(missile, Own::Green, Typ::City, 33);
        if (aiIsPieceIndex(city)) {
            aiHunt(missile, city);
            return;
        }
        // No enemy city within its fuel: it waits where it is and looks
        // again on its next call.
        m.Mis = Mis::Hunt;
        m.Hnt = 0;
        m.Des = 0;
        m.Ord = Ord::None;
    });
}
