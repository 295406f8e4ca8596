// The Reports menu of the main window: the Statistics, Units and Sleeping
// Units reports, the strategic map (display/frm_map_radar.cpp), the hall of
// fame, and four entries that stay hidden (reports/debug_reports.cpp).

#include "display/frm_map.h"

#include "platform/guard.h"
#include "platform/ini_file.h"
#include "reports/hall_of_fame.h"
#include "reports/hall_of_fame_state.h"
#include "reports/report_window.h"
#include "reports/scores.h"
#include "reports/statistics_report.h"
#include "reports/units_reports.h"

#include <QAction>
#include <QMenu>

namespace {

// The action belongs to menu and is inserted before before; a null before appends it to the end of
// the menu.
QAction* reportEntry(QMenu* menu, QAction* before, const char* name, const char* caption)
{
    auto* entry = new QAction(QString::fromLatin1(caption), menu);
    entry->setObjectName(QString::fromLatin1(name));
    menu->insertAction(before, entry);
    return entry;
}

} // namespace

// Statistics, Units and Sleeping Units go above the strategic map entry, in that order. The hall
// of fame and the four hidden entries go at the end.
void FrmMap::buildReportsMenu()
{
    mnuStatReport = reportEntry(mnuReports, mnuReportsStrategicMap, "mnuStatReport", "Statistics Report");
    mnuUnitReport = reportEntry(mnuReports, mnuReportsStrategicMap, "mnuUnitReport", "Units Report");
    mnuSleepingUnits = reportEntry(mnuReports, mnuReportsStrategicMap, "mnuSleepingUnits", "Sleeping Units Report");
    mnuFame = reportEntry(mnuReports, nullptr, "mnuFame", "Hall Of Fame");
    mnuGcpiReport = reportEntry(mnuReports, nullptr, "mnuGcpiReport", "gCPI Report");
    mnuGeneralData = reportEntry(mnuReports, nullptr, "mnuGeneralData", "General Data");
    mnuMsgBoxGcpiReport = reportEntry(mnuReports, nullptr, "mnuMsgBoxGcpiReport", "MsgBoc Gcpi Report");
    mnutrash = reportEntry(mnuReports, nullptr, "mnutrash", "trash");
    // Tools of the game's own making: never shown to a player.
    for (QAction* hidden : {mnuGcpiReport, mnuGeneralData, mnuMsgBoxGcpiReport, mnutrash})
        hidden->setVisible(false);

    // The hidden entries are connected like the rest; since they are never shown, a player cannot
    // trigger them from the menu.
    connect(mnuStatReport, &QAction::triggered, this, [this] { mnuStatReport_Click(); });
    connect(mnuUnitReport, &QAction::triggered, this, [this] { mnuUnitReport_Click(); });
    connect(mnuSleepingUnits, &QAction::triggered, this, [this] { mnuSleepingUnits_Click(); });
    connect(mnuFame, &QAction::triggered, this, [this] { mnuFame_Click(); });
    connect(mnuGcpiReport, &QAction::triggered, this, [this] { mnuGcpiReport_Click(); });
    connect(mnuGeneralData, &QAction::triggered, this, [this] { mnuGeneralData_Click(); });
    connect(mnuMsgBoxGcpiReport, &QAction::triggered, this, [this] { mnuMsgBoxGcpiReport_Click(); });
    connect(mnutrash, &QAction::triggered, this, [this] { mnutrash_Click(); });
}

// Modeless: the report window opens beside the map and this returns at once.
void FrmMap::mnuStatReport_Click() { ReportsStatisticsP(true, ReportMode::Modeless); }

void FrmMap::mnuUnitReport_Click() { ReportsUnitsListP(); }

void FrmMap::mnuSleepingUnits_Click()
{
    guardP("frmMap_mnuSleepingUnits_Click", [] { ReportsSleepingUnitsP(); });
}

void FrmMap::mnuFame_Click()
{
    // Must be set before the call: with display-only on, HighScoreShowHighScoresP shows the table
    // whatever glngYourScore is and never offers that score for entry.
    gbolScoresDisplayOnly = true;
    // The settings path becomes gstrIniFile, the file that later saves write to.
    HighScoreShowHighScoresP(glngYourScore, "  HALL OF FAME", settingsPath().string());
}
