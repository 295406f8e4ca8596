#pragma once
// A piece's experience, as the information window shows it.

#include <cstdint>

// Age plus three times the battles fought, in 16-bit arithmetic.
int16_t GetExperienceF(int32_t piece);
