// The Reports menu's visible entries lead to their reports.

#include "report_fixture.h"

#include "display/frm_map.h"
#include "reports/units_reports.h"
#include "support/scripted_prompts.h"

#include <QAction>

namespace {

// A real map window, so triggering its menu actions runs the actual report handlers.
class ReportMenus : public ReportTest {
protected:
    FrmMap map;
};

TEST_F(ReportMenus, EachReportEntryFillsAndShowsTheReportWindow)
{
    const struct {
        QAction* entry;
        const char* caption;
    } rows[] = {
        {map.mnuStatReport, "  Statistics Report"},
        {map.mnuUnitReport, "  Units Report"},
        {map.mnuSleepingUnits, "  Sleeping Units Report"},
    };
    // The same report window serves every row; each trigger replaces the caption and text and
    // leaves the window shown.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        row.entry->trigger();
        EXPECT_EQ(windowTitle(), row.caption);
        EXPECT_TRUE(frmReportForm().isVisible()) << "modeless: the handler returned with it open";
    }
    // After the loop the window holds the last entry's text, so it must match the sleeping units
    // report.
    EXPECT_EQ(windowText(), sleepingUnitsReportText());
}

TEST_F(ReportMenus, TheStatisticsEntryWorksOnTheOtherSidesTurn)
{
    gbytWhosTurn = 2;
    map.mnuStatReport->trigger();
    EXPECT_EQ(windowTitle(), "  Statistics Report");
    // Same score as on player 1's turn: the fixture's day-10 score with no losses.
    EXPECT_EQ(glngYourScore, 499802);
    // Restores the turn because this global is not reset by the fixture's destructor.
    gbytWhosTurn = 1;
}

} // namespace
