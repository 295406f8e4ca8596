#pragma once
// What the world builders ask of the progress window frmProgress without
// knowing it is a window: its label lblProgress, its bar pbrProgress, a
// redraw and its closing. The window installs itself while it is shown;
// otherwise (and in tests without a window) every request does nothing.

#include <cstdint>
#include <string>

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // The caption of lblProgress.
    virtual void setProgressText(const std::string& /*text*/) {}
    // pbrProgress's Max and Value.
    virtual void setProgressMax(int32_t /*max*/) {}
    virtual void setProgressValue(int32_t /*value*/) {}
    // Redraw the window at once, before the work goes on.
    virtual void refreshProgress() {}
    // Unload the window; it is not used again in this run.
    virtual void unloadProgress() {}
};

ProgressWindow& progressWindow();
// Installs w (not owned); nullptr goes back to doing nothing.
void setProgressWindow(ProgressWindow* w);
