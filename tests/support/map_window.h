#pragma once
// A main window for the tests of what the radar and the strategic map do to
// the main map's view, and what its info bar shows.

#include "display/frm_map.h"

#include <QString>

#include <memory>

// A main window whose view shows 11 x 11 squares of a 30 x 30 map (both
// bars 0 to 19), not shown.
std::unique_ptr<FrmMap> mainWindowOverElevenSquares();

// The info bar's text as its box shows it once it has taken what it was
// given: the box takes the text at the event loop's next turn.
QString infoBarShown(FrmMap& f);
