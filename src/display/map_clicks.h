#pragma once
// Presses on the main map picture: a press on a sprite image is that image's
// click, a press elsewhere the bare map's.

#include <cstdint>

class MapView;

// (x, y): pixels of the whole map picture.
void picScrollMapPressed(const MapView& view, int16_t button, int16_t shift, float x, float y);
