// The main window's map-maker controls: the palette's tiles, frames and
// labels in the palette panel, the map maker's File menu and the Tools
// menu's entries. They exist in every game; the map maker's start shows them.

#include "display/frm_map.h"

#include "display/form_widgets.h"
#include "display/picture_box.h"
#include "mapmaker/palette.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace {

// Creates the action with the menu as its parent, so the menu owns it, and inserts it just above
// before. Successive calls with the same before therefore keep their call order. The object name
// lets the action be found by name.
QAction* addItem(QMenu* menu, QAction* before, const char* name, const QString& caption)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QString::fromLatin1(name));
    menu->insertAction(before, item);
    return item;
}

// Works like addItem but inserts a submenu, owned by menu, just above before.
QMenu* addSubmenu(QMenu* menu, QAction* before, const char* name, const QString& caption)
{
    auto* sub = new QMenu(caption, menu);
    sub->setObjectName(QString::fromLatin1(name));
    menu->insertMenu(before, sub);
    return sub;
}

// Appends to the end of the submenu, so the entries appear in the order of the calls.
QAction* addSubItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// Every palette label is 66 by 16 pixels. A label at left 2 ends at 68, where the second column
// starts, and that one ends at 134, the panel's width.
QLabel* paletteLabel(QWidget* panel, const char* name, const QString& text, int left, int top)
{
    auto* label = makeNamed<QLabel>(panel, name, text);
    label->setGeometry(left, top, 66, 16);
    return label;
}

} // namespace

// Fills lblMM 1 to 4 and imgMapMaker 1 to 10 from index 1, then connects the colour options, the
// File menu and the Tools entries to their click handlers. The tiles are created hidden.
void FrmMap::buildMapMakerControls()
{
    // Wide enough for both headings side by side; the tiles need 120 pixels.
    picMapMaker->setBackground(QColor(192, 192, 192));
    // Only the width changes; the panel keeps its current height.
    picMapMaker->resize(134, picMapMaker->height());
    lblMM[1] = paletteLabel(picMapMaker, "lblMM1", QStringLiteral("Left Btn"), 2, 2);
    lblMM[2] = paletteLabel(picMapMaker, "lblMM2", QStringLiteral("Right Btn"), 68, 2);
    for (size_t i = 1; i <= 2; ++i) {
        QFont font = lblMM[i]->font();
        font.setBold(true);
        font.setUnderline(true);
        lblMM[i]->setFont(font);
    }
    // The second row, at top 19, starts empty.
    lblMM[3] = paletteLabel(picMapMaker, "lblMM3", {}, 2, 19);
    lblMM[4] = paletteLabel(picMapMaker, "lblMM4", {}, 68, 19);
    // The slot is captured by value, so each tile reports its own number, 1 to 10, to
    // imgMapMaker_MouseDown.
    for (int16_t slot = 1; slot <= 10; ++slot) {
        auto* tile = new PictureBox(picMapMaker, QStringLiteral("imgMapMaker%1").arg(slot));
        tile->resize(32, 32);
        tile->hide();
        tile->onMouseDown = [this, slot](int16_t b, int16_t s, float x, float y) {
            imgMapMaker_MouseDown(slot, b, s, x, y);
        };
        imgMapMaker[static_cast<size_t>(slot)] = tile;
    }
    // The left frame is yellow and the right frame is white. At 36 pixels, each frame leaves 2
    // pixels around a 32-pixel tile.
    shpMMleft = new ShapeBox(picMapMaker, "shpMMleft", QColor(255, 255, 0), 2);
    shpMMright = new ShapeBox(picMapMaker, "shpMMright", QColor(255, 255, 255), 2);
    for (ShapeBox* frame : {shpMMleft, shpMMright})
        frame->resize(36, 36);
    // Both colour options go to one handler, which is passed 1 or 2.
    for (int16_t i = 1; i <= 2; ++i)
        connect(optColor[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optColor_Click(i); });

    // The menu sits just left of Tools in the menu bar and stays hidden until it is made visible.
    mnuMapMakerFile = new QMenu(QStringLiteral("&File"), this);
    mnuMapMakerFile->setObjectName("mnuMapMakerFile");
    menuBar()->insertMenu(mnuTools->menuAction(), mnuMapMakerFile);
    mnuMapMakerFile->menuAction()->setVisible(false);
    mnuMapMakerFileSaveMap = addSubItem(mnuMapMakerFile, "mnuMapMakerFileSaveMap", QStringLiteral("Save Map"));
    mnuMapMakerFileLoadMap = addSubItem(mnuMapMakerFile, "mnuMapMakerFileLoadMap", QStringLiteral("Load Map"));
    mnuMapMakerFileExit = addSubItem(mnuMapMakerFile, "mnuMapMakerFileExit", QStringLiteral("Exit"));
    connect(mnuMapMakerFileSaveMap, &QAction::triggered, this, [this] { mnuMapMakerFileSaveMap_Click(); });
    connect(mnuMapMakerFileLoadMap, &QAction::triggered, this, [this] { mnuMapMakerFileLoadMap_Click(); });
    connect(mnuMapMakerFileExit, &QAction::triggered, this, [this] { mnuMapMakerFileExit_Click(); });

    // The Tools entries stand above the Strategic Map, which is last.
    QAction* last = mnuToolsStrategicMap;
    // Each entry is inserted just above the Strategic Map, so they appear in call order: Fill To,
    // Set Capital, the three Change entries, a separator, Check For Errors, Map Statistics and
    // Units Summary. The Strategic Map stays last.
    mnuFillTo = addSubmenu(mnuTools, last, "mnuFillTo", QStringLiteral("Fill To"));
    mnuToolsFillToClear = addSubItem(mnuFillTo, "mnuToolsFillToClear", QStringLiteral("Clear"));
    mnuToolsFillToForest = addSubItem(mnuFillTo, "mnuToolsFillToForest", QStringLiteral("Forest"));
    mnuToolsFillToMountains = addSubItem(mnuFillTo, "mnuToolsFillToMountains", QStringLiteral("Mountains"));
    mnuToolsFillToWater = addSubItem(mnuFillTo, "mnuToolsFillToWater", QStringLiteral("Water"));
    mnuToolsSetCapital = addSubmenu(mnuTools, last, "mnuToolsSetCapital", QStringLiteral("Set Capital"));
    mnuToolsSetCapitalGreen = addSubItem(mnuToolsSetCapital, "mnuToolsSetCapitalGreen", QStringLiteral("Green"));
    mnuToolsSetCapitalRed = addSubItem(mnuToolsSetCapital, "mnuToolsSetCapitalRed", QStringLiteral("Red"));
    mnuToolsChangeCityValue =
        addItem(mnuTools, last, "mnuToolsChangeCityValue", QStringLiteral("Change A City Value"));
    mnuToolsChangeCityName = addItem(mnuTools, last, "mnuToolsChangeCityName", QStringLiteral("Change A City Name"));
    mnuToolsChangeOilValue =
        addItem(mnuTools, last, "mnuToolsChangeOilValue", QStringLiteral("Change An Oil Value"));
    mnuTools->insertSeparator(last)->setObjectName("mnuToolsSep1");
    mnuToolsCheckForErrors = addItem(mnuTools, last, "mnuToolsCheckForErrors", QStringLiteral("Check For Errors"));
    mnuToolsMapStatistics = addItem(mnuTools, last, "mnuToolsMapStatistics", QStringLiteral("Map Statistics"));
    mnuToolsUnitsSummary = addItem(mnuTools, last, "mnuToolsUnitsSummary", QStringLiteral("Units Summary"));

    // Pairs each Tools action with its member handler, so one loop can connect all twelve.
    const std::pair<QAction*, void (FrmMap::*)()> handlers[] = {
        {mnuToolsFillToClear, &FrmMap::mnuToolsFillToClear_Click},
        {mnuToolsFillToForest, &FrmMap::mnuToolsFillToForest_Click},
        {mnuToolsFillToMountains, &FrmMap::mnuToolsFillToMountains_Click},
        {mnuToolsFillToWater, &FrmMap::mnuToolsFillToWater_Click},
        {mnuToolsSetCapitalGreen, &FrmMap::mnuToolsSetCapitalGreen_Click},
        {mnuToolsSetCapitalRed, &FrmMap::mnuToolsSetCapitalRed_Click},
        {mnuToolsChangeCityValue, &FrmMap::mnuToolsChangeCityValue_Click},
        {mnuToolsChangeCityName, &FrmMap::mnuToolsChangeCityName_Click},
        {mnuToolsChangeOilValue, &FrmMap::mnuToolsChangeOilValue_Click},
        {mnuToolsCheckForErrors, &FrmMap::mnuToolsCheckForErrors_Click},
        {mnuToolsMapStatistics, &FrmMap::mnuToolsMapStatistics_Click},
        {mnuToolsUnitsSummary, &FrmMap::mnuToolsUnitsSummary_Click},
    };
    // The init-capture copies the member pointer into the lambda, because a structured binding
    // cannot be captured by a lambda before C++20.
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
}
