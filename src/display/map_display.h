#pragma once
// What the rules ask of the main window without knowing it is a window: the
// main window installs itself here when it opens; until then (and in tests
// without a window) every request does nothing.

#include <cstdint>
#include <string>

class MapDisplay {
public:
    virtual ~MapDisplay() = default;
    // A sprite image (imgPiece) changed: picture, position, visibility or order.
    virtual void imageChanged(int16_t /*image*/) {}
    // Squares' terrain changed and must be painted again.
    virtual void squaresChanged(int32_t /*firstSquare*/, int32_t /*lastSquare*/) {}
    // The info bar text under the map changed.
    virtual void infoBarChanged() {}
};

MapDisplay& mapDisplay();
// Installs d (not owned); nullptr goes back to doing nothing.
void setMapDisplay(MapDisplay* d);
