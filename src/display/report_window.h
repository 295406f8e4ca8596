#pragma once
// The report window as the rules use it, without reaching for a window: a
// caption and a text, shown modally.

#include <string>

// Shows text (lines joined by CR LF) in the report window under caption and
// returns when the player has closed it.
void showReportWindow(const std::string& caption, const std::string& text);
