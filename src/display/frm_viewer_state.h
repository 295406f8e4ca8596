#pragma once
// What the main window needs to know of the strategic map window without
// including it: whether it is open, its scale, and the locator moves that
// the main map's scroll bars trigger.

#include <cstdint>

// Pixels a side of one map square in the strategic map window, 1 to 10.
inline uint8_t gbytViewerScale = 1;
// True from the end of the window's load to its unload; the main map's
// scroll and layout code touch the strategic map only while it is True.
inline bool gbolIsViewerOpen = false;

// Move the strategic map's locator to the main map's horizontal or vertical
// scroll position (hsbMap / vsbMap); nothing happens while it is closed.
void ViewerLargeAdjustLocatorHorizontalP();
void ViewerLargeAdjustLocatorVerticalP();

// Sizes the strategic map's locator in pixels of its picture (the main
// window's layout does this); nothing happens while the window is closed.
void xlViewerSizeLocator(int width, int height);
