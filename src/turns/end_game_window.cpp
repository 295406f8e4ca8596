/*
 * Reaches the main window's widgets through frmMap; each helper does nothing when that returns
 * null.
 */
#include "turns/end_game_window.h"

#include "display/frm_map.h"

#include <QAction>
#include <QPushButton>

void clearMidiMarksForEnd()
{
    if (FrmMap* f = frmMap()) {
        f->mnuMidiOff->setChecked(false);
        // Selections 1 to 4 plus mnuMidiOff are the five items unchecked.
        for (int i = 1; i <= 4; ++i)
            f->mnuMidiSelection[static_cast<size_t>(i)]->setChecked(false);
    }
}

void repaintWholeMap()
{
    if (FrmMap* f = frmMap()) {
        f->picMap->hide();
        f->picMap->show();
    }
}

void disableRadarAndBuyForEnd()
{
    if (FrmMap* f = frmMap()) {
        f->cmdRadarScreen->setEnabled(false);
        f->cmdBuy->setEnabled(false);
        f->ViewerUpdateP();
    }
}

void enableMainWindowAfterSurrender()
{
    if (FrmMap* f = frmMap())
        f->setEnabled(true);
}
