#include "combat/attack_resolve.h"

#include "ai/memory.h"
#include "combat/attack_test.h"
#include "combat/bombing_state.h"
#include "combat/hit_animation.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "storage/checksum_strength.h"
#include "storage/game_register_state.h"
#include "turns/end_game.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* kName = "AttackResolveP";
constexpr int16_t kMissSound = 9;

bool isAircraft(const PieceInfo& p) { return p.Cat == Cat::Air; }

// One side's hit count; a neutral side counts nothing.
void countHitFor(uint8_t owner)
{
    if (owner == Own::Green)
        ++glngPlayer1HitsScored;
    else if (owner == Own::Red)
        ++glngPlayer2HitsScored;
}

// "Lite Tank-812 with strength of 4/4".
std::string describe(int32_t p)
{
    GatherPieceDataP(p);
    return gstrUnitTypeName + "-" + std::to_string(p) + " with strength of " +
           strengthText(piece(p).Str, gbytMaxStrength);
}

std::string typeName(int32_t p)
{
    GatherPieceDataP(p);
    return gstrUnitTypeName;
}

// The damage one hit of the attacker does, its type's damage loaded.
uint8_t attackerDamage(const PieceInfo& attacker, const PieceInfo& defender)
{
    if (attacker.Typ == Typ::Submarine)
        return 5;
    if ((attacker.Typ == Typ::Bomber || attacker.Typ == Typ::Appache) && isAircraft(defender))
        return 3;
    return gbytDamage;
}

// The damage of the defender's return fire, its type's damage loaded.
uint8_t returnFireDamage(const PieceInfo& attacker, const PieceInfo& defender)
{
    if (defender.Typ == Typ::City && (attacker.Typ == Typ::Fighter || attacker.Typ == Typ::Bomber))
        return 3;
    if ((defender.Typ == Typ::Bomber || defender.Typ == Typ::Appache) && isAircraft(attacker))
        return 3;
    return gbytDamage;
}

// The local side's losses come off the integrity total, never more than the
// strength the piece had left.
void lowerIntegrityTotal(const PieceInfo& hit, uint8_t damage)
{
    if (hit.Own != GetPlayerNumberF())
        return;
    glngCheckSumStrength -= std::min<int32_t>(damage, hit.Str);
    DatabaseUpdateCheckSumStrengthP();
}

bool shouldCentreOnAttacker(bool remote, const PieceInfo& defender)
{
    if (gbytGameType == GameType::Network)
        return !remote;
    if (gbytGameType == GameType::OnePlayer)
        return gbytWhosTurn == 1 || defender.Own != Own::Neutral;
    return false;
}

// A city or structure has no orders to cancel: a bombed city's orders
// hold the income it gets back when the bombing ends.
void cancelOrders()
{
    for (int32_t p : {gCPI, glngTargetPiece}) {
        PieceInfo& q = piece(p);
        if (q.Cat == Cat::CityOrStructure)
            continue;
        if (gbytGameType == GameType::Network || q.Own == Own::Green)
            q.Ord = Ord::None;
    }
}

// The computer remembers where the human's submarines fought, attacking or
// attacked, to hunt them down.
void recordAttackingSubs()
{
    if (gbytGameType != GameType::OnePlayer)
        return;
    for (int32_t p : {gCPI, glngTargetPiece}) {
        const PieceInfo& q = piece(p);
        if (q.Own == Own::Green && (q.Typ == Typ::Submarine || q.Typ == Typ::IcbmSub))
            AiRecordAttackingSubsP(p, q.Loc);
    }
}

// Neither side hides from the other while they fight.
void revealFighters()
{
    const PieceInfo& a = piece(gCPI);
    const PieceInfo& d = piece(glngTargetPiece);
    if (a.Own == Own::Neutral || d.Own == Own::Neutral || !a.Alv || !d.Alv)
        return;
    for (int32_t p : {gCPI, glngTargetPiece}) {
        const int16_t image = GetICIF(p);
        spriteImage(image).visible = true;
        bringImageToFront(image);
    }
}

void sendRoll(uint8_t roll, bool cityBombing, int16_t distance)
{
    if (gbytGameType != GameType::Network || gbolIsRemoteAction)
        return;
    std::string text = attackResultMessage(gCPI, glngTargetPiece, roll, gintHitNumber, cityBombing, distance);
    DataOutP(text);
}

// The attacker's move (and an aircraft's fuel) for the attack; an aircraft
// flown dry comes down. Returns the attacker's description from before a
// crash.
std::string spendMove(int32_t attacker, int32_t defender, bool silent)
{
    PieceInfo& a = piece(attacker);
    a.Spd = static_cast<int16_t>(a.Spd - 1);
    const std::string description = silent ? std::string() : describe(attacker);
    if (isAircraft(a)) {
        a.Fue = static_cast<int16_t>(a.Fue - 1);
        if (a.Fue <= 0) {
            DisableBlinkTimerP();
            UnloadUnitP(attacker, attacker, defender, 0);
        }
    }
    return description;
}

void resolveHit(bool silent, bool cityBombing)
{
    const int32_t attacker = gCPI;
    const int32_t defender = glngTargetPiece;
    if (cityBombing)
        gbolIsBombingHit = true;
    if (piece(defender).Own != Own::Neutral)
        countHitFor(piece(attacker).Own);
    GatherPieceDataP(attacker);
    const uint8_t damage = attackerDamage(piece(attacker), piece(defender));
    const int16_t attackSound = gintAttackSound;
    // A bombing strike's effect on the city is the strike's own business.
    if (!cityBombing) {
        lowerIntegrityTotal(piece(defender), damage);
        piece(defender).Str = static_cast<int16_t>(piece(defender).Str - damage);
    }
    if (!silent) {
        SoundPlayP(attackSound);
        DisplayHitP(defender, defender);
        PauseP(0.5f);
    }
    const std::string defenderText = silent ? std::string() : describe(defender);
    if (piece(defender).Str <= 0)
        UnloadUnitP(defender, attacker, defender, silent ? 1 : 0);
    if (gbolGameOver)
        return;
    const std::string attackerText = spendMove(attacker, defender, silent);
    if (!silent)
        addInfoBarLine(attackerText + " scores a hit on " + defenderText);
}

void resolveMiss(bool silent, bool cityBombing, int16_t distance)
{
    const int32_t attacker = gCPI;
    const int32_t defender = glngTargetPiece;
    if (cityBombing)
        gbolIsBombingHit = false;
    countHitFor(piece(defender).Own);
    GatherPieceDataP(defender);
    if (gbytRange < distance) {
        if (!silent) {
            addInfoBarLine(typeName(attacker) + "-" + std::to_string(attacker) + " attacked and missed");
            SoundPlayP(kMissSound);
        }
    } else {
        const uint8_t damage = returnFireDamage(piece(attacker), piece(defender));
        const int16_t attackSound = gintAttackSound;
        lowerIntegrityTotal(piece(attacker), damage);
        piece(attacker).Str = static_cast<int16_t>(piece(attacker).Str - damage);
        const std::string defenderText = silent ? std::string() : describe(defender);
        // A mine goes off when it fires back.
        if (piece(defender).Typ == Typ::Mine)
            UnloadUnitP(defender, attacker, defender, 0);
        if (!silent) {
            SoundPlayP(attackSound);
            DisplayHitP(attacker, defender);
            PauseP(0.5f);
            mapDisplay().refreshWindow();
            addInfoBarLine(describe(attacker) + " just got hit by " + defenderText);
        }
    }
    if (piece(attacker).Str <= 0) {
        setBlinkTimerOn(false);
        DisableBlinkTimerP();
        UnloadUnitP(attacker, attacker, defender, 0);
        EndUnitMoveP(attacker);
        return;
    }
    spendMove(attacker, defender, true);
}

} // namespace

void AttackResolveP(bool remote, bool cityBombing, int16_t distance)
{
    guardP(kName, [&] {
        gbolIsBombingHit = false;
        const bool silent = remote && piece(glngTargetPiece).Own == Own::Neutral;
        if (shouldCentreOnAttacker(remote, piece(glngTargetPiece)))
            ScrollMapToLocationP(0, 0, gCPI);
        uint8_t roll = 0;
        if (remote) {
            roll = gbytRemoteDiceRoll;
            // The message carries no adder; the records it comes from are
            // the same on both machines until the battle is counted.
            gintExperienceAdder = experienceAdderF(gCPI, glngTargetPiece);
            // Both copies of the two pieces lose their orders, as on the
            // attacking machine: the attacked side's sentry wakes where its
            // player sees it.
            cancelOrders();
        } else {
            if (!gbolIsTargetInRange)
                return;
            cancelOrders();
            recordAttackingSubs();
            roll = static_cast<uint8_t>(std::floor(Rnd() * 10.0f) + 1);
        }
        revealFighters();
        gbolIsTargetInRange = false;
        ++piece(gCPI).Bat;
        ++piece(glngTargetPiece).Bat;
        sendRoll(roll, cityBombing, distance);
        if (!silent)
            addInfoBarLine("The dice roll = " + std::to_string(roll) + "   The hit Num is " +
                           std::to_string(gintHitNumber) + "    The attacker's experience adder is " +
                           std::to_string(gintExperienceAdder));
        if (roll >= gintHitNumber)
            resolveHit(silent, cityBombing);
        else
            resolveMiss(silent, cityBombing, distance);
        gbolIsTargetInRange = false;
    });
}
