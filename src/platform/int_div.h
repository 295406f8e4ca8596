#pragma once
// Int(a / b) of the classic arithmetic: the quotient rounded down, and a
// division by zero is a run-time error like any other.

#include "platform/guard.h"

#include <cmath>

inline int intDiv(double a, double b)
{
    if (b == 0)
        throw RuntimeError("Division by zero");
    return static_cast<int>(std::floor(a / b));
}
