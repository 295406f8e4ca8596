// The explosion burns in the map's spare image imgHit, over whatever the
// target's image shows.

#include "combat/nuclear_blast.h"

#include "display/frm_map.h"
#include "display/map_view.h"

namespace {
// Draws on the main map unless setBlastDisplay installed another display.
BlastDisplay gMainMap;
BlastDisplay* gInstalled = nullptr;
} // namespace

BlastDisplay& blastDisplay() { return gInstalled ? *gInstalled : gMainMap; }
void setBlastDisplay(BlastDisplay* d) { gInstalled = d; }

void BlastDisplay::showFrame(uint8_t /*frame*/, const QImage& picture, QPoint topLeft)
{
    FrmMap* f = frmMap();
    if (!f)
        return;
    OverlayImage& hit = f->picScrollMap->imgHit;
    // The old box is repainted before the move so the last frame is wiped, then the new box.
    f->picScrollMap->update(hit.box);
    hit.picture = picture;
    hit.box = QRect(topLeft, picture.size());
    hit.visible = true;
    f->picScrollMap->update(hit.box);
}

void BlastDisplay::hide()
{
    FrmMap* f = frmMap();
    if (!f)
        return;
    OverlayImage& hit = f->picScrollMap->imgHit;
    // Repaints the last frame's box to clear it.
    hit.visible = false;
    f->picScrollMap->update(hit.box);
}
