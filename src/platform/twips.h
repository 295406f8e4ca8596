#pragma once
// Window sizes measured in twips, 15 to a pixel. The main window's layout
// turns pixel lengths into twips with 15.5 instead; that factor is kept
// because the panel positions were tuned with it.

#include <cstdint>

inline constexpr int kTwipsPerPixel = 15;

constexpr int32_t twipsToPixels(int32_t twips) { return twips / kTwipsPerPixel; }
constexpr int32_t pixelsToTwips(int32_t pixels) { return pixels * kTwipsPerPixel; }
// Int(pixels x 15.5).
constexpr int32_t pixelsToLayoutTwips(double pixels)
{
    const double t = pixels * 15.5;
    const auto whole = static_cast<int32_t>(t);
    return whole > t ? whole - 1 : whole;
}
