// The main window behind the turn driver's display interface.

#include "turns/turn_driver_display.h"

#include "display/form_widgets.h"
#include "display/frm_map.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// The display set by setTurnDisplay; while it is null, turnDisplay falls back to the main
// window's.
TurnDisplay* gInstalled = nullptr;

class FrmMapTurns final : public TurnDisplay {
public:
    void setWhosUp(const std::string& caption, uint8_t player) override
    {
        // Every method first asks frmMap(); with no main window open, each call does nothing and
        // everyThirdTurnChecked answers false.
        if (FrmMap* f = frmMap()) {
            f->lblWhosUp->setText(QString::fromStdString(caption));
            // Player 2 gets red; any other value, player 1 included, gets green.
            paintBackground(f->lblWhosUp, player == 2 ? QColor(255, 0, 0) : QColor(0, 128, 0));
        }
    }
    void setBuyEnabled(bool on) override
    {
        if (FrmMap* f = frmMap())
            f->cmdBuy->setEnabled(on);
    }
    void setRadarButtonEnabled(bool on) override
    {
        if (FrmMap* f = frmMap())
            f->cmdRadarScreen->setEnabled(on);
    }
    bool everyThirdTurnChecked() const override
    {
        const FrmMap* f = frmMap();
        return f && f->mnu3rdTurn && f->mnu3rdTurn->isChecked();
    }
};

} // namespace

TurnDisplay& turnDisplay() { return gInstalled ? *gInstalled : frmMapTurnDisplay(); }
void setTurnDisplay(TurnDisplay* d) { gInstalled = d; }

TurnDisplay& frmMapTurnDisplay()
{
    // A single instance is made on the first call and returned on every later one.
    static FrmMapTurns display;
    return display;
}
