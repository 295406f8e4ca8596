#include "setup/start_dispatch.h"

#include "display/frm_map.h"
#include "mapmaker/map_maker_start.h"
#include "network/new_game_roads.h"
#include "network/resume_roads.h"
#include "platform/guard.h"
#include "setup/frm_game_setup.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/start_variants.h"

void showFrmMap()
{
    FrmMap* f = frmMap();
    if (!f) {
        f = new FrmMap;
        f->Form_Load();
    }
    f->show();
}

FrmMap& mainWindow()
{
    if (FrmMap* f = frmMap())
        return *f;
    throw RuntimeError("Object variable or With block variable not set");
}

void runStartVariant()
{
    switch (gbytGameType) {
    case GameType::OnePlayer:
        if (gbytStartMode == 0)
            NewGame1PlayerP();
        else if (gbytStartMode == 1)
            ResumeGame1PlayerP();
        else if (gbytStartMode == 2)
            NewGame1PlayerFromMapP();
        break;
    case GameType::Network:
        // The slave always starts as in a new game: the master's settings
        // tell it whether the world comes from a file.
        if (!gbolIsMaster)
            NewGame2PlayerNetSlaveP();
        else if (gbytStartMode == 0)
            NewGame2PlayerNetMasterP();
        else if (gbytStartMode == 1)
            ResumeGame2PlayerNetMasterP();
        break;
    case GameType::MapMaker:
        MapMakerBeginP();
        break;
    default:
        break; // no start variant: only the last start step runs
    }
}

void StartingAnyGameReleaseSetUpFormsP()
{
    // The start-up form and the two-player dialog join these once they exist.
    guardP("StartingAnyGameReleaseSetUpFormsP", [] {
        releaseFrmGameSetup();
        releaseFrmProgress();
    });
}
