#include "display/patrol_lines.h"

#include "display/frm_map.h"
#include "display/map_view.h"

namespace {

// Copies the lines into the map picture's overlays and repaints them.
void drawPatrolLines()
{
    FrmMap* f = frmMap();
    if (!f || !f->picScrollMap)
        return;
    for (size_t i = 1; i < gPatrolLines.size(); ++i) {
        const PatrolLine& l = gPatrolLines[i];
        OverlayLine& o = f->picScrollMap->linPatrol.at(i);
        o.from = QPoint(l.x1, l.y1);
        o.to = QPoint(l.x2, l.y2);
        o.color = QColor::fromRgb(l.color);
        o.width = l.width;
        o.visible = l.visible;
    }
    f->picScrollMap->update();
}

} // namespace

void stylePatrolLines(uint32_t color, int16_t width)
{
    for (size_t i = 1; i < gPatrolLines.size(); ++i) {
        gPatrolLines[i].color = color;
        gPatrolLines[i].width = width;
    }
    // The overlays are drawn over every sprite: they are always in front.
    drawPatrolLines();
}

void showPatrolLine(int16_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    PatrolLine& l = gPatrolLines.at(static_cast<size_t>(index));
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.visible = true;
    drawPatrolLines();
}

void hidePatrolLines()
{
    for (size_t i = 1; i < gPatrolLines.size(); ++i)
        gPatrolLines[i].visible = false;
    drawPatrolLines();
}
