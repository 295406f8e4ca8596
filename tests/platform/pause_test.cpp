/*
 * Checks PauseP under both scales: at scale 1 a pause lasts its full time while timers keep
 * firing, and at the tests' default scale 0 it runs pending events once and returns at once.
 */
#include "platform/pause.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct ScaleOne {
    ScaleOne() { setPauseScale(1); }
    // Puts back scale 0, the scale the other tests expect.
    ~ScaleOne() { setPauseScale(0); }
};

TEST(Pause, TimersFireDuringAPauseThatLastsItsFullTime)
{
    ScaleOne real;
    bool fired = false;
    QTimer::singleShot(150, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    PauseP(0.5f);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.elapsed(), 500);
}

TEST(Pause, ZeroPauseAndTestScaleLetEventsRunOnceAndReturn)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    PauseP(5.0f); // the tests' scale is 0
    EXPECT_TRUE(ran);
    EXPECT_LT(clock.elapsed(), 200);
}

} // namespace
