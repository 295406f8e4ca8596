#include "mapmaker/map_save.h"

#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "platform/busy_pointer.h"

void saveMapPacked()
{
    showBusyPointer();
    MapMakerCorrectGpieceArrayP();
    showDefaultPointer();
    MapMakerMapSaveP();
}
