#pragma once
// Bringing a square into the main map's view, for every subsystem. Nothing
// happens while the main window is closed.

#include <cstdint>
#include <optional>

// Which bar the centring is setting (0 none yet, 1 horizontal, 2 vertical),
// so its error path knows which bar to put back.
inline uint8_t gbytScrollResult = 0;

// Centres the main map on Location; without one, on the square under the
// radar point (X, Y) (pixels of the radar picture). Errors after the target
// is known are handled here: the bar being set goes back to 0.
void ScrollMapToLocationP(float X, float Y, std::optional<int32_t> Location = std::nullopt);

// Brings the sprite image to the front of the map's z-order.
void bringImageToFront(int16_t image);
