#pragma once
// Can this piece get next to that target at all, by water or by land? The
// path finder's walk without its cache or its path; no piece changes.

#include <cstdint>

bool AiFindPathWaterQuicklyF(int32_t mover, int32_t target);
// Squares holding units or mines count as blocked here, unlike in the full
// land finder.
bool AiFindPathLandQuicklyF(int32_t mover, int32_t target);
