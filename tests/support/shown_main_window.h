#pragma once
// The main window shown as a game's start leaves it, for the tests that
// press as the player does: a 30 x 30 world of land with Green's Infantry in
// its city at row 10, column 10, the current unit with two steps left; the
// map picture as large as the map, 11 x 11 squares in view from the top
// left. No pick armed, nothing busy.

#include "display/frm_map.h"
#include "support/map_window.h"
#include "support/world.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

class ShownMainWindow : public ::testing::Test {
protected:
    ShownMainWindow();
    ~ShownMainWindow() override;

    World w{30, 30};
    int32_t infantry = 0;
    std::unique_ptr<FrmMap> map = mainWindowOverElevenSquares();
};

// The middle of a square on the map picture, the view at the top left.
QPoint centreOfSquare(int16_t row, int16_t column);

// Lets events run until done holds, or a wait no honest moment needs has
// passed; tells whether done holds. A window manager answers in its own time.
bool waitForTheWindowSystem(const std::function<bool()>& done);
