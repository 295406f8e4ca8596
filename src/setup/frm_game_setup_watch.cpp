// The replay start: a replay file chosen on the saved-games folder is read
// whole and the main window opens laid out for watching it.

#include "setup/frm_game_setup.h"

#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "storage/replay_file.h"

#include <QFileDialog>

void FrmGameSetup::BeginWatchMovieP()
{
    guardP("BeginWatchMovieP", [this] {
        if (!chooseFile("Select A Movie To Watch", "SavedGames",
                        {QStringLiteral("Movie (*.tvv)"), QStringLiteral("All Files (*)")})) {
            gbytStartMode = 0;
            return;
        }
        const std::filesystem::path file = chosenPath();
        try {
            LoadMovieStartingMapP(file);
        } catch (const std::exception& e) {
            // Nothing was kept of a bad file; the screen stays as it was.
            gbytStartMode = 0;
            prompts().messageBox("The file \"" + file.filename().string() +
                                     "\" cannot be played:\r\n" + e.what() + ".",
                                 Mb::OkOnly + Mb::Exclamation, "MOVIE NOT LOADED!");
            return;
        }
        // A replay draws at 24-pixel tiles, from the sheet scaled once.
        gbytTileSize = 24;
        gbolWatchingMovie = true;
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        showFrmMap();
    });
}
