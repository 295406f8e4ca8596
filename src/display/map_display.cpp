/*
 * Keeps the installed MapDisplay, falling back to a static base one whose calls do nothing, and
 * edits infoBarText: a line put in front or chosen lines dropped, each edit followed by
 * infoBarChanged on the display current then.
 */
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

void removeInfoBarLines(const std::function<bool(const std::string&)>& drop)
{
    std::string kept;
    for (size_t at = 0; at < infoBarText.size();) {
        const size_t end = infoBarText.find("\r\n", at);
        // A last line without CR LF is judged whole and kept as it stood, with no CR LF added.
        const size_t next = end == std::string::npos ? infoBarText.size() : end + 2;
        const std::string line = infoBarText.substr(at, (end == std::string::npos ? infoBarText.size() : end) - at);
        if (!drop(line))
            kept += infoBarText.substr(at, next - at);
        at = next;
    }
    infoBarText = kept;
    mapDisplay().infoBarChanged();
}
