// A pause while the application quits: closing the last window in the middle
// of an animation must let the program end at once, not keep it waiting (or
// spinning) until every pause in progress has run its full time.

#include "platform/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PauseQuitting : public ::testing::Test {
protected:
    void SetUp() override { setPauseScale(1); }
    void TearDown() override
    {
        setPauseScale(0);
        // The quit is over once a main loop has run and ended; the next
        // tests' pauses wait normally again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

TEST_F(PauseQuitting, AQuitDuringALongPauseEndsItAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    qint64 quitAt = -1;
    QTimer::singleShot(40, qApp, [&] {
        quitAt = clock.elapsed();
        QCoreApplication::exit(0);
    });
    PauseP(10.0f);
    const qint64 returnedAt = clock.elapsed();
    ASSERT_GE(quitAt, 0) << "the quit came during the pause";
    // Far below the ten seconds asked for, with room for a busy machine.
    EXPECT_LT(returnedAt - quitAt, 1000) << "the pause ended at the quit";
}

TEST_F(PauseQuitting, PausesAfterTheQuitReturnAtOnceWithoutSpinning)
{
    QCoreApplication::exit(0);
    QElapsedTimer clock;
    clock.start();
    // The rest of an intro: frame after frame, each with its pause.
    for (int frame = 0; frame < 100; ++frame)
        PauseP(0.5f);
    // Fifty seconds if each pause ran; a busy machine still takes a fraction of one.
    EXPECT_LT(clock.elapsed(), 2000) << "a hundred pauses of half a second after the quit";
}

} // namespace
