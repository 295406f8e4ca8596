/*
 * Plays a Tactical Missile's strike on a city or on a unit as a fixed order of guarded steps. The
 * map is centred or the missile briefly shown, its image is hidden, the hit flash plays, and the
 * damage is applied. The missile is then unloaded and its move ended. The network receivers check
 * a strike message's missile and target against this world, then set gCPI and glngTargetPiece and
 * call the same two strike functions with gbolIsRemoteAction raised, so both machines run
 * identical steps.
 */
#include "combat/cruise_missile.h"

#include "ai/memory.h"
#include "combat/combat_receivers.h"
#include "combat/hit_animation.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/scrolling.h"
#include "display/sprite_images.h"
#include "model/money.h"
#include "model/names.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

namespace {

// Taken straight off a unit target's strength: a target at 6 or less is left below 1 and
// destroyed, e.g. strength 5 becomes -1.
constexpr int16_t kMissileDamage = 6;

void hideImage(int32_t piece)
{
    const int16_t image = GetICIF(piece);
    spriteImage(image).visible = false;
    mapDisplay().imageChanged(image);
}

} // namespace

void DisplayCruiseMissileAttackCityP(int32_t missile, int32_t city)
{
    const char* name = "DisplayCruiseMissileAttackCityP";
    runGuardedSteps({
        {name,
         [&] {
             ScrollMapToLocationP(0, 0, missile);
             DisableBlinkTimerP();
         }},
        {name, [&] { hideImage(missile); }},
        {name, [&] { DisplayHitP(city, city); }},
        {name,
         [&] {
             // Pat keeps the income set aside: a city with Val 40 ends with Pat 40 and Val 0. A
             // second strike skips the copy, so Pat stays 40 instead of becoming 0.
             PieceInfo& c = piece(city);
             // A city struck again while still bombed keeps the income the
             // first strike set aside: its Val is 0 by now.
             if (c.Ord != Ord::Bombed)
                 c.Pat = c.Val;
             c.Val = 0;
             // Age and Ord are reset so the city counts as freshly bombed.
             c.Age = 0;
             c.Ord = Ord::Bombed;
         }},
        {name,
         [&] {
             PieceInfo& c = piece(city);
             // Strength is halved by integer division only from 2 up, so 7 becomes 3 and a city at
             // 1 keeps 1.
             if (c.Str >= 2)
                 c.Str = static_cast<int16_t>(c.Str / 2);
         }},
        {name, [] { CosmeticAdjustIncomeBarsP(); }},
        {name,
         [&] {
             // The bombed picture replaces the city's.
             setBlinkTimerOn(false);
             // The blink timer stays off while the city is animated and its picture is swapped,
             // and comes back on afterwards.
             PaintingAnimateUnitsP(city);
             PauseP(0.25f);
             // The city's picture is replaced by the bombed picture held in picBitBlt.
             setImagePicture(GetICIF(city), picBitBlt);
             setBlinkTimerOn(true);
         }},
        {name, [&] { UnloadUnitP(missile, missile, city, 0); }},
        {name,
         [] {
             if (gbytGameType == GameType::OnePlayer)
                 AiNukeSubPayloadGuiltyP();
         }},
        {name, [&] { EndUnitMoveP(missile); }},
    });
}

void DisplayCruiseMissileAttackUnitP(int32_t missile, int32_t target)
{
    const char* name = "DisplayCruiseMissileAttackUnitP";
    runGuardedSteps({
        {name,
         [&] {
             // The computer's missile stays in view a moment so the player
             // sees where it came from.
             if (gbytGameType == GameType::OnePlayer && piece(missile).Own == Own::Red) {
                 // The missile is raised to the front and the map refreshed before the pause, so
                 // the missile is drawn over whatever shares its square.
                 const int16_t image = GetICIF(missile);
                 spriteImage(image).visible = true;
                 bringImageToFront(image);
                 mapDisplay().refreshWindow();
                 PauseP(0.5f);
             }
         }},
        {name,
         [&] {
             DisableBlinkTimerP();
             hideImage(missile);
         }},
        {name, [&] { DisplayHitP(target, target); }},
        {name, [&] { piece(target).Str = static_cast<int16_t>(piece(target).Str - kMissileDamage); }},
        {name,
         [&] {
             // The target is removed before the missile itself is unloaded. A target still at 1 or
             // more keeps its reduced strength.
             if (piece(target).Str < 1)
                 UnloadUnitP(target, missile, target, 0);
         }},
        {name, [&] { UnloadUnitP(missile, missile, target, 0); }},
        {name,
         [] {
             if (gbytGameType == GameType::OnePlayer)
                 AiNukeSubPayloadGuiltyP();
         }},
        {name, [&] { EndUnitMoveP(missile); }},
    });
}

namespace {

using namespace datain;

// The missile and its target of a 38 or 42, checked: a live Tactical
// Missile of the other side and a live target of this one it may strike.
std::pair<int32_t, int32_t> strikeOf(const Fields& f, bool city)
{
    f.requireLength(10);
    // The first unit index comes after the last city, so a city can never be named as the missile.
    const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
    const auto missile = static_cast<int32_t>(f.number(1, 5, firstUnit, lastIndex(), "missile"));
    // The target's range starts at the cities, so both messages share this check before the kind
    // of target is tested.
    const auto target = static_cast<int32_t>(f.number(6, 5, glngFirstCityIndex, lastIndex(), "target"));
    const PieceInfo& m = piece(missile);
    const PieceInfo& t = piece(target);
    if (!m.Alv || m.Typ != Typ::TacticalMissile || m.Own != datain::senderSide() || !t.Alv || t.Own == m.Own)
        f.fail("no such strike here");
    const bool isCity = t.Typ == Typ::City;
    // These are the only target types a missile may strike in the unit message.
    const bool isUnit = (t.Typ >= Typ::Artillery && t.Typ <= Typ::Appache) ||
                        (t.Typ >= Typ::Destroyer && t.Typ <= Typ::Mine) || t.Typ == Typ::AirBase ||
                        t.Typ == Typ::OilRig;
    // The flag selects which kind must match: a city named in the unit message, or a unit named in
    // the city message, fails here.
    if (city ? !isCity : !isUnit)
        f.fail("target cannot be struck this way");
    return {missile, target};
}

void replayStrike(const Fields& f, bool city)
{
    // Every check runs before any global is touched, so a failed message leaves gCPI and
    // glngTargetPiece as they were.
    const auto [missile, target] = strikeOf(f, city);
    gCPI = missile;
    glngTargetPiece = target;
    centreOnTargetWhenOurs(target);
    gbolIsRemoteAction = true;
    if (city)
        DisplayCruiseMissileAttackCityP(missile, target);
    else
        DisplayCruiseMissileAttackUnitP(missile, target);
    gbolIsRemoteAction = false;
}

} // namespace

void receiveCruiseMissileCity(const Fields& f) { replayStrike(f, true); }
void receiveCruiseMissileUnit(const Fields& f) { replayStrike(f, false); }
