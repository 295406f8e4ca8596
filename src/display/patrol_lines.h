#pragma once
// The four patrol lines linPatrol over the main map (1 to 4; 0 unused): the
// legs of a patrol being picked and the line to a new destination. The
// rules set them here; the map picture draws them while the main window is
// open, and their ends are kept either way (a leg starts where the last one
// ended).

#include <array>
#include <cstdint>

struct PatrolLine {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // pixels of the map picture
    uint32_t color = 0xFFFF00;              // RGB, yellow until a pick styles them
    int16_t width = 2;
    bool visible = false;
};

inline std::array<PatrolLine, 5> gPatrolLines{};

// Lines 1 to 4 take the colour (RGB) and width and come to the front.
void stylePatrolLines(uint32_t color, int16_t width);
// Line index runs from (x1, y1) to (x2, y2) and is shown.
void showPatrolLine(int16_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void hidePatrolLines();
