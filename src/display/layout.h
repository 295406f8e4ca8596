#pragma once
// How many whole map squares the main map view shows. The window's resize
// counts them and lays the window out; scrolling and centring read them.

#include <cstdint>

inline uint8_t gbytVisibleColumns = 0;
inline uint8_t gbytVisibleRows = 0;
