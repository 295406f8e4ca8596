#include "display/map_display.h"

namespace {
MapDisplay gNone;
MapDisplay* gInstalled = nullptr;
} // namespace

MapDisplay& mapDisplay() { return gInstalled ? *gInstalled : gNone; }
void setMapDisplay(MapDisplay* d) { gInstalled = d; }
