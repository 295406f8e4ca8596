#include "network/resume_slave.h"

#include "display/map_display.h"
#include "model/money.h"
#include "network/connection_controls.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_setup.h"
#include "network/new_game_state.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"

void ResumeGame2PlayerNetSlaveFinalStepP()
{
    static constexpr const char* kName = "ResumeGame2PlayerNetSlaveFinalStepP";
    runGuardedSteps({
        {kName, [] { CosmeticAdjustOilStatusP(); }},
        {kName,
         [] {
             const uint8_t side = gbytWhosTurn == 1 ? 1 : 2;
             turnDisplay().setWhosUp((side == 1 ? gstrPlayer1Name : gstrPlayer2Name) + "'s Turn", side);
         }},
        {kName, [] { ConnectionEnableControlsP(); }},
        {kName, [] { gbolIsGameStarted = true; }},
        {kName, [] { drawRadarOnceStartedP(); }},
        {kName,
         [] {
             infoBarText = "Connection process complete!";
             mapDisplay().infoBarChanged();
         }},
        {kName,
         [] {
             progressWindow().unloadProgress();
             StartingAnyGameReleaseSetUpFormsP();
         }},
        {kName,
         [] {
             gbolSlavePaintingDone = true;
             std::string ready = slaveReadyMessage();
             DataOutP(ready);
         }},
        {kName, [] { slaveNeverSavesP(); }},
        // The master's game loop finds Red to move and waits for its end of
        // turn: Red's turn goes on here, and a day saved between turns
        // begins here as on the master. Not before the master plays, or it
        // would refuse Red's first moves.
        {kName, [] { gStartHandshake.turnAwaitsMaster = gbytWhosTurn != 1; }},
    });
}
