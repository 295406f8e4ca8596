#pragma once
// What the rules ask of the main window without knowing it is a window: the
// main window installs itself here when it opens; until then (and in tests
// without a window) every request does nothing.

#include <cstdint>
#include <functional>
#include <string>

// The text of the info bar txtInfoBar under the map, newest line on top: the
// rules write it and call mapDisplay().infoBarChanged(); the window shows it.
inline std::string infoBarText;
// Puts line in front of the info bar's text, followed by CR LF, and shows it.
void addInfoBarLine(const std::string& line);
// Takes off the info bar every line drop chooses.
void removeInfoBarLines(const std::function<bool(const std::string&)>& drop);

class MapDisplay {
public:
    virtual ~MapDisplay() = default;
    // A sprite image (imgPiece) changed: picture, position, visibility or order.
    virtual void imageChanged(int16_t /*image*/) {}
    // Squares' terrain changed and must be painted again.
    virtual void squaresChanged(int32_t /*firstSquare*/, int32_t /*lastSquare*/) {}
    // The info bar text under the map changed.
    virtual void infoBarChanged() {}
    // The info bar's background colour (the low-fuel warning flashes it red).
    virtual void setInfoBarBackground(uint8_t /*red*/, uint8_t /*green*/, uint8_t /*blue*/) {}
    // The tile painters: show these squares' tiles as their records now give
    // them, at once and dark or not.
    virtual void showSquareTiles(int32_t /*firstSquare*/, int32_t /*lastSquare*/) {}
    // Lines 2 to 4 of the patrol-line array linPatrol are loaded beside line 1
    // (a new world or a world read from a file). The map picture holds all
    // four from the start, so the main window has nothing to do here.
    virtual void loadPatrolLines() {}
    // Redraw the window at once, in the middle of a long start step.
    virtual void refreshWindow() {}
    // Paint at once what changed since the last paint (the map's changed
    // squares and images, the info bar when its text changed); with pauses
    // off it stays marked for the next paint.
    virtual void showChanges() {}
};

MapDisplay& mapDisplay();
// Installs d (not owned); nullptr goes back to doing nothing.
void setMapDisplay(MapDisplay* d);
