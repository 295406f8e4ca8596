#pragma once
// The two piece lists of the Reports menu, both of the local side and both
// shown modeless in the report window: the Units report (bought, held, lost
// and killed by type) and the Sleeping Units report (units on sentry).

#include <string>

void ReportsUnitsListP();
void ReportsSleepingUnitsP();

// The reports' texts, lines joined by CR LF.
std::string unitsReportText();
std::string sleepingUnitsReportText();
