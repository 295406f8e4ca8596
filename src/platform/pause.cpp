#include "platform/pause.h"

#include "platform/guard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>

namespace {

double initialScale()
{
    if (const char* text = std::getenv("TORVANE_PAUSE_SCALE"); text && *text)
        return std::atof(text);
    return 1.0;
}

double gScale = initialScale();

// What a nested event loop returns when the application is quitting: it does
// not run at all then, and the game is ending.
constexpr int kQuitting = -1;

int gDepth = 0;

// Counts a wait for its whole length, however it ends.
class Waiting {
public:
    Waiting() { ++gDepth; }
    ~Waiting() { --gDepth; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

} // namespace

void setPauseScale(double scale) { gScale = scale < 0 ? 0 : scale; }
double pauseScale() { return gScale; }
int pauseDepth() { return gDepth; }

namespace {

void pause(float seconds, QEventLoop::ProcessEventsFlags flags)
{
    const Waiting waiting;
    QCoreApplication::processEvents(flags);
    const qint64 wanted = static_cast<qint64>(static_cast<double>(seconds) * 1000.0 * gScale);
    if (wanted <= 0 || !QCoreApplication::instance())
        return;
    QElapsedTimer clock;
    clock.start();
    // A nested loop with one deadline timer: the thread sleeps between
    // events instead of spinning, and the pause is never cut short while
    // the game runs. Once the application quits, every nested loop
    // returns at once: the pause ends with it, so a window closed in the
    // middle of an animation lets the program exit at once.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (clock.elapsed() < wanted) {
        deadline.start(static_cast<int>(wanted - clock.elapsed()));
        if (loop.exec(flags) == kQuitting)
            return;
    }
}

} // namespace

void PauseP(float seconds)
{
    guardP("PauseP", [seconds] { pause(seconds, QEventLoop::AllEvents); });
}

void PauseHoldingInputP(float seconds)
{
    guardP("PauseHoldingInputP", [seconds] { pause(seconds, QEventLoop::ExcludeUserInputEvents); });
}
