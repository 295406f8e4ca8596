#pragma once
// What the turn driver and the walk ask of the main window's controls
// without knowing them: the whose-turn label, the Buy and Update buttons and
// the autosave menu's marks. The main window stands behind it while it is
// open; tests install a recorder.

#include <cstdint>
#include <string>

class TurnDisplay {
public:
    virtual ~TurnDisplay() = default;
    // lblWhosUp: the caption on green for player 1, on red for player 2.
    virtual void setWhosUp(const std::string& /*caption*/, uint8_t /*player*/) {}
    // cmdBuy and cmdRadarScreen ("Update").
    virtual void setBuyEnabled(bool /*on*/) {}
    virtual void setRadarButtonEnabled(bool /*on*/) {}
    // The File > AutoSave > "Every 3rd Turn" check mark.
    virtual bool everyThirdTurnChecked() const { return false; }
};

// The installed display, else the open main window's, else one that does nothing.
TurnDisplay& turnDisplay();
// Installs d (not owned); nullptr goes back to the main window.
void setTurnDisplay(TurnDisplay* d);
// The main window's (turns/turn_driver_window.cpp).
TurnDisplay& frmMapTurnDisplay();
