#pragma once
// The error convention of every procedure: a run-time error inside it is
// caught at its top, reported with the procedure's name, and the procedure
// returns what a failure yields. Callers of a sequence run each step under
// its own guard so a failing step never stops the sequence.

#include <cmath>
#include <exception>
#include <limits>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>

// An arithmetic result that does not fit its declared width.
struct Overflow : std::runtime_error {
    Overflow() : std::runtime_error("Overflow") {}
};

// value in the narrower width T; Overflow where it does not fit, as the
// classic arithmetic of that width fails.
template <typename T, typename V>
T checkedNarrow(V value)
{
    if (!std::in_range<T>(value))
        throw Overflow();
    return static_cast<T>(value);
}

// Int(value) in the width T: rounded down, Overflow where it does not fit
// (infinities and NaN included).
template <typename T>
T checkedFloor(double value)
{
    const double whole = std::floor(value);
    if (!(whole >= static_cast<double>(std::numeric_limits<T>::min()) &&
          whole <= static_cast<double>(std::numeric_limits<T>::max())))
        throw Overflow();
    return static_cast<T>(whole);
}

// A failure the game raises itself with the run time's wording.
struct RuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A refusal of what the other machine sent. Its report counts against the
// connection's bound on such lines (writePeerMessageLine), which no other
// failure ever does: the other machine cannot silence this one's own faults.
struct PeerFault : RuntimeError {
    using RuntimeError::RuntimeError;
};

// Reports the exception in flight under the error switches; rethrows when
// neither switch is on, so the program ends as an unhandled error would.
void reportCurrentException(const char* procedureName);

// Runs body; on a run-time error reports it and yields onError.
template <typename R, typename Body>
R guardF(const char* procedureName, R onError, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        reportCurrentException(procedureName);
        return onError;
    }
}

template <typename Body>
void guardP(const char* procedureName, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        reportCurrentException(procedureName);
    }
}

// Runs step and drops whatever error it raises, without a report: for the
// steps that fail silently (the map's paint, the animation ticks, the map
// maker's drag painting).
template <typename Step>
void skipOnError(Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

struct GuardedStep {
    const char* procedureName;
    std::function<void()> body;
};

// Runs every step in order, each under its own guard.
void runGuardedSteps(std::initializer_list<GuardedStep> steps);
