/*
 * Runs the map maker's Tools menu. Fill To turns every empty, non-border square into one terrain.
 * Set Capital and the Change items flash a hint on the info bar, and the capital items also arm
 * gbytSetCapitalMode for the next press on a piece. Check For Errors runs mapCheckReport and
 * leaves its verdict on the info bar. While the check runs, gbolIsMapCheckBusy is set and the
 * Tools and File menus are disabled, and every handler here does nothing in that time.
 */
#include "mapmaker/tools_menu.h"

#include "display/frm_map.h"
#include "display/map_display.h"
#include "display/map_view.h"
#include "display/report_window.h"
#include "display/sounds.h"
#include "mapmaker/map_checks.h"
#include "mapmaker/map_statistics.h"
#include "mapmaker/palette_state.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/pause.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// clearMapCheckVerdict compares the info bar against these two strings to tell a verdict from
// other text.
constexpr const char* kNoErrors = "No errors were found.";
constexpr const char* kHasErrors = "This map has errors and cannot be saved.";

// The menus wait while the checks run (the water test lets events run).
bool heldOff() { return gbolIsMapCheckBusy; }

// Flashes the info bar red for half a second with a sound, then shows the hint on white.
void showHint(const char* text)
{
    SoundPlayP(8);
    mapDisplay().setInfoBarBackground(255, 0, 0);
    PauseP(0.5f);
    mapDisplay().setInfoBarBackground(255, 255, 255);
    infoBarText = text;
    mapDisplay().infoBarChanged();
}

void fillTo(const char* handler, uint8_t terrain)
{
    guardP(handler, [terrain] {
        if (!heldOff())
            MapMakerFillToP(terrain);
    });
}

void hint(const char* handler, uint8_t capitalMode, const char* text)
{
    guardP(handler, [=] {
        if (heldOff())
            return;
        // A capitalMode of 0 leaves any pending capital choice as it was.
        if (capitalMode != 0)
            gbytSetCapitalMode = capitalMode;
        showHint(text);
    });
}

} // namespace

void MapMakerFillToP(uint8_t terrain)
{
    guardP("MapMakerFillToP", [terrain] {
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
        for (int32_t square = 1; square <= squares; ++square) {
            PieceInfo& p = piece(square);
            // Squares holding a city or unit keep their terrain, and so does the border. The whole
            // range 1 to columns times rows is then marked for repaint.
            if (p.Typ != Typ::Border && p.OcT == OcT::Empty)
                p.Typ = terrain;
        }
        terrainChanged();
        mapDisplay().squaresChanged(1, squares);
        SoundPlayP(15);
    });
}

bool MapMakerReportsCheckForErrorsF(bool show)
{
    return guardF("MapMakerReportsCheckForErrorsF", false, [show] {
        // While the path tests let events run, presses and menus wait, so the
        // report tells of the map it checked.
        FrmMap* window = frmMap();
        // QPointer becomes null if a menu is destroyed while events run during the check, so the
        // re-enable loop skips it.
        QPointer<QMenu> tools = window ? window->mnuTools : nullptr;
        QPointer<QMenu> file = window ? window->mnuMapMakerFile : nullptr;
        for (QMenu* m : {tools.data(), file.data()})
            if (m)
                m->menuAction()->setEnabled(false);
        gbolIsMapCheckBusy = true;
        bool passed = false;
        std::string report;
        try {
            report = mapCheckReport(passed);
        } catch (...) {
            passed = false;
            reportCurrentException("MapMakerReportsCheckForErrorsF");
        }
        gbolIsMapCheckBusy = false;
        for (QMenu* m : {tools.data(), file.data()})
            if (m)
                m->menuAction()->setEnabled(true);
        // The water test's notice would otherwise stay on the info bar as if
        // the paths were still being checked.
        infoBarText = passed ? kNoErrors : kHasErrors;
        mapDisplay().infoBarChanged();
        if (show)
            showReportWindow("  Map Error Summary", report);
        return passed;
    });
}

// Clears the info bar only while it still shows a verdict; any other message placed there since is
// kept.
void clearMapCheckVerdict()
{
    if (infoBarText != kNoErrors && infoBarText != kHasErrors)
        return;
    infoBarText.clear();
    mapDisplay().infoBarChanged();
}

// Each fill waits while a check runs, as do all the handlers below.
void FrmMap::mnuToolsFillToClear_Click() { fillTo("frmMap_mnuToolsFillToClear_Click", Typ::Clear); }
void FrmMap::mnuToolsFillToForest_Click() { fillTo("frmMap_mnuToolsFillToForest_Click", Typ::Forest); }
void FrmMap::mnuToolsFillToMountains_Click() { fillTo("frmMap_mnuToolsFillToMountains_Click", Typ::Mountain); }
void FrmMap::mnuToolsFillToWater_Click() { fillTo("frmMap_mnuToolsFillToWater_Click", Typ::Water); }

void FrmMap::mnuToolsSetCapitalGreen_Click()
{
    hint("frmMap_mnuToolsSetCapitalGreen_Click", 1, "To create the green capital click on an existing green city.");
}

void FrmMap::mnuToolsSetCapitalRed_Click()
{
    hint("frmMap_mnuToolsSetCapitalRed_Click", 2, "To create the red capital click on an existing red city.");
}

void FrmMap::mnuToolsChangeCityValue_Click()
{
    hint("frmMap_mnuToolsChangeCityValue_Click", 0,
         "To change the value of a city hold down the <Shift> key while right-clicking on the city.");
}

void FrmMap::mnuToolsChangeCityName_Click()
{
    hint("frmMap_mnuToolsChangeCityName_Click", 0,
         "To change the name of a city hold down the <Shift> key while left-clicking on the city.");
}

void FrmMap::mnuToolsChangeOilValue_Click()
{
    hint("frmMap_mnuToolsChangeOilValue_Click", 0,
         "To change the value of an oil field hold down the <Shift> key while right-clicking on the oil field.");
}

// true asks for the summary window as well as the info bar verdict.
void FrmMap::mnuToolsCheckForErrors_Click()
{
    guardP("frmMap_mnuToolsCheckForErrors_Click", [] {
        if (!heldOff())
            MapMakerReportsCheckForErrorsF(true);
    });
}

void FrmMap::mnuToolsMapStatistics_Click()
{
    guardP("frmMap_mnuToolsMapStatistics_Click", [] {
        if (!heldOff())
            MapMakerReportsMapStatisticsP();
    });
}

void FrmMap::mnuToolsUnitsSummary_Click()
{
    guardP("frmMap_mnuToolsUnitsSummary_Click", [] {
        if (!heldOff())
            MapMakerReportsUnitsP();
    });
}
