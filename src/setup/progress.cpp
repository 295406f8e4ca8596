/*
 * Hands out the installed progress window, or a do-nothing base instance when none is installed.
 */
#include "setup/progress.h"

namespace {
ProgressWindow gNone;
ProgressWindow* gInstalled = nullptr;
} // namespace

ProgressWindow& progressWindow() { return gInstalled ? *gInstalled : gNone; }
void setProgressWindow(ProgressWindow* w) { gInstalled = w; }
