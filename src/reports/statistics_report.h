#pragma once
// The statistics report. For now it only refreshes the oil counts that the
// oil gauge relies on; the report text, the scores and the report window are
// completed with the reports subsystem.

void ReportsStatisticsP(bool show, bool modal = false);
