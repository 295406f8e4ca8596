#pragma once
// A main window for the tests of what the radar and the strategic map do to
// the main map's view.

#include "display/frm_map.h"

#include <memory>

// A main window whose view shows 11 x 11 squares of a 30 x 30 map (both
// bars 0 to 19), not shown.
std::unique_ptr<FrmMap> mainWindowOverElevenSquares();
