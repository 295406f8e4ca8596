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

AttackOdds attackOddsF(int32_t attacker, int32_t defender)
{
    const PieceInfo& a = piece(attacker);
    const PieceInfo& d = piece(defender);
    AttackOdds odds;
    odds.hitNumber = tableDigit(d.Typ, a.Typ);
    // A missile can be sent at a Patriot battery, but the battery always
    // shoots it down first.
    const bool missile = a.Typ == Typ::TacticalMissile || a.Typ == Typ::NuclearMissile;
    if (missile && d.Typ == Typ::Patriot)
        odds.hitNumber = kNoRollHits;
    if (odds.hitNumber == 0)
        return odds;
    // Experience counts between units only: a city, base, rig or battery
    // keeps its table digit, even a 1.
    if (d.Cat != Cat::CityOrStructure) {
        odds.experienceAdder = experienceAdderF(attacker, defender);
        odds.hitNumber = static_cast<int16_t>(odds.hitNumber - odds.experienceAdder);
        if (odds.hitNumber <= 1)
            odds.hitNumber = kLowestHitNumber;
    }
    // Infantry dug in on rough ground is harder to hit, even for a
    // veteran attacker: the cover comes after the floor.
    if (d.Typ == Typ::Infantry) {
        const uint8_t terrain = piece(d.Loc).Typ;
        if (terrain == Typ::Forest)
            odds.hitNumber = static_cast<int16_t>(odds.hitNumber + 1);
        else if (terrain == Typ::Mountain)
            odds.hitNumber = static_cast<int16_t>(odds.hitNumber + 2);
    }
    return odds;
}

void CheckAttackP()
{
    guardP("CheckAttackP", [] {
        const PieceInfo& attacker = piece(gCPI);
        if (attacker.Spd < 1) {
            SoundPlayP(kErrorSound);
            gbolIsTargetInRange = false;
            return;
        }
        const AttackOdds odds = attackOddsF(gCPI, glngTargetPiece);
        gintHitNumber = odds.hitNumber;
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
        gintExperienceAdder = odds.experienceAdder;
        gbolIsTargetInRange = CheckDistanceF(gCPI, glngTargetPiece) <= gbytRange;
    });
}
