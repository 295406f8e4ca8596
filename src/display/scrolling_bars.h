#pragma once
// The map's scroll bars keep the rules the layout was written for: Min stays
// 0 and Max may fall below it (a window with more room than the map has
// squares), which turns the bar round; a value outside Min..Max or a
// LargeChange below 1 is refused with an error, as the layout and the
// centring expect.

#include <QScrollBar>

#include <algorithm>

#include "platform/guard.h"

inline int barMax(const QScrollBar* bar)
{
    return bar->invertedAppearance() ? bar->minimum() : bar->maximum();
}

inline void setBarMax(QScrollBar* bar, int max)
{
    const bool reversed = max < 0;
    bar->setInvertedAppearance(reversed);
    bar->setInvertedControls(reversed);
    bar->setRange(std::min(0, max), std::max(0, max));
}

inline void setBarValue(QScrollBar* bar, int value)
{
    if (value < bar->minimum() || value > bar->maximum())
        throw RuntimeError("Invalid property value");
    bar->setValue(value);
}

inline void setBarLargeChange(QScrollBar* bar, int largeChange)
{
    if (largeChange < 1)
        throw RuntimeError("Invalid property value");
    bar->setPageStep(largeChange);
}
