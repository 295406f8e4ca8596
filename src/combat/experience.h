#pragma once
// A piece's experience, as the attack test weighs it and the information
// window shows it.

#include <cstdint>

// Age plus three times the battles fought; the product is 16-bit, the sum
// 32-bit.
int32_t GetExperienceF(int32_t piece);
