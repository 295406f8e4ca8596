#pragma once
// The main window frmMap: the map view with its scroll bars, the info bar
// and, on the right, the side panel "General's Desk ". Controls carry their
// game names as member names and objectName; control arrays are indexed
// from 1, as the game numbers them (element 0 stays empty).
//
// Handlers live in the file of their responsibility (layout.cpp,
// scrolling.cpp, animation.cpp, frm_map_buy.cpp, frm_map_radar.cpp, ...);
// add a handler group below instead of growing this class's constructor.

#include "display/info_bar_box.h"
#include "display/map_display.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>

class MapView;
class PictureBox;
class ShapeBox;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTimer;

class FrmMap : public QMainWindow, public MapDisplay {
    Q_OBJECT
public:
    explicit FrmMap(QWidget* parent = nullptr);
    ~FrmMap() override;

    // ---- Map view -------------------------------------------------------
    QWidget* formArea = nullptr;        // the window's inner area; its size is the scale size
    QScrollBar* vsbMap = nullptr;       // rows scrolled off the top
    QWidget* picMap = nullptr;          // the view; clips picScrollMap
    MapView* picScrollMap = nullptr;    // the whole map, moved inside picMap
    QScrollBar* hsbMap = nullptr;       // columns scrolled off the left
    QPushButton* cmdQ1 = nullptr;       // "?" in the corner between the bars
    QPlainTextEdit* txtInfoBar = nullptr;
    QLineEdit* txtMessage = nullptr;    // chat box of network games

    // ---- Side panel "General's Desk " -------------------------------------
    QGroupBox* freMap = nullptr;

    // Buy panel
    QLabel* lblLand = nullptr;
    QLabel* lblAir = nullptr;
    QLabel* lblSea = nullptr;
    std::array<PictureBox*, 4> imgBuy{};  // 1 Land, 2 Air, 3 Sea
    std::array<ShapeBox*, 4> shpBuy{};
    QPushButton* cmdBuy = nullptr;

    // Money, day, turn, income, oil
    QLabel* lblBankAccount = nullptr;
    QLabel* lblDay = nullptr;
    QPushButton* cmdStop = nullptr;
    QLabel* lblPlayer1Income = nullptr;
    QProgressBar* pbrPlayer1 = nullptr;
    QLabel* lblPlayer2Income = nullptr;
    QProgressBar* pbrPlayer2 = nullptr;
    QLabel* lblWhosUp = nullptr;
    QLabel* lblOil = nullptr;
    std::array<QLabel*, 3> lblOilStatus{}; // 1 free oil (black), 2 oil in use (white)
    QLabel* lblPlayer2Funds = nullptr;

    // Radar
    QPushButton* cmdRadarScreen = nullptr;
    PictureBox* picViewer = nullptr;
    ShapeBox* shpViewer = nullptr;

    // Map maker, replay and network controls
    PictureBox* picMapMaker = nullptr;
    std::array<QRadioButton*, 3> optColor{}; // 1 "Green", 2 "Red"
    QWidget* picMovie = nullptr;
    QPushButton* cmdReadMessage = nullptr;
    QPushButton* cmdTestConnection = nullptr;

    // The hidden one-cell scratch pictures picBuy, picBitBlt, picStaging and
    // picCapital(1..2) are the painters' (display/painters_surfaces.h), so
    // they work before this window opens.

    // ---- Timers -----------------------------------------------------------
    QTimer* tmrBlink = nullptr;              // 150 ms, the current unit
    std::array<QTimer*, 3> tmrCapital{};     // 250 ms each, the two capitals

    // ---- Menus ------------------------------------------------------------
    QMenu* mnuFile = nullptr;
    QMenu* mnuReports = nullptr;
    QAction* mnuReportsStrategicMap = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuToolsStrategicMap = nullptr;
    QMenu* mnuPreferences = nullptr;
    QMenu* mnuSound = nullptr;
    QAction* mnuSoundOn = nullptr;
    QAction* mnuSpeechOff = nullptr;
    QAction* mnuMovementOff = nullptr;
    QAction* mnuSoundOff = nullptr;
    QMenu* mnuHelp = nullptr;

    // ---- Layout (display/layout.cpp) -------------------------------------
    void Form_Resize();
    void BuildingMapResizeElseP();
    void BuildingMapResizeP();

    // ---- Scrolling and repaint (display/scrolling.cpp) -------------------
    void hsbMap_Change();
    void vsbMap_Change();
    void ScrollMapToLocationP(float X, float Y, std::optional<int32_t> Location = std::nullopt);
    // The bars' part of a centring on (column, row), for the radar and the
    // strategic map alike: a bar that would go past its far end stops
    // there, one before its start stays at 0.
    void centreBarsOn(int column, int row);
    void picScrollMap_Paint();
    void picScrollMap_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

    // ---- Animation (display/animation.cpp) -------------------------------
    void tmrBlink_Timer();
    void tmrCapital_Timer(int16_t Index);

    // ---- Radar and the strategic map's menu items (display/frm_map_radar.cpp)
    void ViewerUpdateP();
    void cmdRadarScreen_Click();
    void cmdRadarScreen_KeyDown(int16_t KeyCode, int16_t Shift);
    void picViewer_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void picViewer_KeyDown(int16_t KeyCode, int16_t Shift);
    void mnuReportsStrategicMap_Click();
    void mnuToolsStrategicMap_Click();

    // ---- The Reports menu's reports, the hall of fame and the hidden debug
    //      reports (reports/report_menus.cpp, reports/debug_reports.cpp)
    QAction* mnuStatReport = nullptr;
    QAction* mnuUnitReport = nullptr;
    QAction* mnuSleepingUnits = nullptr;
    QAction* mnuFame = nullptr;
    QAction* mnuGcpiReport = nullptr;       // hidden
    QAction* mnuGeneralData = nullptr;      // hidden
    QAction* mnuMsgBoxGcpiReport = nullptr; // hidden
    QAction* mnutrash = nullptr;            // hidden
    void mnuStatReport_Click();
    void mnuUnitReport_Click();
    void mnuSleepingUnits_Click();
    void mnuFame_Click();
    void mnuGcpiReport_Click();
    void mnuGeneralData_Click();
    void mnuMsgBoxGcpiReport_Click();
    void mnutrash_Click();

    // ---- Buy panel (display/frm_map_buy.cpp) -----------------------------
    void imgBuy_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void cmdBuy_Click();

    // ---- MapDisplay: the rules tell the window what changed --------------
    void imageChanged(int16_t image) override;
    void squaresChanged(int32_t firstSquare, int32_t lastSquare) override;
    void infoBarChanged() override;
    void setInfoBarBackground(uint8_t red, uint8_t green, uint8_t blue) override;
    void showSquareTiles(int32_t firstSquare, int32_t lastSquare) override;
    void refreshWindow() override;
    void showChanges() override;

    // ---- Life cycle, start and remembered menus (setup/frm_map_life_cycle.cpp,
    //      setup/preferences_menus.cpp, reports/music_menus.cpp,
    //      reports/shared_timer.cpp)
    QAction* mnuSaveGame = nullptr;
    QMenu* mnuAutoSave = nullptr;
    QAction* mnuAutoSaveOn = nullptr;
    QAction* mnu3rdTurn = nullptr;
    QAction* mnuAutoSaveOff = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuOrders = nullptr;
    QAction* mnuSurrender = nullptr;
    QMenu* mnuMidiMusic = nullptr;
    QAction* mnuMidiOff = nullptr;
    std::array<QAction*, 5> mnuMidiSelection{}; // 1 to 4
    QMenu* mnuEnemyMovement = nullptr;          // hidden
    QAction* mnuEnemySlow = nullptr;
    QAction* mnuEnemyMedium = nullptr;
    QAction* mnuEnemyFast = nullptr;
    QMenu* mnuYourMovement = nullptr;
    QAction* mnuYourSlow = nullptr;
    QAction* mnuYourMedium = nullptr;
    QAction* mnuYourFast = nullptr;
    QAction* mnuYourVeryFast = nullptr;
    QMenu* mnuWakeUp = nullptr;                 // hidden
    QAction* mnuWakeUpOn = nullptr;
    QAction* mnuWakeUpOff = nullptr;
    QTimer* tmrShared = nullptr;                // one job at a time, gbytSharedTimerMode
    // Set when a start enables the play controls; remembered menu choices
    // are written only from then on.
    bool ControlsEnabled = false;

    void Form_Load();
    void Form_Unload();
    void mnuExit_Click();
    void mnuSaveGame_Click();
    void mnuSurrender_Click();
    void mnuAutoSaveOn_Click();
    void mnu3rdTurn_Click();
    void mnuAutoSaveOff_Click();
    void mnuSoundOn_Click();
    void mnuSpeechOff_Click();
    void mnuMovementOff_Click();
    void mnuSoundOff_Click();
    void mnuMidiOff_Click();
    void mnuMidiSelection_Click(int16_t Index);
    void mnuYourSlow_Click();
    void mnuYourMedium_Click();
    void mnuYourFast_Click();
    void mnuYourVeryFast_Click();
    void mnuEnemySlow_Click();
    void mnuEnemyMedium_Click();
    void mnuEnemyFast_Click();
    void mnuWakeUpOn_Click();
    void mnuWakeUpOff_Click();
    void tmrShared_Timer();

    // ---- Help menu and the "?" button (reports/help_menus.cpp) -------------
    QAction* mnuContents = nullptr;
    QAction* mnuAbout = nullptr;
    void mnuContents_Click();
    void mnuAbout_Click();
    void cmdQ1_Click();

    // ---- Orders menu, the STOP! button and the keys that reach the order
    //      dispatcher (turns/orders_menu.cpp)
    QAction* mnuActivate = nullptr;
    QAction* mnuBuild = nullptr;
    QAction* mnuCenterUnit = nullptr;
    QAction* mnuDestination = nullptr;
    QAction* mnuEndUnit = nullptr;
    QAction* mnuExpand = nullptr;
    QAction* mnuHome = nullptr;
    QAction* mnuRemoveUnit = nullptr;
    QAction* mnuLayMines = nullptr;
    QAction* mnuLoadUnits = nullptr;
    QAction* mnuPatrol = nullptr;
    QAction* mnuSentry = nullptr;
    QAction* mnuWait = nullptr;
    QAction* mnuEndTurn = nullptr;
    void Form_KeyDown(int16_t KeyCode, int16_t Shift);
    void cmdQ1_KeyDown(int16_t KeyCode, int16_t Shift);
    void cmdStop_KeyDown(int16_t KeyCode, int16_t Shift);
    void cmdTestConnection_KeyDown(int16_t KeyCode, int16_t Shift);
    void cmdReadMessage_KeyDown(int16_t KeyCode, int16_t Shift);
    void cmdBuy_KeyDown(int16_t KeyCode, int16_t Shift);
    void txtInfoBar_KeyDown(int16_t KeyCode, int16_t Shift);
    void hsbMap_KeyDown(int16_t KeyCode, int16_t Shift);
    void vsbMap_KeyDown(int16_t KeyCode, int16_t Shift);
    void picMap_KeyDown(int16_t KeyCode, int16_t Shift);
    void picScrollMap_KeyDown(int16_t KeyCode, int16_t Shift);
    void mnuActivate_Click();
    void mnuBuild_Click();
    void mnuCenterUnit_Click();
    void mnuDestination_Click();
    void mnuEndUnit_Click();
    void mnuExpand_Click();
    void mnuHome_Click();
    void mnuRemoveUnit_Click();
    void mnuLayMines_Click();
    void mnuLoadUnits_Click();
    void mnuPatrol_Click();
    void mnuSentry_Click();
    void mnuWait_Click();
    void mnuEndTurn_Click();
    void cmdStop_Click();

    // ---- The map maker's palette, menus and presses (mapmaker/map_maker_window.cpp,
    //      mapmaker/palette.cpp, mapmaker/tools_menu.cpp, mapmaker/file_menu.cpp)
    std::array<PictureBox*, 11> imgMapMaker{}; // the palette's tiles 1 to 10
    ShapeBox* shpMMleft = nullptr;             // yellow, around the left button's tile
    ShapeBox* shpMMright = nullptr;            // white, around the right button's tile
    std::array<QLabel*, 5> lblMM{};            // 1 "Left Btn", 2 "Right Btn", 3 and 4 their items
    QMenu* mnuMapMakerFile = nullptr;
    QAction* mnuMapMakerFileSaveMap = nullptr;
    QAction* mnuMapMakerFileLoadMap = nullptr;
    QAction* mnuMapMakerFileExit = nullptr;
    QMenu* mnuFillTo = nullptr;
    QAction* mnuToolsFillToClear = nullptr;
    QAction* mnuToolsFillToForest = nullptr;
    QAction* mnuToolsFillToMountains = nullptr;
    QAction* mnuToolsFillToWater = nullptr;
    QMenu* mnuToolsSetCapital = nullptr;
    QAction* mnuToolsSetCapitalGreen = nullptr;
    QAction* mnuToolsSetCapitalRed = nullptr;
    QAction* mnuToolsChangeCityValue = nullptr;
    QAction* mnuToolsChangeCityName = nullptr;
    QAction* mnuToolsChangeOilValue = nullptr;
    QAction* mnuToolsCheckForErrors = nullptr;
    QAction* mnuToolsMapStatistics = nullptr;
    QAction* mnuToolsUnitsSummary = nullptr;
    void imgMapMaker_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void optColor_Click(int16_t Index);
    void mnuMapMakerFileSaveMap_Click();
    void mnuMapMakerFileLoadMap_Click();
    void mnuMapMakerFileExit_Click();
    void mnuToolsFillToClear_Click();
    void mnuToolsFillToForest_Click();
    void mnuToolsFillToMountains_Click();
    void mnuToolsFillToWater_Click();
    void mnuToolsSetCapitalGreen_Click();
    void mnuToolsSetCapitalRed_Click();
    void mnuToolsChangeCityValue_Click();
    void mnuToolsChangeCityName_Click();
    void mnuToolsChangeOilValue_Click();
    void mnuToolsCheckForErrors_Click();
    void mnuToolsMapStatistics_Click();
    void mnuToolsUnitsSummary_Click();

    // ---- Replay (display/replay_window.cpp, replay_player.cpp,
    //      replay_displays.cpp)
    std::array<QPushButton*, 6> cmdMovie{}; // 1 Play, 2 Pause, 3 Stop, 4 Speed Up, 5 Slow Down
    QSlider* sldMovie = nullptr;
    void LoadMovieP();
    void LoadMovieFirstStepP();
    void LoadMovieBuildMapP();
    void LoadMovieEnableControlsP();
    void MoviePaintPictureP(int32_t square, int32_t unused);
    void LoadMovieViewerP();
    void LoadMoviePlayP();
    void cmdMovie_Click(int16_t Index);
    void LoadMovieDisplayHitP(int32_t frame);
    void LoadMovieDeathHitP(int32_t frame);
    void LoadMovieDeathHitCreatePictureP(int32_t frame);
    void LoadMovieDeathHitSimpleP(int32_t square);
    void LoadMovieDisplayPatriotP(int32_t frame);
    void LoadMovieDisplayNuclearBlastP(int32_t frame);

protected:
    // The inner area's resize is the window's resize event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window is the program's normal end (setup/frm_map_life_cycle.cpp).
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<InfoBarBox> infoBarBox_;

    void buildMapView();
    void buildSidePanel();
    void buildTimers();
    void buildMenus();
    void buildMapMakerControls(); // mapmaker/map_maker_window.cpp
    void connectRadar(); // display/frm_map_radar.cpp
    void buildReportsMenu(); // reports/report_menus.cpp
    void connectBuyPanel(); // display/frm_map_buy.cpp
    void buildStartControls(); // setup/frm_map_life_cycle.cpp
    void connectOrders(); // turns/orders_menu.cpp
    void buildMovieControls(); // display/replay_window.cpp
    void buildHelpControls(); // reports/help_menus.cpp
    void playFrame(int32_t frame); // display/replay_player.cpp
};

// The open main window, or nullptr while none is open.
FrmMap* frmMap();
