#pragma once
// The short-animation window frmVideo, as the rest of the game drives it:
// set the kind, then show the window modally; it plays its clip and closes
// itself.

#include <cstdint>
#include <string>

namespace VideoKind {
inline constexpr uint8_t BombedCity = 1;
}

// The clip the window plays when it is shown.
inline uint8_t gbytVideoKind = 0;

// Caption, the text beside the picture and the clip: frame 1 is shown first;
// returns when the window is closed and its clip has run out.
void showVideoWindowModal(const std::string& caption, const std::string& text, uint8_t kind);
