#include "combat/attack_test.h"

#include "combat/experience.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/hit_numbers.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t kNoRollHits = 99;
constexpr int16_t kOutsideTable = 6;
constexpr int16_t kLowestHitNumber = 2;
constexpr int16_t kErrorSound = 5;

bool isLocalSidesTurn() { return gbytWhosTurn == (gbolIsMaster ? 1 : 2); }

// The table digit for the pair; a defender without a row (a dead slot or a
// square) gets the middle of the die.
int16_t tableDigit(uint8_t defenderType, uint8_t attackerType)
{
    const int32_t index = (int32_t{defenderType} - 1) * 21 + attackerType;
    if (index < 1 || index > 567)
        return kOutsideTable;
    return gbytHitNumbers.at(static_cast<size_t>(index));
}

// The aircraft has flown onto a mine it cannot attack: the player gets to
// see what stopped it.
void showMineFoundByAircraft(const PieceInfo& attacker, int32_t defender)
{
    const PieceInfo& d = piece(defender);
    if (attacker.Cat != Cat::Air || d.Typ != Typ::Mine || !d.Alv)
        return;
    const int16_t image = GetICIF(defender);
    spriteImage(image).visible = true;
    bringImageToFront(image);
}

} // namespace

int16_t experienceAdderF(int32_t attacker, int32_t defender)
{
    if (piece(defender).Cat == Cat::CityOrStructure)
        return 0;
    const double difference =
        static_cast<double>(GetExperienceF(attacker)) - static_cast<double>(GetExperienceF(defender));
    return static_cast<int16_t>(std::max(0.0, std::floor(difference / 15.0)));
}

void CheckAttackP()
{
    guardP("CheckAttackP", [] {
        const PieceInfo& attacker = piece(gCPI);
        const PieceInfo& defender = piece(glngTargetPiece);
        if (attacker.Spd < 1) {
            SoundPlayP(kErrorSound);
            gbolIsTargetInRange = false;
            return;
        }
        gintHitNumber = tableDigit(defender.Typ, attacker.Typ);
        // A missile can be sent at a Patriot battery, but the battery always
        // shoots it down first.
        const bool missile = attacker.Typ == Typ::TacticalMissile || attacker.Typ == Typ::NuclearMissile;
        if (missile && defender.Typ == Typ::Patriot)
            gintHitNumber = kNoRollHits;
        if (gintHitNumber == 0) {
            // The computer's refused attacks are silent and reveal nothing.
            if (isLocalSidesTurn()) {
                SoundPlayP(kErrorSound);
                showMineFoundByAircraft(attacker, glngTargetPiece);
            }
            gbolIsTargetInRange = false;
            gbolIsMoveAllowed = false;
            gbolIsMoveBlocked = true;
            return;
        }
        gintExperienceAdder = 0;
        // Experience counts between units only: a city, base, rig or battery
        // keeps its table digit, even a 1.
        if (defender.Cat != Cat::CityOrStructure) {
            gintExperienceAdder = experienceAdderF(gCPI, glngTargetPiece);
            gintHitNumber = static_cast<int16_t>(gintHitNumber - gintExperienceAdder);
            if (gintHitNumber <= 1)
                gintHitNumber = kLowestHitNumber;
        }
        // Infantry dug in on rough ground is harder to hit, even for a
        // veteran attacker: the cover comes after the floor.
        if (defender.Typ == Typ::Infantry) {
            const uint8_t terrain = piece(defender.Loc).Typ;
            if (terrain == Typ::Forest)
                gintHitNumber = static_cast<int16_t>(gintHitNumber + 1);
            else if (terrain == Typ::Mountain)
                gintHitNumber = static_cast<int16_t>(gintHitNumber + 2);
        }
        gbolIsTargetInRange = CheckDistanceF(gCPI, glngTargetPiece) <= gbytRange;
    });
}
