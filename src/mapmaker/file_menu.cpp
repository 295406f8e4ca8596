// The map maker's File menu. Completed with the map files (saving, loading
// and leaving the map maker): until then its entries do nothing.

#include "display/frm_map.h"

void FrmMap::mnuMapMakerFileSaveMap_Click() {}
void FrmMap::mnuMapMakerFileLoadMap_Click() {}
void FrmMap::mnuMapMakerFileExit_Click() {}
