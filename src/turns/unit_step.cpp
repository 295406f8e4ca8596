/*
 * MoveUnitP carries out the step check's verdict for the current piece gCPI: with gbolIsAttack and
 * gbolIsMoveAllowed both set it runs an attack, else with gbolIsMoveAllowed alone it moves the
 * piece onto the square at gintNextRow / gintNextCol. The move runs in a fixed order: the squares'
 * top pieces, the sound and pauses, then the map picture, sight, containers, movement and fuel,
 * and network records, and last the fuel crash, info bar and Patriot checks. The pauses let events
 * run, so the mover may be dead by the time the step goes on.
 */
#include "turns/unit_step.h"

#include "ai/counts.h"
#include "combat/attack_resolve.h"
#include "combat/attack_test.h"
#include "combat/bomber_strike.h"
#include "combat/cruise_missile.h"
#include "combat/darkness.h"
#include "combat/hit_animation.h"
#include "combat/invisibility.h"
#include "combat/mines.h"
#include "combat/nuclear_blast.h"
#include "combat/patriot.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/names.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/movement_messages.h"
#include "network/remote_update.h"
#include "network/turn_messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/movie_record.h"
#include "turns/aircraft_fuel.h"
#include "turns/human_turn.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"

#include <string>

namespace {

// Only actions begun on this machine go out; a replayed action of the other side
// (gbolIsRemoteAction) is not echoed back to it.
void send(std::string text)
{
    if (isNetworkGame() && !gbolIsRemoteAction)
        DataOutP(text);
}

void sendRecord(int32_t p)
{
    if (isNetworkGame() && !gbolIsRemoteAction)
        RemoteUpdatePropertiesP(p);
}

// Inclusive at both ends, so a range covers every Typ whose value lies between the two named ones.
bool between(uint8_t v, uint8_t low, uint8_t high) { return v >= low && v <= high; }

// The first branch that matches wins: a Tactical Missile against a City takes the city branch,
// never the unit branch below it.
void attack()
{
    const int32_t mover = gCPI;
    const int32_t target = glngTargetPiece;
    const uint8_t m = piece(mover).Typ;
    const uint8_t t = piece(target).Typ;
    if (m == Typ::NuclearMissile && between(t, Typ::City, Typ::OilRig)) {
        send(nuclearBlastMessage(mover, target));
        DisplayNuclearBlastP(mover, target);
    } else if (m == Typ::TacticalMissile && t == Typ::City) {
        send(cruiseMissileCityMessage(mover, target));
        DisplayCruiseMissileAttackCityP(mover, target);
    } else if (m == Typ::TacticalMissile && (between(t, Typ::Artillery, Typ::Appache) ||
                                             between(t, Typ::Destroyer, Typ::Mine) || t == Typ::AirBase ||
                                             t == Typ::OilRig)) {
        send(cruiseMissileUnitMessage(mover, target));
        DisplayCruiseMissileAttackUnitP(mover, target);
    } else if ((m == Typ::Fighter || m == Typ::Bomber) && t == Typ::City) {
        DoFighterBomberAttackCityP();
    } else if (m == Typ::HeavyBomber && t == Typ::City) {
        DoHeavyBomberAttackCityP(mover, target);
    } else if (t == Typ::Mine && (between(m, Typ::Destroyer, Typ::InvasionCraft) ||
                                  between(m, Typ::AircraftCarrier, Typ::IcbmSub) || m == Typ::Engineer)) {
        // The Cruiser lays mines and fights them by the table instead.
        send(mineBlastMessage(mover, target));
        // Only the movers named here set off the mine; any other mover on a mine goes through the
        // attack table.
        DisplayMineBlastP(mover, target);
    } else {
        GatherPieceDataP(mover);
        CheckAttackP();
        // The table path gathers the mover's data, runs the attack test, then resolves with the
        // mover-target distance, which covers a target that is not adjacent.
        AttackResolveP(false, false, CheckDistanceF(mover, target));
    }
}

void stepDelay(int32_t mover)
{
    // In a one-player game the computer's steps wait gsngEnemyMoveDelay when every piece is shown,
    // 0.6 s only when the mover's sprite is visible, and not at all otherwise.
    if (gbytGameType == GameType::OnePlayer && gbytWhosTurn == 2) {
        if (gbolAllPiecesVisible)
            PauseP(gsngEnemyMoveDelay);
        else if (spriteImage(GetICIF(mover)).visible)
            PauseP(0.6f);
    } else if (piece(mover).Ord == Ord::Destination) {
        // Other units wait only under Destination orders; a step the player made by hand gets no
        // extra pause.
        PauseP(gsngAutoMoveDelay);
    }
}

void showOnMap(int32_t mover, int32_t oldSquare, int32_t oldTop)
{
    const int16_t image = GetICIF(mover);
    SpriteImage& sprite = spriteImage(image);
    // Columns and rows count from 1: with a tile size of 32, column 3 puts the sprite's left edge
    // at 64.
    sprite.left = (gintNextCol - 1) * gbytTileSize;
    sprite.top = (gintNextRow - 1) * gbytTileSize;
    // m.Loc already holds the new square, so the result is new column minus old: stepping from
    // column 5 to column 4 gives -1, which mirrors the picture.
    gintFacing = checkedNarrow<int16_t>(GetColF(mover) - GetColF(oldSquare));
    PaintingAnimateUnitsP(mover);
    setImagePicture(image, picBitBlt);
    bringImageToFront(image);
    // Leaving from under another piece: that piece's picture must be drawn
    // again where the mover stood.
    if (oldTop != mover)
        mapDisplay().imageChanged(image);
}

void lookAround(int32_t mover)
{
    const PieceInfo& m = piece(mover);
    MovieRecordDataP(mover, MovieAction::Placed, m.Own, m.Loc, 0);
    // The computer's own units in a one-player game take the computer's visibility update; every
    // other unit clears darkness and updates invisibility.
    if (gbytGameType != GameType::OnePlayer || m.Own == Own::Green) {
        DarknessRemoveP(mover);
        InvisibilityUpdateP(mover, 0);
    } else {
        InvisibilityCpuUpdateP(mover);
    }
}

void settleContainers(int32_t mover, int32_t oldContainer)
{
    PieceInfo& m = piece(mover);
    const PieceInfo& newSquare = piece(m.Loc);
    // A step always leaves the old square, so a carried mover leaves its
    // container, even as the top piece of that square (its container
    // stopped under another piece of its side that walked on, and the sweep
    // gave the bare square to the rider).
    if (m.Cry.starts_with("B"))
        ContainerUnitIsLeavingP(mover, oldContainer);
    // gbolEnteredContainer comes from the step check and is cleared by MoveUnitP after the step.
    if (gbolEnteredContainer) {
        const bool walkedIntoCity =
            (m.Cat == Cat::Land || m.Cat == Cat::Sea) && newSquare.OcT == OcT::City;
        if (!walkedIntoCity) {
            // Boarding ends the movement: the step's own cost takes the rest.
            m.Spd = gbytTerrainMoveCost;
            bringImageToFront(GetICIF(newSquare.OcI));
            if (m.Cat == Cat::Air)
                m.Fue = static_cast<int16_t>(gbytMaxFuel + 1);
        }
    }
    if (m.Cry.size() > 1)
        ContainerMoveContentsP(mover);
}

void spendMovement(int32_t mover)
{
    PieceInfo& m = piece(mover);
    // Land units pay the terrain cost of the square they entered; sea and air units pay 1 per
    // step.
    m.Spd = checkedNarrow<int16_t>(m.Spd - (m.Cat == Cat::Land ? gbytTerrainMoveCost : 1));
    if (m.Cat != Cat::Air)
        return;
    m.Fue = checkedNarrow<int16_t>(m.Fue - 1);
    // Each air step burns one fuel, and the fuel check decides whether the caller must end the
    // action.
    gbolStepEndsAction = fuelCheckEndsAction(mover);
}

void sendStepRecords(int32_t mover, int32_t oldSquare, int32_t oldTop, int32_t oldContainer, bool moverAlive)
{
    // A mover that died during the pauses still sends the squares it left and entered, but not its
    // own record or its visibility check.
    if (!isNetworkGame())
        return;
    send(departureMessage(oldSquare, oldTop));
    const int32_t newSquare = squareAt(gintNextRow, gintNextCol);
    if (moverAlive)
        sendRecord(mover);
    sendRecord(newSquare);
    const int32_t newTop = piece(newSquare).OcI;
    // The new square's top piece is sent only when the mover went in under it.
    if (newTop != mover && newTop != NoOccupant)
        sendRecord(newTop);
    sendRecord(oldSquare);
    // The piece left on top there: the one the mover left from under, or a
    // unit of its side that stayed when the mover was on top.
    const int32_t leftOnTop = piece(oldSquare).OcI;
    if (leftOnTop != mover && leftOnTop != NoOccupant)
        sendRecord(leftOnTop);
    // A container under a city's picture is no square's top piece: the list
    // the mover left goes on its own, or the other machine keeps the rider.
    if (oldContainer != 0 && oldContainer != leftOnTop)
        sendRecord(oldContainer);
    if (moverAlive)
        send(visibilityCheckMessage(mover));
}

// An aircraft alive with no fuel left falls: a plane stepping with 1 fuel drops to 0 in
// spendMovement and crashes here.
void crashWithoutFuel(int32_t mover)
{
    const PieceInfo& m = piece(mover);
    if (m.Cat != Cat::Air || m.Fue > 0 || !m.Alv)
        return;
    send(unitLostMessage(mover, glngTargetPiece));
    DisableBlinkTimerP();
    DisplayHitP(mover, mover);
    PauseP(0.15f);
    // The mover is passed as both the dead piece and the attacker.
    UnloadUnitP(mover, mover, glngTargetPiece, 0);
}

void reportOnInfoBar(int32_t mover, const UnitLineRules& rules)
{
    // Lines go only to the info bar of the side this machine plays.
    if (piece(mover).Own != GetPlayerNumberF())
        return;
    addInfoBarLine(presentedUnitLine(mover, rules));
}

void patriotsFireAt(int32_t mover)
{
    // Cleared first, so a firing left over from an earlier check is not taken for this one.
    gbolPatriotFired = false;
    PatriotsCheckForP(mover);
    if (!gbolPatriotFired)
        return;
    send(patriotKillMessage(mover, glngTargetPiece));
    DisableBlinkTimerP();
    gbolUnloadQuietly = true;
    UnloadUnitP(mover, mover, glngTargetPiece, 0);
    gbolUnloadQuietly = false;
    // A missile shot down ends its move here, after its removal.
    EndUnitMoveP(mover);
}

void step()
{
    const int32_t mover = gCPI;
    PieceInfo& m = piece(mover);
    // The container, the old square and its top piece are all read before m.Loc changes.
    const int32_t oldContainer = m.Cry.starts_with("B") ? AiFindUnitsContainerF(mover) : 0;
    const int32_t oldSquare = m.Loc;
    const int32_t oldTop = piece(oldSquare).OcI;
    glngMoveFromSquare = oldSquare;
    glngMoveFromSquareOccupant = oldTop;
    squareLosesTopPiece(oldSquare, mover);
    const int32_t newSquare = squareAt(gintNextRow, gintNextCol);
    m.Loc = newSquare;
    PieceInfo& entered = piece(newSquare);
    // An occupied square keeps its top piece, so the mover goes in under it; only an empty square
    // takes the mover as its top piece.
    if (entered.OcT == OcT::Empty) {
        entered.OcT = isContainerType(m.Typ) ? OcT::Container : OcT::Unit;
        entered.OcI = mover;
    }
    GatherPieceDataP(mover);
    // The rules are taken now, before the pauses below let events change the mover.
    const UnitLineRules moverRules = gatheredUnitLineRules();
    if (isThisMachinesTurn()) {
        SoundPlayP(gintMoveSound);
        PauseP(0.1f);
    }
    stepDelay(mover);

    // The pauses let events run, and one of them may have destroyed the
    // mover: its record is a dead slot now. It stops where it is; nothing
    // is spent or sent for it, and its caller sees a step not made.
    if (!m.Alv) {
        sendStepRecords(mover, oldSquare, oldTop, oldContainer, false);
        gbolIsMoveAllowed = false;
        return;
    }
    runGuardedSteps({
        {"MoveUnitP", [&] { send(unitMovedMessage(mover, newSquare)); }},
        {"MoveUnitP", [&] { showOnMap(mover, oldSquare, oldTop); }},
        {"MoveUnitP", [&] { lookAround(mover); }},
        {"MoveUnitP", [&] { settleContainers(mover, oldContainer); }},
        {"MoveUnitP", [&] { spendMovement(mover); }},
        {"MoveUnitP", [&] { sendStepRecords(mover, oldSquare, oldTop, oldContainer, true); }},
    });
    const uint8_t type = m.Typ;
    runGuardedSteps({
        {"MoveUnitP", [&] { crashWithoutFuel(mover); }},
        {"MoveUnitP", [&] { reportOnInfoBar(mover, moverRules); }},
        {"MoveUnitP", [] { mapDisplay().showChanges(); }},
        {"MoveUnitP",
         [&] {
             // After a step, only a unit under Destination orders keeps gbolIsMoveAllowed set for
             // its caller.
             if (m.Ord != Ord::Destination)
                 gbolIsMoveAllowed = false;
         }},
        {"MoveUnitP",
         [&] {
             // Only a missile still alive after the earlier steps is checked against Patriots.
             if ((type == Typ::TacticalMissile || type == Typ::NuclearMissile) && m.Alv)
                 patriotsFireAt(mover);
         }},
    });
}

} // namespace

void MoveUnitP()
{
    // Cleared on every call, so a fuel check from an earlier step cannot end this action.
    gbolStepEndsAction = false;
    // An attack moves nothing: the mover stays on its square.
    if (gbolIsAttack && gbolIsMoveAllowed) {
        guardP("MoveUnitP", [] { attack(); });
        return;
    }
    if (gbolIsMoveAllowed)
        guardP("MoveUnitP", [] { step(); });
    gbolEnteredContainer = false;
}
