// The map maker's terrain copy tool on the strategic map: "Copy Terrain"
// starts it, a drag on the picture selects the block (frm_viewer_mouse.cpp),
// and the block, dragged and dropped, copies its terrain where it lands.

#include "display/frm_viewer.h"

#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "setup/frm_map_life_cycle.h"
#include "display/frm_viewer_geometry.h"
#include "display/map_display.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "mapmaker/copy_terrain.h"
#include "mapmaker/map_checks.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"

#include <QPointer>

namespace {

// The copy tool's instructions take the whole info bar, through its one
// store of text, so the next line the rules add goes on top of them.
void setInfoBarText(const std::string& text)
{
    infoBarText = text;
    mapDisplay().infoBarChanged();
}

int16_t squareNumber(int pixels, int scale) { return static_cast<int16_t>(pixels / scale); }

} // namespace

void FrmViewer::mnuMapMakerCopyTerrain_Click()
{
    guardP("frmViewer_mnuMapMakerCopyTerrain_Click", [this] {
        MovingTerrainCancelP();
        bytCopyMode = 1;
        MovingTerrainInstructionsP();
    });
}

bool FrmViewer::flashCopyInstructions(const QString& step)
{
    SoundPlayP(8);
    mapDisplay().setInfoBarBackground(255, 0, 0);
    const QPointer<FrmViewer> self(this);
    PauseP(0.25f);
    mapDisplay().setInfoBarBackground(255, 255, 255);
    if (!self)
        return false;
    setInfoBarText("Instructions For Copying/Moving Terrain\r\n" + step.toStdString());
    return true;
}

void FrmViewer::MovingTerrainInstructionsP()
{
    guardP("MovingTerrainInstructionsP", [this] {
        if (!flashCopyInstructions(QStringLiteral("Step 1.) With the left mouse button drag (UPPER LEFT to "
                                                  "BOTTOM RIGHT only) to select an area of the map to copy.")))
            return;
        bytCopyStep = 1;
        isDragging_ = false;
    });
}

void FrmViewer::MovingTerrainCancelP()
{
    guardP("MovingTerrainCancelP", [this] {
        setInfoBarText({});
        bytCopyMode = 0;
        isDragging_ = false;
        shpMove->hide();
        picMove->hide();
    });
}

void FrmViewer::picMove_MouseDown(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y)
{
    guardP("frmViewer_picMove_MouseDown", [&] {
        grabX_ = X;
        grabY_ = Y;
        isDragging_ = true;
    });
}

void FrmViewer::picMove_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y)
{
    guardP("frmViewer_picMove_MouseMove", [&] {
        if (!isDragging_)
            return;
        // The pointer is measured from the block, which moves with it: the
        // offset from the grab point is how far the block follows.
        picMove->move(picMove->x() + static_cast<int>(X - grabX_), picMove->y() + static_cast<int>(Y - grabY_));
    });
}

void FrmViewer::picMove_MouseUp(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/)
{
    guardP("frmViewer_picMove_MouseUp", [&] {
        isDragging_ = false;
        // While the map checks let events run the drop waits, as the map's
        // presses do: the block stays where it was let go.
        if (bytCopyMode == 0 || gbolIsMapCheckBusy)
            return;
        const int s = gbytViewerScale;
        const int left = snapToGrid(picMove->x(), s);
        const int top = snapToGrid(picMove->y(), s);
        picMove->move(left, top);
        if (left < 0 || top < 0 || left + picMove->width() > innerWidth() || top + picMove->height() > innerHeight()) {
            gstrMessageText = "You placed the terrain too close or outside the maps borders.\r\n"
                              "The copy/move process was canceled.";
            prompts().messageBox(gstrMessageText, Mb::OkOnly + Mb::Exclamation, "ERROR! - BAD PLACEMENT");
            MovingTerrainCancelP();
            return;
        }
        gstrMessageText = "Would you like to accept these changes?\r\n\r\nNote: Only terrain gets copied.";
        const int answer = prompts().messageBox(gstrMessageText, Mb::YesNo, "ACCEPT CHANGES?");
        gstrMsgBoxAnswer = std::to_string(answer);
        if (answer == Mb::No) {
            MovingTerrainCancelP();
            return;
        }
        const TerrainBlock source{static_cast<int16_t>(squareNumber(frameLeft_, s) + 1),
                                  static_cast<int16_t>(squareNumber(frameTop_, s) + 1), squareNumber(frameWidth_, s),
                                  squareNumber(frameHeight_, s)};
        copyTerrainBlock(source, static_cast<int16_t>(squareNumber(left, s) + 1),
                          static_cast<int16_t>(squareNumber(top, s) + 1));
        mnuSettingsRefresh_Click();
        if (FrmMap* map = frmMap()) {
            // Hidden and shown again, the map picture paints every square anew.
            map->picScrollMap->hide();
            map->picScrollMap->show();
        }
        setInfoBarText({});
    });
}
