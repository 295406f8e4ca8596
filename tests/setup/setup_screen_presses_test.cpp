// The setup screen under real mouse presses from the window system, and
// closed during and after its intro.

#include "model/pieces.h"
#include "platform/pause.h"
#include "setup/start_fixture.h"
#include "support/real_mouse.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using SetupScreenPresses = StartFixture;

// Presses and releases button on control, one pair every gap milliseconds of
// the events' own clock, as a player's quick clicks arrive.
void pressRepeatedly(QWidget* control, Qt::MouseButton button, int presses, int gap)
{
    static int clock = 1'000'000;
    QWindow* window = control->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF local = control->mapTo(control->window(), control->rect().center());
    const QPointF global = control->mapToGlobal(control->rect().center());
    clock += 10'000; // well apart from any earlier press
    for (int n = 0; n < presses; ++n) {
        qt_handleMouseEvent(window, local, global, button, button, QEvent::MouseButtonPress, Qt::NoModifier, clock);
        qt_handleMouseEvent(window, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease, Qt::NoModifier,
                            clock + 20);
        clock += gap;
    }
    QCoreApplication::processEvents();
}

TEST_F(SetupScreenPresses, EveryQuickPressCounts)
{
    FrmGameSetup& s = openSetupScreen();
    pressRepeatedly(s.cmdMapSize, Qt::LeftButton, 4, 120);
    EXPECT_EQ(gintMapColumns, 70) << "four presses 120 ms apart: 30 -> 70";
    EXPECT_EQ(s.lblMapSize->text(), "Map Size: 70x70");
    pressRepeatedly(s.cmdMapSize, Qt::RightButton, 3, 120);
    EXPECT_EQ(gintMapColumns, 40);

    pressRepeatedly(s.cmdSkillLevel, Qt::LeftButton, 6, 100);
    EXPECT_EQ(gbytSkillLevel, 7);
    EXPECT_EQ(s.lblSkillLevel->text(), "Skill Level = 7");
    pressRepeatedly(s.cmdSkillLevel, Qt::RightButton, 2, 100);
    EXPECT_EQ(gbytSkillLevel, 5);
    EXPECT_EQ(sounds.numbers(), std::vector<int>(15, 2)) << "one click sound a press";
}

// Ends the application's quit once the test is done with it, so later
// tests' pauses wait again.
void endTheQuit()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(SetupScreenPresses, ClosingDuringTheIntroEndsItAtOnce)
{
    setPauseScale(1);
    showFrmGameSetup();
    QPointer<FrmGameSetup> s = frmGameSetup();
    // Closing the only window quits the application, as it does in play.
    QElapsedTimer clock;
    clock.start();
    qint64 closedAt = -1;
    QTimer::singleShot(100, qApp, [&] {
        closedAt = clock.elapsed();
        s->close();
        QCoreApplication::exit(0);
    });
    s->VdoStartUpP();
    const qint64 endedAt = clock.elapsed();
    setPauseScale(0);
    endTheQuit();
    ASSERT_GE(closedAt, 0);
    // The intro had 6 s of pictures left; a busy machine ends them well within one.
    EXPECT_LT(endedAt - closedAt, 1000) << "the intro's remaining pictures end with the program";
    EXPECT_GE(sounds.stops, 1) << "the unload silences the intro's sound";
}

TEST_F(SetupScreenPresses, ClosingAfterTheIntroSilencesTheScreen)
{
    FrmGameSetup& s = openSetupScreen();
    ASSERT_TRUE(s.IntroFinished);
    s.close();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(sounds.stops, 1);
    EXPECT_EQ(gbytStartMode, 0) << "no game starts";
    EXPECT_EQ(frmMap(), nullptr);
}

} // namespace
