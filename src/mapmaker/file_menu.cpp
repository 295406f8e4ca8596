// The map maker's File menu: Save Map (checks, creator name, re-pack and
// writer), Load Map, and Exit through the main window's unload, which offers
// the save once more.

#include "display/cdb_map.h"
#include "display/frm_map.h"
#include "display/map_display.h"
#include "mapmaker/display_error.h"
#include "mapmaker/map_author.h"
#include "mapmaker/map_checks.h"
#include "mapmaker/map_load.h"
#include "mapmaker/map_save.h"
#include "mapmaker/map_writer.h"
#include "model/pieces.h"
#include "platform/busy_pointer.h"
#include "platform/guard.h"
#include "setup/start_steps.h"

#include <optional>

// Saving is refused with the two-line error unless the checks pass without showing a report; only
// then is the creator name asked for and the packed map written.
void FrmMap::mnuMapMakerFileSaveMap_Click()
{
    guardP("frmMap_mnuMapMakerFileSaveMap_Click", [] {
        if (!MapMakerReportsCheckForErrorsF(false)) {
            MapMakerDisplayErrorP("This map has errors and cannot be saved.",
                                  "Run \"Check For Errors\" under the \"Tools\" menu.");
            return;
        }
        askForMapAuthor();
        saveMapPacked();
    });
}

void FrmMap::mnuMapMakerFileLoadMap_Click()
{
    guardP("frmMap_mnuMapMakerFileLoadMap_Click", [this] {
        // The map picture stays hidden while the file dialog is open and is shown again
        // afterwards, whether or not a file was chosen or loaded.
        picMap->hide();
        const std::optional<std::filesystem::path> file =
            chooseFileToOpen("Select A Map To Load", mapsFolder(), gstrLastMapFile,
                             {QStringLiteral("Maps (*.tvm)"), QStringLiteral("All Files (*)")});
        if (file) {
            mapDisplay().refreshWindow();
            showBusyPointer();
            if (MapMakerMapLoadP(*file)) {
                // A successful load resets the tile size to 32 before the map is laid out and the
                // last starting step runs; a refused load skips all three.
                gbytTileSize = 32;
                MapMakerMapLoadBuildMapP();
                StartingAnyGameLastStepP();
            }
            showDefaultPointer();
        }
        picMap->show();
    });
}

void FrmMap::mnuMapMakerFileExit_Click() { close(); }
