#pragma once
// The report window as the spy report uses it, without the rules reaching
// for a window: caption "  Spy Report", shown modally.

#include <string>

// Shows text (lines joined by CR LF) in the report window and returns when
// the player has closed it.
void showSpyReportWindow(const std::string& text);
