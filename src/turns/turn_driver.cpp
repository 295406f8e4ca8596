#include "turns/turn_driver.h"

#include "ai/computer_turn.h"
#include "combat/bombing_state.h"
#include "combat/invisibility.h"
#include "combat/mines.h"
#include "combat/spy.h"
#include "display/animation.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "model/buying.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/receiver_rules.h"
#include "network/turn_messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "reports/music.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "storage/game_register.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_state.h"
#include "turns/aircraft_fuel.h"
#include "turns/cleanup_sweep.h"
#include "turns/day_change.h"
#include "turns/end_game.h"
#include "turns/healing.h"
#include "turns/human_turn.h"
#include "turns/map_click.h"
#include "turns/player_action.h"
#include "turns/surrender.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"

#include <string>
#include <utility>

namespace {

std::function<void()> gAutosaveAction;

void showWhosUp(uint8_t player)
{
    turnDisplay().setWhosUp((player == 1 ? gstrPlayer1Name : gstrPlayer2Name) + "'s Turn", player);
}

void touchGameRegister()
{
    if (glngGameId == 0) {
        guardP("PlayGameP", [] { DatabaseNewGameP(); });
        return;
    }
    guardP("PlayGameP", [] { DatabasePreventSurrenderCheatP(); });
    guardP("PlayGameP", [] { DatabaseResumeGameP(); });
}

void autosave()
{
    gbolIsAutoSaving = true;
    guardP("PlayGameP", [] {
        if (!gbolIsAutoSaveOn)
            return;
        if (turnDisplay().everyThirdTurnChecked() && gintDayNumber % 3 != 0)
            return;
        if (gAutosaveAction)
            gAutosaveAction();
        else
            SaveGameP();
    });
    gbolIsAutoSaving = false;
}

bool capitalsStand() { return piece(glngGreenCapital).Alv && piece(glngRedCapital).Alv; }

// The local human's turn begins; the walk returns at the first unit that
// needs the player.
void humanTurn(uint8_t player)
{
    const PlayerAction action;
    runGuardedSteps({
        {"PlayGameP",
         [player] {
             turnDisplay().setBuyEnabled(true);
             if (player == 1)
                 turnDisplay().setRadarButtonEnabled(true);
         }},
        {"PlayGameP",
         [player] {
             if (player == 1 || gbytGameType != GameType::OnePlayer)
                 SoundPlayP(15);
         }},
        {"PlayGameP", [player] { showWhosUp(player); }},
        {"PlayGameP", [] { SpyReportsCheckForP(gbytWhosTurn); }},
        {"PlayGameP", [] { gCPI = 1; }},
        {"PlayGameP", [player] { InvisibliltyBeginningOfTurnP(player); }},
        {"PlayGameP", [] { HumanTurnP(); }},
    });
}

void computerTurn()
{
    runGuardedSteps({
        {"PlayGameP", [] { showWhosUp(2); }},
        {"PlayGameP",
         [] {
             setBlinkTimerOn(false);
             turnDisplay().setRadarButtonEnabled(false);
         }},
        {"PlayGameP", [] { PauseP(0.5f); }},
        {"PlayGameP", [] { AiComputerTurnP(); }},
        {"PlayGameP", [] { AiDoEndOfTurnStuffForCpuP(); }},
        {"PlayGameP", autosave},
        {"PlayGameP", [] { gbytWhosTurn = 3; }},
    });
}

} // namespace

void setAutosaveAction(std::function<void()> save) { gAutosaveAction = std::move(save); }

void PlayGameP()
{
    guardP("PlayGameP", [] {
        touchGameRegister();
        guardP("PlayGameP", [] {
            if (gbolIsFirstTurn)
                ScrollMapToLocationP(0, 0, gbolIsMaster ? glngGreenCapital : glngRedCapital);
        });
        for (;;) {
            if (!guardF("PlayGameP", true, capitalsStand)) {
                guardP("PlayGameP", [] { EndGameP(); });
                return;
            }
            if (gbytWhosTurn == 3 && !gbolGameOver)
                guardP("PlayGameP", [] { BeginNextDayP(); });
            if (isNetworkGame() && gbolIsMaster && gbytWhosTurn == 1 && gintDayNumber != 1)
                autosave();
            if (gbytWhosTurn == 1 && !gbolGameOver && gbolIsMaster) {
                humanTurn(1);
                if (gbytWhosTurn == 1 && !gbolGameOver)
                    return;
            }
            if (isNetworkGame() && gbytWhosTurn == 2 && gbolIsMaster) {
                guardP("PlayGameP", [] { showWhosUp(2); });
                return;
            }
            if (gbytWhosTurn == 2 && !gbolGameOver && !gbolIsMaster) {
                humanTurn(2);
                if (gbytWhosTurn == 2 && !gbolGameOver)
                    return;
            }
            if (isNetworkGame() && gbytWhosTurn == 1 && !gbolIsMaster) {
                guardP("PlayGameP", [] { showWhosUp(1); });
                return;
            }
            if (gbytGameType == GameType::OnePlayer && gbytWhosTurn == 2 && !gbolGameOver)
                computerTurn();
            // Only a finished computer turn comes round again, for the day
            // change; any other state waits for an event (a game marked over
            // with both capitals standing must not spin here).
            if (gbytWhosTurn != 3 || gbolGameOver)
                return;
        }
    });
}

void EndTurnP()
{
    guardP("EndTurnP", [] {
        // The end-turn prompt and the other dialogs of a turn let events in
        // while they wait, a surrender among them: after the war, or with a
        // surrender on its way, this side's turn does not pass, and the
        // other machine is told nothing more. The other side's end of turn
        // replayed here is its own.
        if (gbolGameOver || (!gbolIsRemoteAction && isSurrenderUnderWay()))
            return;
        const bool ownTurnEnds = gbytGameType == GameType::OnePlayer ||
                                 (gbolIsMaster ? gbytWhosTurn == 1 : gbytWhosTurn == 2);
        runGuardedSteps({
            {"EndTurnP",
             [ownTurnEnds] {
                 if (ownTurnEnds)
                     EndTurnCleanUpPiecesP();
             }},
            {"EndTurnP", [] { DisableBlinkTimerP(); }},
            // The healing and fuel records go before the end of turn: the
            // other machine may change the day as soon as the turn is
            // handed over, and a record of this turn taken after that would
            // put back the speed and age of the day before.
            {"EndTurnP",
             [] {
                 if (gbolIsRemoteAction)
                     return;
                 guardP("EndTurnP", [] { HealUnitsP(); });
                 guardP("EndTurnP", [] { FuelReductionP(); });
                 turnDisplay().setBuyEnabled(false);
                 dropTurnReminder();
             }},
            {"EndTurnP",
             [] {
                 if (isNetworkGame() && !gbolIsRemoteAction) {
                     // Nothing of this side's follows its end of turn.
                     sendChangedOrders();
                     gbolTurnHandedOver = true;
                     std::string text = endTurnMessage();
                     DataOutP(text);
                 }
             }},
            {"EndTurnP",
             [] {
                 if (gbytGameType != GameType::OnePlayer)
                     InvisibilityMakeEnemyInvisibleP();
             }},
            {"EndTurnP",
             [] {
                 gbolIsRemoteAction = false;
                 gbolIsDestinationPick = false;
                 gbolBuyArmed = false;
                 gbolIsKillUnitPick = false;
                 gbolIsLayingMine = false;
                 gbolIsTurnWalkBusy = false;
                 gbolIsMapClickBusy = false;
                 gbolIsBombingRun = false;
             }},
            {"EndTurnP",
             [] {
                 gbolTurnHandedOver = false;
                 ++gbytWhosTurn;
                 if (gbytWhosTurn > 3)
                     gbytWhosTurn = 1;
             }},
            {"EndTurnP", [] { PlayGameP(); }},
        });
    });
}

void EndGameImediatelyP()
{
    guardP("EndGameImediatelyP", [] { closeMidiMusic(); });
    guardP("EndGameImediatelyP", [] { SoundStopP(); });
    endProgram();
}
