#pragma once
// frmViewer, the strategic map: the whole world at 1 to 10 pixels a square
// in one of six information modes, with a locator that follows the main map.
// A left click centres the main map or picks a destination; in the map maker
// the window also carries the terrain copy tool. Modeless and without an
// owner; closing it destroys it, so each opening starts afresh.
//
// Handlers by responsibility: frm_viewer.cpp (load, sizing, menus, keys),
// frm_viewer_mouse.cpp (clicks, centring, locator), frm_viewer_copy.cpp (the
// copy tool's selection, drag and drop).

#include "display/frm_viewer_state.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class PictureBox;
class ShapeBox;
class QAction;
class QFrame;
class QMenu;

class FrmViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmViewer(QWidget* parent = nullptr);
    ~FrmViewer() override;

    // ---- Controls ----------------------------------------------------------
    QFrame* fraViewerBorder = nullptr; // the picture's one-pixel border
    PictureBox* picViewer = nullptr;   // the map picture (its inner area)
    ShapeBox* shpViewer = nullptr;     // the locator, yellow
    ShapeBox* shpMove = nullptr;       // the copy tool's selection frame, red dotted
    PictureBox* picMove = nullptr;     // the copy tool's drag block

    // ---- Menus -------------------------------------------------------------
    QMenu* mnuSettings = nullptr;
    QAction* mnuSettingsRefresh = nullptr;
    QMenu* mnuInformation = nullptr;
    QAction* mnuInfoDetailed = nullptr;
    QAction* mnuInfoNormal = nullptr;
    QAction* mnuInfoUnitsOnly = nullptr;
    QAction* mnuInfoTerrainOnly = nullptr;
    QAction* mnuInfoKnownOil = nullptr;
    QAction* mnuInfoSleepingUnits = nullptr;
    QMenu* mnuWindowStatus = nullptr;
    QAction* mnuSettingsAlwaysOnTop = nullptr;
    QAction* mnuSettingsNotOnTop = nullptr;
    QAction* mnuMapMakerCopyTerrain = nullptr;
    QMenu* mnuSizeMenu = nullptr;
    std::array<QAction*, 11> mnuSize{}; // 1 to 10: "Size 1" to "Size 10"

    // ---- Copy tool state -----------------------------------------------------
    uint8_t bytCopyMode = 0; // 0 off, 1 from "Copy Terrain" to a cancel
    uint8_t bytCopyStep = 1; // 1 waiting for the first corner, 2 selecting, 3 block made

    // ---- Load, sizing, drawing, menus (frm_viewer.cpp) ----------------------
    void Form_Load();
    void Form_Unload();
    void XlViewerResizeP(uint8_t size);
    void XlViewerUpdateP(uint8_t size);
    void XlViewerCheckMenuItemP(QAction* item);
    void mnuSettingsRefresh_Click();
    void mnuInfo_Click(QAction* item);
    void mnuSettingsAlwaysOnTop_Click();
    void mnuSettingsNotOnTop_Click();
    void mnuSize_Click(uint8_t size);
    void picViewer_KeyDown(int16_t KeyCode, int16_t Shift);

    // ---- Mouse, centring and locator (frm_viewer_mouse.cpp) -----------------
    void picViewer_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void picViewer_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void picViewer_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void XlViewerCenterMapOnPointP(float X, float Y);
    void ViewerLargeAdjustLocatorHorizontalP();
    void ViewerLargeAdjustLocatorVerticalP();

    // ---- The copy tool (frm_viewer_copy.cpp) ---------------------------------
    void mnuMapMakerCopyTerrain_Click();
    void MovingTerrainInstructionsP();
    void MovingTerrainCancelP();
    void picMove_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void picMove_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void picMove_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

    // The picture's inner size in pixels: the map at the current scale.
    int innerWidth() const;
    int innerHeight() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildPicture();
    void setAlwaysOnTop(bool onTop);
    // Sound, a red flash of the info bar, then the copy tool's instructions
    // for step; false when the window was closed while the flash waited.
    bool flashCopyInstructions(const QString& step);
    // The selection frame's place and extent; the widget mirrors it, and
    // keeps it while hidden for the drop to read.
    void setMoveFrame(int left, int top, int width, int height);

    int frameLeft_ = 0;
    int frameTop_ = 0;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool isDragging_ = false;
    float grabX_ = 0;
    float grabY_ = 0;
};

// The open strategic map window, or nullptr while it is closed.
FrmViewer* frmViewer();

// The main window's "Strategic Map" items: opens the window, or brings the
// open one forward without loading it again.
void frmViewerShow();
