#pragma once
// The statistics report: one call computes the local side's oil status
// (gintOilUsed, gintOilAvailable), both sides' scores (glngYourScore, and
// glngOpponentScore outside games against the computer), and rewrites the
// report window's text with them. Only show puts the window on the screen;
// mode is ReportMode::Modeless or ReportMode::Modal.

void ReportsStatisticsP(bool show, int mode = 0);
