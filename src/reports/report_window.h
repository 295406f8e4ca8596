#pragma once
// How the reports reach the shared report window frmReport: every report
// replaces its caption and text, loading it hidden when it is not loaded;
// only a report that is asked to show it shows it.

#include <string>

namespace ReportMode {
inline constexpr int Modeless = 0, Modal = 1;
}

// Caption and text (lines joined by CR LF) into the window, which stays
// open, or hidden, as it was.
void setReportWindow(const std::string& caption, const std::string& text);
// Shows the window: modeless returns at once, modal waits until it closes.
void showReportWindow(int mode);
// Blanks to the right up to width; text at least that long stays as it is.
std::string padRight(std::string text, size_t width);
