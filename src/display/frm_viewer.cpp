/*
 * Builds and runs the strategic map window, plus free functions that reach it through one
 * registered pointer and do nothing while it is closed. Loading picks the largest scale the screen
 * allows. XlViewerResizeP then sizes the border, picture, window and locator for that scale and
 * calls XlViewerUpdateP, which redraws the picture in whichever information mode is checked before
 * the locator is placed. Menu clicks for size, mode and refresh all end in those two methods,
 * while gbytViewerScale and gbolIsViewerOpen carry the chosen scale and the open state between
 * them. Closing destroys the window, and the destructor clears both the pointer and the open flag.
 */
#include "display/frm_viewer.h"

#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/frm_viewer_geometry.h"
#include "display/picture_box.h"
#include "display/viewer_modes.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/twips.h"
#include "setup/game_state.h"
#include "display/order_keys.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// Set as the last step of construction, and cleared by the destructor only while it still points
// at that window.
FrmViewer* gOpen = nullptr;

// The screen's size in twips, as the window's sizing measures it.
QSize screenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 640 by 480 screen is assumed so the sizing still has numbers to
    // work with.
    const QSize pixels = screen ? screen->geometry().size() : QSize(640, 480);
    return {pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height())};
}

// The hourglass for as long as a redraw takes, whatever way it ends.
struct WaitCursor {
    // The destructor restores the cursor, so an exception leaving the redraw still puts it back.
    // Copying is deleted so one override is never restored twice.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

FrmViewer* frmViewer() { return gOpen; }

void frmViewerShow()
{
    // The constructor registers itself in gOpen, so after this block gOpen holds the new window. A
    // second call skips loading and only shows, raises and focuses the open one.
    if (!gOpen) {
        auto* viewer = new FrmViewer();
        viewer->Form_Load();
    }
    if (FrmViewer* viewer = gOpen) {
        viewer->show();
        viewer->raise();
        // Focus goes to the picture so its key handler gets the order keys at once.
        viewer->picViewer->setFocus();
    }
}

void ViewerLargeAdjustLocatorHorizontalP()
{
    if (FrmViewer* viewer = gOpen)
        viewer->ViewerLargeAdjustLocatorHorizontalP();
}

void ViewerLargeAdjustLocatorVerticalP()
{
    if (FrmViewer* viewer = gOpen)
        viewer->ViewerLargeAdjustLocatorVerticalP();
}

void xlViewerSizeLocator(int width, int height)
{
    // Negative sizes are clamped to zero before the locator is resized.
    if (FrmViewer* viewer = gOpen)
        viewer->shpViewer->resize(std::max(width, 0), std::max(height, 0));
}

FrmViewer::FrmViewer(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmViewer");
    setWindowTitle(QStringLiteral(" Strategic Map"));
    // A fixed border with a close box only: no minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Closing deletes the window, so each opening builds fresh widgets, menus and copy-tool state.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* area = new QWidget(this);
    area->setObjectName("frmViewerArea");
    paintBackground(area, QColor(192, 192, 192));
    setCentralWidget(area);
    buildPicture();
    buildMenus();
    // Registered only after the picture and menus exist, so anything reaching the window through
    // gOpen finds its controls built.
    gOpen = this;
}

FrmViewer::~FrmViewer()
{
    if (gOpen == this) {
        gOpen = nullptr;
        // Clearing the flag makes the next opening's first resize centre the window again.
        gbolIsViewerOpen = false;
    }
}

void FrmViewer::buildPicture()
{
    fraViewerBorder = new QFrame(centralWidget());
    fraViewerBorder->setObjectName("fraViewerBorder");
    fraViewerBorder->setFrameStyle(QFrame::Box | QFrame::Plain);
    fraViewerBorder->setLineWidth(1);
    picViewer = new PictureBox(fraViewerBorder, "picViewer");
    picViewer->setBackground(QColor(192, 192, 192));
    picViewer->setFocusPolicy(Qt::StrongFocus);
    // Placed one pixel inside its frame, which XlViewerResizeP makes two pixels larger than the
    // picture, so the frame's one-pixel line shows on every side.
    picViewer->move(1, 1);
    picViewer->onMouseDown = [this](int16_t b, int16_t s, float x, float y) { picViewer_MouseDown(b, s, x, y); };
    picViewer->onMouseMove = [this](int16_t b, int16_t s, float x, float y) { picViewer_MouseMove(b, s, x, y); };
    picViewer->onMouseUp = [this](int16_t b, int16_t s, float x, float y) { picViewer_MouseUp(b, s, x, y); };
    picViewer->onKeyDown = [this](int16_t k, int16_t s) { picViewer_KeyDown(k, s); };

    // The locator and the copy-tool widgets are children of the picture, so their positions are in
    // picture pixels at the current scale.
    shpViewer = new ShapeBox(picViewer, "shpViewer", QColor(255, 255, 0));
    shpMove = new ShapeBox(picViewer, "shpMove", QColor(255, 0, 0), 1, Qt::DotLine);
    shpMove->hide();
    picMove = new PictureBox(picViewer, "picMove");
    picMove->setBackground(QColor(255, 0, 0));
    picMove->hide();
    picMove->onMouseDown = [this](int16_t b, int16_t s, float x, float y) { picMove_MouseDown(b, s, x, y); };
    picMove->onMouseMove = [this](int16_t b, int16_t s, float x, float y) { picMove_MouseMove(b, s, x, y); };
    picMove->onMouseUp = [this](int16_t b, int16_t s, float x, float y) { picMove_MouseUp(b, s, x, y); };
}

void FrmViewer::buildMenus()
{
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(true);
        return a;
    };
    mnuSettings = menuBar()->addMenu(QStringLiteral("Settings"));
    mnuSettings->setObjectName("mnuSettings");
    mnuSettingsRefresh = mnuSettings->addAction(QStringLiteral("Refresh"));
    mnuSettingsRefresh->setObjectName("mnuSettingsRefresh");
    connect(mnuSettingsRefresh, &QAction::triggered, this, [this] { mnuSettingsRefresh_Click(); });

    mnuInformation = mnuSettings->addMenu(QStringLiteral("Information"));
    mnuInformation->setObjectName("mnuInformation");
    mnuInfoDetailed = item(mnuInformation, "mnuInfoDetailed", "Detailed");
    mnuInfoNormal = item(mnuInformation, "mnuInfoNormal", "Normal");
    mnuInfoUnitsOnly = item(mnuInformation, "mnuInfoUnitsOnly", "Units Only");
    mnuInfoTerrainOnly = item(mnuInformation, "mnuInfoTerrainOnly", "Terrain Only");
    mnuInfoKnownOil = item(mnuInformation, "mnuInfoKnownOil", "Known Oil");
    mnuInfoSleepingUnits = item(mnuInformation, "mnuInfoSleepingUnits", "Sleeping Units");
    // Normal starts checked, so the first redraw uses the Normal mode.
    mnuInfoNormal->setChecked(true);
    // At this point the Information menu holds exactly these six items, and each gets a handler
    // that passes its own action.
    for (QAction* a : mnuInformation->actions())
        connect(a, &QAction::triggered, this, [this, a] { mnuInfo_Click(a); });

    mnuWindowStatus = mnuSettings->addMenu(QStringLiteral("Window Status"));
    mnuWindowStatus->setObjectName("mnuWindowStatus");
    mnuSettingsAlwaysOnTop = item(mnuWindowStatus, "mnuSettingsAlwaysOnTop", "Always On Top");
    mnuSettingsNotOnTop = item(mnuWindowStatus, "mnuSettingsNotOnTop", "Normal");
    mnuSettingsNotOnTop->setChecked(true);
    connect(mnuSettingsAlwaysOnTop, &QAction::triggered, this, [this] { mnuSettingsAlwaysOnTop_Click(); });
    connect(mnuSettingsNotOnTop, &QAction::triggered, this, [this] { mnuSettingsNotOnTop_Click(); });

    mnuMapMakerCopyTerrain = mnuSettings->addAction(QStringLiteral("Copy Terrain"));
    mnuMapMakerCopyTerrain->setObjectName("mnuMapMakerCopyTerrain");
    mnuMapMakerCopyTerrain->setVisible(false);
    connect(mnuMapMakerCopyTerrain, &QAction::triggered, this, [this] { mnuMapMakerCopyTerrain_Click(); });

    mnuSizeMenu = menuBar()->addMenu(QStringLiteral("Size"));
    mnuSizeMenu->setObjectName("mnuSizeMenu");
    // Index 0 stays null; sizes are addressed by their number, 1 to 10.
    for (uint8_t k = 1; k <= 10; ++k) {
        mnuSize[k] = item(mnuSizeMenu, "", QStringLiteral("Size %1").arg(k));
        mnuSize[k]->setObjectName(QStringLiteral("mnuSize%1").arg(k));
        connect(mnuSize[k], &QAction::triggered, this, [this, k] { mnuSize_Click(k); });
    }
}

int FrmViewer::innerWidth() const { return picViewer->width(); }
int FrmViewer::innerHeight() const { return picViewer->height(); }

void FrmViewer::Form_Load()
{
    runGuardedSteps({
        {"frmViewer_Form_Load", [this] { setAlwaysOnTop(false); }},
        {"frmViewer_Form_Load",
         [this] { mnuMapMakerCopyTerrain->setVisible(gbytGameType == GameType::MapMaker); }},
        {"frmViewer_Form_Load",
         [this] {
             const QSize screen = screenTwips();
             // Sizes above the largest scale that fits are hidden, Size 1 never is, and the window
             // opens at that largest scale.
             const uint8_t largest = viewerLargestScale(gintMapColumns, gintMapRows, screen.width(), screen.height());
             for (uint8_t k = 2; k <= 10; ++k)
                 mnuSize[k]->setVisible(k <= largest);
             gbytViewerScale = largest;
             XlViewerResizeP(largest);
             // Set only after the first resize, which therefore centres the window.
             gbolIsViewerOpen = true;
         }},
    });
}

void FrmViewer::Form_Unload() { gbolIsViewerOpen = false; }

void FrmViewer::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; with delete-on-close the window is then destroyed and its
    // destructor runs.
    guardP("frmViewer_Form_Unload", [this] { Form_Unload(); });
    event->accept();
}

void FrmViewer::XlViewerResizeP(uint8_t size)
{
    guardP("XlViewerResizeP", [&] {
        for (uint8_t k = 1; k <= 10; ++k)
            mnuSize[k]->setChecked(k == size);

        // For example, a 120-column, 80-row map at size 3 gives a 360 by 240 picture inside a 362
        // by 242 border.
        const int pictureWidth = size * gintMapColumns;
        const int pictureHeight = size * gintMapRows;
        fraViewerBorder->setGeometry(0, 0, pictureWidth + 2, pictureHeight + 2);
        picViewer->resize(pictureWidth, pictureHeight);

        const int outerWidth = viewerOuterPixels(size, gintMapColumns);
        const int outerHeight = viewerOuterPixels(size, gintMapRows);
        // Only the opening centres the window; a new size keeps its place.
        if (!gbolIsViewerOpen)
            centreOnScreen(*this, QSize(outerWidth, outerHeight));
        // The outer size comes first; the inner area then grows until it
        // holds the picture and its border.
        const int decorationWidth = frameGeometry().width() - width();
        const int decorationHeight = frameGeometry().height() - height() + menuBar()->sizeHint().height();
        // The +3 keeps room for the border. A 360-wide picture with an outer width of 380 and 8
        // pixels of decoration gives 372; an outer width of 350 would give 363.
        const int areaWidth = std::max(pictureWidth + 3, outerWidth - decorationWidth);
        const int areaHeight = std::max(pictureHeight + 3, outerHeight - decorationHeight);
        centralWidget()->setFixedSize(areaWidth, areaHeight);
        // The window's height adds the menu bar on top of the central area, so that area keeps
        // exactly areaHeight.
        setFixedSize(areaWidth, areaHeight + menuBar()->sizeHint().height());

        // The throw leaves the guarded block, so the locator sizing, the redraw and the locator
        // placement below do not run.
        if (gbytTileSize == 0)
            throw RuntimeError("Division by zero");
        if (const FrmMap* map = frmMap())
            shpViewer->resize(map->picMap->width() / gbytTileSize * size, map->picMap->height() / gbytTileSize * size);
        XlViewerUpdateP(size);
        ViewerLargeAdjustLocatorHorizontalP();
        ViewerLargeAdjustLocatorVerticalP();
    });
}

void FrmViewer::XlViewerUpdateP(uint8_t size)
{
    guardP("XlViewerUpdateP", [&] {
        // Any copy-tool selection, drag block and instructions are dropped before the picture is
        // redrawn.
        MovingTerrainCancelP();
        WaitCursor hourglass;
        const QSize picture(size * gintMapColumns, size * gintMapRows);
        // The image is reallocated only when the scale changed its size; otherwise the mode draws
        // over the old picture.
        if (picViewer->image().size() != picture)
            picViewer->clear(picture);
        QImage& image = picViewer->image();
        // The modes are tested in menu order, and the first checked one is the one drawn.
        if (mnuInfoDetailed->isChecked())
            XlViewerUpdateDetailedP(image, size);
        else if (mnuInfoNormal->isChecked())
            XlViewerUpdateNormalP(image, size);
        else if (mnuInfoUnitsOnly->isChecked())
            XlViewerUpdateUnitsOnlyP(image, size);
        else if (mnuInfoTerrainOnly->isChecked())
            XlViewerUpdateTerrainOnlyP(image, size);
        else if (mnuInfoKnownOil->isChecked())
            XlViewerUpdateKnownOilP(image, size);
        else if (mnuInfoSleepingUnits->isChecked())
            XlViewerUpdateSleepingUnitsP(image, size);
        picViewer->update();
    });
}

void FrmViewer::XlViewerCheckMenuItemP(QAction* item)
{
    guardP("XlViewerCheckMenuItemP", [&] {
        // Exclusive checking is done by hand. Clicking a checkable action toggles it, so clicking
        // the checked mode would uncheck it; clearing all of them and then checking the clicked
        // one keeps exactly one checked.
        for (QAction* a : mnuInformation->actions())
            a->setChecked(false);
        item->setChecked(true);
    });
}

void FrmViewer::mnuSettingsRefresh_Click()
{
    MovingTerrainCancelP();
    // Redraws at the stored scale, so a refresh keeps the size last chosen.
    XlViewerUpdateP(gbytViewerScale);
}

void FrmViewer::mnuInfo_Click(QAction* item)
{
    XlViewerCheckMenuItemP(item);
    mnuSettingsRefresh_Click();
}

void FrmViewer::mnuSize_Click(uint8_t size)
{
    // Stored before the resize so that later refreshes redraw at this size.
    gbytViewerScale = size;
    XlViewerResizeP(size);
}

void FrmViewer::setAlwaysOnTop(bool onTop)
{
    const bool wasShown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing a window's flags hides it; it comes back where it was.
    if (wasShown)
        show();
    // Both items are set so that exactly one of the two shows a check.
    mnuSettingsAlwaysOnTop->setChecked(onTop);
    mnuSettingsNotOnTop->setChecked(!onTop);
}

void FrmViewer::mnuSettingsAlwaysOnTop_Click()
{
    guardP("frmViewer_mnuSettingsAlwaysOnTop_Click", [this] { setAlwaysOnTop(true); });
}

void FrmViewer::mnuSettingsNotOnTop_Click()
{
    guardP("frmViewer_mnuSettingsNotOnTop_Click", [this] { setAlwaysOnTop(false); });
}

// Only the four listed letters are forwarded, with the key code and shift state narrowed to bytes;
// every other key is ignored here.
void FrmViewer::picViewer_KeyDown(int16_t KeyCode, int16_t Shift)
{
    guardP("frmViewer_picViewer_KeyDown", [&] {
        // C centre, D destination, E end turn, W wait: the orders that make
        // sense while looking at the whole map.
        if (KeyCode == 67 || KeyCode == 68 || KeyCode == 69 || KeyCode == 87)
            forwardOrderKey(static_cast<uint8_t>(KeyCode), static_cast<uint8_t>(Shift));
    });
}
