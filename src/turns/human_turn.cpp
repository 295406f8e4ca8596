#include "turns/human_turn.h"

#include "combat/bombing_state.h"
#include "combat/invisibility.h"
#include "combat/mines.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/remote_update.h"
#include "network/turn_messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "turns/aircraft_fuel.h"
#include "turns/auto_move.h"
#include "turns/end_game.h"
#include "turns/frm_end_turn_prompt.h"
#include "turns/healing.h"
#include "turns/orders_patrol.h"
#include "turns/patrol_points.h"
#include "turns/player_action.h"
#include "turns/surrender.h"
#include "turns/turn_driver.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr const char* kStillYourTurn1 = "It's still your turn, when your done hit E on ";
constexpr const char* kStillYourTurn2 = "your keyboard";

// Counts the walk's entries, so a walk that hands a unit to automatic
// movement can tell whether that move re-entered it (the nested walk has
// then taken over) or was refused.
unsigned long gWalkEntries = 0;

void send(std::string text)
{
    if (isNetworkGame())
        DataOutP(text);
}

bool isAble(const PieceInfo& p) { return p.Own == gbytWhosTurn && p.Spd > 0 && p.Alv; }

void showImage(int32_t pieceIndex, bool visible)
{
    const int16_t image = GetICIF(pieceIndex);
    spriteImage(image).visible = visible;
    mapDisplay().imageChanged(image);
}

void trimInfoBar()
{
    if (infoBarText.size() > 6000) {
        infoBarText.resize(3000);
        mapDisplay().infoBarChanged();
    }
}

// The unit stops the walk and waits for the player's order.
void presentUnit(int32_t index)
{
    guardP("HumanTurnP", [&] {
        gbytBlinkState = 1;
        bringImageToFront(GetICIF(index));
        showImage(index, false);
    });
    guardP("HumanTurnP", [] {
        gbytAnimationFrame = 0;
        setBlinkTimerOn(true);
    });
    guardP("HumanTurnP", [&] { SoundPlayP(static_cast<int16_t>(piece(index).Typ + 47)); });
    guardP("HumanTurnP", [&] { GatherPieceDataP(index); });
    guardP("HumanTurnP", [&] { ScrollMapToLocationP(0, 0, index); });
    guardP("HumanTurnP", [&] {
        const PieceInfo& p = piece(index);
        if (p.Own != (gbolIsMaster ? Own::Green : Own::Red))
            return;
        if (p.Cat == Cat::Air) {
            gbolLowFuelWarned = false;
            CheckFuelLevelP(index);
        }
        addInfoBarLine(presentedUnitLine(index, gatheredUnitLineRules()));
    });
    guardP("HumanTurnP", [&] { InvisibilityUpdateP(index, 1); });
}

// The square of the patrol point the unit heads for, 0 when the patrol has
// nowhere to go (see patrolPointSquare).
int32_t patrolDestination(const PieceInfo& p)
{
    const std::string& s = p.PatStr;
    const size_t digit = s.starts_with("c") ? 1 : 0;
    if (digit >= s.size() || s[digit] < '0' || s[digit] > '9')
        return 0;
    return patrolPointSquare(s, s[digit] - '0');
}

// Set while the walk takes the current unit up again after the player's
// order for it (a destination picked, a patrol closed): that move is the
// order's own, not a step of the walk's.
bool gResumingCurrentUnit = false;

// Once the war is over, or a surrender is on its way, the walk takes no step
// of its own (the move of the order it waited for still ends) and opens no
// prompt of the turn: the war's end comes next.
bool walkStops(bool ordersOwnMove) { return gbolGameOver || (isSurrenderUnderWay() && !ordersOwnMove); }

enum class Next { Walk, SamePiece, Stop };

// Hands the unit to automatic movement; true when the move ended the unit's
// action through EndUnitMoveP, whose nested walk has then taken over.
bool movedAndWalkedOn()
{
    const unsigned long entries = gWalkEntries;
    guardP("HumanTurnP", [] { MovementDestinationP(); });
    return gWalkEntries != entries;
}

Next decide(int32_t index)
{
    PieceInfo& p = piece(index);
    if (!isAble(p))
        return Next::Walk;
    if (p.Ord == Ord::None) {
        presentUnit(index);
        return Next::Stop;
    }
    if (p.Ord != Ord::Destination)
        return Next::Walk;
    if (p.Mis == Mis::RemoveDarkness) {
        guardP("HumanTurnP", [&] {
            const int32_t d = FindDarknessF(index);
            if (isOnMap(d)) {
                piece(index).Des = d;
                piece(index).Ord = Ord::Destination;
            }
        });
    }
    if (p.Mis == Mis::None || p.Mis == Mis::RemoveDarkness) {
        guardP("HumanTurnP", [] { setBlinkTimerOn(true); });
        gbolIsTurnWalkBusy = true;
        guardP("HumanTurnP", [&] {
            if (piece(index).Alv)
                showImage(index, true);
        });
        guardP("HumanTurnP", [&] { InvisibilityUpdateP(index, 1); });
        // Either the nested walk has taken over, or the move ended without
        // ending the action (arrived with moves left, a step refused, no
        // path, nothing left to explore): then the unit stays the current
        // one and waits for the player.
        guardP("HumanTurnP", [] { MovementDestinationP(); });
        gbolIsTurnWalkBusy = false;
        return Next::Stop;
    }
    if (p.Mis == Mis::Patrol) {
        const int32_t destination = patrolDestination(p);
        if (destination == 0) {
            // Passed over it would stay on patrol for ever: the player has
            // it back, and the walk presents it now.
            cancelPatrol(index);
            return Next::SamePiece;
        }
        gbolIsTurnWalkBusy = true;
        guardP("HumanTurnP", [&] {
            if (piece(index).Alv)
                showImage(index, true);
            setBlinkTimerOn(true);
        });
        guardP("HumanTurnP", [&] { InvisibilityUpdateP(index, 1); });
        const int16_t speedBefore = piece(index).Spd;
        const int32_t squareBefore = piece(index).Loc;
        piece(index).Des = destination;
        const bool walkedOn = movedAndWalkedOn();
        gbolIsTurnWalkBusy = false;
        if (walkedOn)
            return Next::Stop;
        // A patrol that reached its point with movement left goes on to the
        // next point at once; one that could not move is passed over.
        const PieceInfo& after = piece(index);
        const bool moved = after.Spd != speedBefore || after.Loc != squareBefore;
        return moved ? Next::SamePiece : Next::Walk;
    }
    return Next::Walk;
}

// A destination or patrol pick still open when another unit is taken up
// ends: its unit keeps no orders half given (a patrol never closed could
// never run), and the player's keys and clicks work again.
void endOpenPick()
{
    if (piece(gCPI).Mis == Mis::Patrol)
        cancelPatrol(gCPI);
    else
        ClearOrdersP(gCPI);
}

void firstTurn()
{
    runGuardedSteps({
        {"HumanTurnP", [] { mapDisplay().refreshWindow(); }},
        {"HumanTurnP", [] { gbolIsTurnWalkBusy = true; }},
        {"HumanTurnP",
         [] {
             deskDisplay().setLabel("lblPlayer1Income", gstrPlayer1Name + "'s Income");
             deskDisplay().setLabel("lblPlayer2Income", gstrPlayer2Name + "'s Income");
         }},
        {"HumanTurnP",
         [] {
             gstrMessageCaption = " End First Turn";
             gintMessagePicture = 39;
             gbytMessageOwner = 0;
             gbytMessageFrames = 8;
             gstrMessageText = std::string("Its your first turn and you have no pieces. ") +
                               "You can buy a piece now or save your money. " +
                               "When your done choose [End-Turn] from the [Orders] menu. ";
             const TurnQuestion waiting(loadedMessageWindow());
             showMessageWindowModal();
         }},
        {"HumanTurnP", [] { PauseP(0.25f); }},
        // The other side's surrender taken at the box ends the war: nothing
        // of the turn follows it.
        {"HumanTurnP",
         [] {
             if (walkStops(false))
                 return;
             infoBarText = std::string(kStillYourTurn1) + kStillYourTurn2;
             mapDisplay().infoBarChanged();
         }},
        {"HumanTurnP",
         [] {
             if (walkStops(false))
                 return;
             gbolIsFirstTurn = false;
             turnDisplay().setBuyEnabled(true);
         }},
        {"HumanTurnP", [] { PauseP(0.25f); }},
        {"HumanTurnP", [] { gbolIsTurnWalkBusy = false; }},
    });
}

// One run over the units from after the walk index; true when the walk
// stopped (a unit presented, a move took over, the game ended).
bool walkOnce()
{
    const int32_t end = glngTotNumOfPieces;
    for (gCPI = firstUnitIndex(); gCPI <= end; ++gCPI) {
        guardP("HumanTurnP", trimInfoBar);
        gbolEnteredContainer = false;
        gbolIsBombingRun = false;
        const bool ordersOwnMove = std::exchange(gResumingCurrentUnit, false);
        if (walkStops(ordersOwnMove))
            return true;
        ++glngTurnWalkIndex;
        gCPI = glngTurnWalkIndex;
        if (isNetworkGame() && isThisMachinesTurn()) {
            send(currentUnitMessage(gCPI, glngTurnWalkIndex));
            guardP("HumanTurnP", [] {
                if (gCPI < static_cast<int32_t>(Gpiece.size()) && isAble(piece(gCPI)))
                    send(visibilityCheckMessage(gCPI));
            });
        }
        if (gCPI > glngGpieceUpperBound - 1)
            gCPI = glngGpieceUpperBound - 1;
        const Next next = guardF("HumanTurnP", Next::Walk, [] { return decide(gCPI); });
        if (next == Next::Stop)
            return true;
        if (next == Next::SamePiece) {
            --gCPI;
            --glngTurnWalkIndex;
        }
    }
    return false;
}

} // namespace

UnitLineRules gatheredUnitLineRules() { return {gstrUnitTypeName, gbytMaxSpeed, gbytMaxFuel, gbytMaxStrength}; }

std::string presentedUnitLine(int32_t index, const UnitLineRules& rules)
{
    const PieceInfo& p = piece(index);
    std::string line = "The current selected unit is " + rules.name + "-" + std::to_string(index) +
                       "   Movement = " + std::to_string(p.Spd) + "/" + std::to_string(rules.maxSpeed);
    if (p.Cat == Cat::Air)
        line += "   Fuel = " + std::to_string(p.Fue) + "/" + std::to_string(rules.maxFuel);
    line += "   Strength = " + std::to_string(p.Str) + "/" + std::to_string(rules.maxStrength);
    return line;
}

void dropPresentedUnitLines(int32_t index)
{
    const std::string named = "-" + std::to_string(index) + "   Movement = ";
    removeInfoBarLines([&named](const std::string& line) {
        return line.starts_with("The current selected unit is ") && line.find(named) != std::string::npos;
    });
}

void showEndTurnPromptAndAct()
{
    showEndTurnPromptModal();
    // Closed by the war's end, the question keeps no turn open.
    if (gbolGameOver)
        return;
    if (gbolEndTurnChosen) {
        EndTurnP();
    } else {
        gbolTurnReminderShown = true;
        addInfoBarLine(std::string(kStillYourTurn1) + kStillYourTurn2);
    }
}

void dropTurnReminder()
{
    const std::string reminder = std::string(kStillYourTurn1) + kStillYourTurn2;
    removeInfoBarLines([&reminder](const std::string& line) { return line == reminder; });
}

bool isThisMachinesTurn()
{
    if (gbytGameType != GameType::Network)
        return gbytWhosTurn == 1;
    return gbolIsMaster ? gbytWhosTurn == 1 : gbytWhosTurn == 2;
}

bool currentIsDeadOrNotToMove()
{
    // A map square, or an index past the array, is the orders' own tests' to refuse.
    if (gCPI <= squareCount() || gCPI >= static_cast<int32_t>(Gpiece.size()))
        return false;
    const PieceInfo& p = piece(gCPI);
    return !p.Alv || p.Own != gbytWhosTurn;
}

void HumanTurnP()
{
    guardP("HumanTurnP", [] {
        if (isNetworkGame() && !isThisMachinesTurn())
            return;
        // The walk takes the current unit on: a mine is laid by the Cruiser
        // that asked for it while it is current, never by the next unit.
        gbolIsLayingMine = false;
        ++gWalkEntries;
        gbolTurnReminderShown = false;
        if (gbolIsFirstTurn) {
            if (!walkStops(false))
                firstTurn();
            return;
        }
        for (;;) {
            if (walkOnce())
                return;
            if (gbolIsUnitActivated) {
                glngTurnWalkIndex = firstUnitIndex() - 1;
                gbolIsUnitActivated = false;
                continue;
            }
            if (gintTurnWalkPass == 0) {
                gintTurnWalkPass = 1;
                glngTurnWalkIndex = firstUnitIndex() - 1;
                gbolIsUnitActivated = false;
                continue;
            }
            if ((!isNetworkGame() || isThisMachinesTurn()) && !gbolTurnReminderShown && gintTurnWalkPass == 1 &&
                !walkStops(false))
                showEndTurnPromptAndAct();
            return;
        }
    });
}

void EndUnitMoveP(int32_t index)
{
    guardP("EndUnitMoveP", [index] {
        if (index > glngTotNumOfPieces)
            return;
        guardP("EndUnitMoveP", [index] { HealSingleUnitsP(index); });
        PieceInfo& p = piece(index);
        const bool onTop = piece(p.Loc).OcI == index;
        guardP("EndUnitMoveP", [&] {
            if (p.Alv && !onTop)
                showImage(index, false);
        });
        // An aircraft inside a city, carrier or air base burns nothing here.
        if (p.Cat == Cat::Air && onTop)
            p.Fue = checkedNarrow<int16_t>(p.Fue - p.Spd);
        if (p.Fue < 0)
            p.Fue = 0;
        p.Spd = 0;
        // Once this side's turn has passed (End Turn taken at a prompt that
        // opened inside this very move), the other machine takes no record
        // of this side's: the records went before the end of turn.
        if (isNetworkGame() && !gbolIsRemoteAction && isThisMachinesTurn()) {
            // A unit that died in its own action has lost its square with its
            // record: the square it stood on goes instead, never index 0.
            const int32_t square = p.Alv ? p.Loc : squareOfRemovedPiece(index);
            if (isOnMap(square))
                guardP("EndUnitMoveP", [square] { RemoteUpdatePropertiesP(square); });
            guardP("EndUnitMoveP", [index] { RemoteUpdatePropertiesP(index); });
        }
        guardP("EndUnitMoveP", [] { DisableBlinkTimerP(); });
        // The computer's units never re-enter the walk.
        if (p.Own != Own::Green && !isNetworkGame())
            return;
        guardP("EndUnitMoveP", [&] {
            if (gbolEnteredContainer && p.Alv)
                showImage(index, false);
        });
        HumanTurnP();
    });
}

void resumeWalkWithCurrentUnit()
{
    --glngTurnWalkIndex;
    --gCPI;
    gResumingCurrentUnit = true;
    HumanTurnP();
    gResumingCurrentUnit = false;
}

void ActivateUnitP(int32_t index)
{
    guardP("ActivateUnitP", [index] {
        // Only units are activated: a city's orders (a bombed one's) stay.
        if (!isThisMachinesTurn() || !isUnitType(piece(index).Typ))
            return;
        if (gbolIsDestinationPick)
            endOpenPick();
        if (isNetworkGame())
            send(activateUnitMessage(index));
        GatherPieceDataP(index);
        ClearOrdersP(index);
        const PieceInfo& p = piece(index);
        gbolIsUnitActivated = true;
        if (p.Spd == 0) {
            SoundPlayP(5);
            prompts().messageBox(gstrUnitTypeName + "-" + std::to_string(index) +
                                     " has no movement left for this turn.\r\n" +
                                     "You cannot activate or move this unit till next\r\n" +
                                     "turn. But this unit's orders has been set to None",
                                 Mb::OkOnly + Mb::Exclamation, "CAN'T ACTIVATE");
            return;
        }
        if (gCPI > glngTotNumOfPieces) {
            gCPI = index;
            if (isNetworkGame() && !gbolIsRemoteAction)
                send(activateUnitMessage(gCPI));
        }
        guardP("ActivateUnitP", [] {
            if (piece(gCPI).Alv) {
                gbytBlinkState = 1;
                bringImageToFront(GetICIF(gCPI));
            }
        });
        guardP("ActivateUnitP", [] {
            const PieceInfo& current = piece(gCPI);
            if (current.Alv && piece(current.Loc).OcT == OcT::City) {
                SpriteImage& image = spriteImage(GetICIF(gCPI));
                image.zOrder = zOrderRange().lowest - 1;
                mapDisplay().imageChanged(GetICIF(gCPI));
            }
        });
        glngTurnWalkIndex = index - 1;
        DisableBlinkTimerP();
    });
}
