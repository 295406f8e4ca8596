#pragma once
// Lengths the forms give in twips, 15 to a pixel, and back.
//
// Two roundings stand side by side because the windows were laid out with
// both: a control placed in twips lands on the nearest pixel (placeTwips and
// the side panel's layout), while a window's own outer size, its centring
// and the oil gauge divide down (the message window's 2500 twips are 166
// pixels, not 167). The main window's layout and the strategic map's size
// turn pixels into twips with 15.5 instead of 15; that factor is kept
// because the panel positions were tuned with it.

#include <cmath>
#include <cstdint>

inline constexpr int kTwipsPerPixel = 15;
inline constexpr double kLayoutTwipsPerPixel = 15.5;

// Whole pixels, the remainder dropped.
constexpr int32_t twipsToPixels(int32_t twips) { return twips / kTwipsPerPixel; }
// The nearest whole pixel, halves away from zero.
inline int twipsToNearestPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
constexpr int32_t pixelsToTwips(int32_t pixels) { return pixels * kTwipsPerPixel; }
// Int(pixels x 15.5).
constexpr int32_t pixelsToLayoutTwips(double pixels)
{
    const double t = pixels * kLayoutTwipsPerPixel;
    const auto whole = static_cast<int32_t>(t);
    return whole > t ? whole - 1 : whole;
}
