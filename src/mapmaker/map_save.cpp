#include "mapmaker/map_save.h"

#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "model/pieces.h"
#include "platform/busy_pointer.h"

void MapMakerMapSaveOnExitP()
{
    if (glngGreenCapital != 0 && glngRedCapital != 0) {
        showBusyPointer();
        MapMakerCorrectGpieceArrayP();
        showDefaultPointer();
    }
    MapMakerMapSaveP();
}
