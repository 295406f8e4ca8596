// The radar on the main window's side panel: its redraw from the colour
// swatches, its click (centre the main map, or pick the current unit's
// destination) and its keys, which go to the order dispatcher. Also the two
// "Strategic Map" menu items that open the larger view of the same world.

#include "display/frm_map.h"

#include "display/frm_viewer.h"
#include "display/picture_box.h"
#include "display/radar.h"
#include "display/radar_state.h"
#include "display/sounds.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/map_click.h"
#include "display/order_keys.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Keys typed while the "Update" button has the focus; the button still
// gets them afterwards.
class RadarButtonKeys final : public QObject {
public:
    explicit RadarButtonKeys(FrmMap* map) : QObject(map), map_(map) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            map_->cmdRadarScreen_KeyDown(keyCodeOf(*key), shiftStateOf(key->modifiers()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FrmMap* map_;
};

} // namespace

void FrmMap::connectRadar()
{
    connect(cmdRadarScreen, &QPushButton::clicked, this, [this] { cmdRadarScreen_Click(); });
    cmdRadarScreen->installEventFilter(new RadarButtonKeys(this));
    picViewer->setFocusPolicy(Qt::StrongFocus);
    picViewer->onMouseDown = [this](int16_t b, int16_t s, float x, float y) { picViewer_MouseDown(b, s, x, y); };
    picViewer->onKeyDown = [this](int16_t k, int16_t s) { picViewer_KeyDown(k, s); };
    connect(mnuReportsStrategicMap, &QAction::triggered, this, [this] { mnuReportsStrategicMap_Click(); });
    connect(mnuToolsStrategicMap, &QAction::triggered, this, [this] { mnuToolsStrategicMap_Click(); });
}

void FrmMap::ViewerUpdateP()
{
    guardP("ViewerUpdateP", [this] {
        if (!gbolIsGameStarted)
            return;
        const QSize picture(gbytRadarScale * gintMapColumns, gbytRadarScale * gintMapRows);
        if (picViewer->image().size() != picture)
            picViewer->clear(picture);
        paintRadarPicture(picViewer->image());
        picViewer->update();
    });
}

void FrmMap::cmdRadarScreen_Click()
{
    guardP("frmMap_cmdRadarScreen_Click", [this] {
        SoundPlayP(2);
        ViewerUpdateP();
    });
}

void FrmMap::cmdRadarScreen_KeyDown(int16_t KeyCode, int16_t Shift)
{
    guardP("frmMap_cmdRadarScreen_KeyDown",
           [&] { forwardOrderKey(static_cast<uint8_t>(KeyCode), static_cast<uint8_t>(Shift)); });
}

void FrmMap::picViewer_KeyDown(int16_t KeyCode, int16_t Shift)
{
    guardP("frmMap_picViewer_KeyDown",
           [&] { forwardOrderKey(static_cast<uint8_t>(KeyCode), static_cast<uint8_t>(Shift)); });
}

void FrmMap::picViewer_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    guardP("frmMap_picViewer_MouseDown", [&] {
        if (gbolIsTurnWalkBusy)
            return;
        if (Button == 1 && isDestinationPickForCurrentUnit()) {
            storeDestinationPick(X, Y, gbytRadarScale);
            ImagePieceMouseDownP(0, Button, Shift, X, Y);
        } else if (Button == 1) {
            ScrollMapToLocationP(X, Y);
        }
    });
}

void FrmMap::mnuReportsStrategicMap_Click()
{
    guardP("frmMap_mnuReportsStrategicMap_Click", [] { frmViewerShow(); });
}

void FrmMap::mnuToolsStrategicMap_Click()
{
    guardP("frmMap_mnuToolsStrategicMap_Click", [] { frmViewerShow(); });
}
