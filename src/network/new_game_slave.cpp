// The slave's road of a new network game. After
// message 14 the rest of the slave's start runs in the receiver.

#include "network/new_game_roads.h"

#include "display/map_display.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_messages.h"
#include "network/new_game_setup.h"
#include "network/new_game_state.h"
#include "network/connection.h"
#include "network/frm_connect.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "setup/start_steps.h"


void NewGame2PlayerNetSlaveP()
{
    static constexpr const char* kName = "NewGame2PlayerNetSlaveP";
    for (;;) {
        runGuardedSteps({
            {kName, [] { gstrProgressText = "Waiting For Master Player To Connect"; }},
            {kName, [] { showFrmProgress(); }},
        });
        beginStartHandshake(StartPhase::SlaveListening);
        if (SocketSetUpSlaveP())
            break;
        // A port taken since the connection dialog tried it: the player
        // chooses again in the dialog, with no waiting window over it. Its
        // Cancel ends the program, as it does on the other start road that
        // shows it: the setup screen is gone by now.
        releaseFrmProgress();
        showFrmConnect();
        if (gbolConnectCancelled) {
            endProgram();
            return;
        }
        if (gbolIsMaster) {
            NewGame2PlayerNetMasterP();
            return;
        }
    }
    // The master's settings come first; the world is sized from them.
    if (!waitForStartFlag(gStartHandshake.settingsTaken))
        return;
    NewGame2PlayerNetSlaveAfterSettingsP();
}

void NewGame2PlayerNetSlaveAfterSettingsP()
{
    static constexpr const char* kName = "NewGame2PlayerNetSlaveP";
    runGuardedSteps({
        {kName, [] { StartingAnyGameFirstStepP(); }},
        {kName, [] { NewGame2PlayerNetInitializeP(); }},
        {kName, [] { NewGame2PlayerNetSlaveBuildMapPart1P(); }},
        {kName,
         [] {
             infoBarText = "Finished digging oceans.  Waiting for master's updates.";
             mapDisplay().infoBarChanged();
         }},
        {kName,
         [] {
             progressWindow().setProgressValue(0);
             progressWindow().setProgressMax(gintMapRows);
         }},
    });
    // The rows may follow at once: a new world's, or a world from a file.
    gStartHandshake.phase = gbytStartMode == 1 ? StartPhase::SlaveResuming : StartPhase::SlaveReceiving;
    std::string dug = oceansDugMessage();
    DataOutP(dug);
}
