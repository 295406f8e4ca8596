#include "display/map_display.h"

namespace {
MapDisplay gNone;
MapDisplay* gInstalled = nullptr;
} // namespace

MapDisplay& mapDisplay() { return gInstalled ? *gInstalled : gNone; }
void setMapDisplay(MapDisplay* d) { gInstalled = d; }

void addInfoBarLine(const std::string& line)
{
    infoBarText.insert(0, line + "\r\n");
    mapDisplay().infoBarChanged();
}
