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

} // namespace

void setPauseScale(double scale) { gScale = scale < 0 ? 0 : scale; }

void PauseP(float seconds)
{
    guardP("PauseP", [seconds] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 wanted = static_cast<qint64>(static_cast<double>(seconds) * 1000.0 * gScale);
        if (wanted <= 0 || !QCoreApplication::instance())
            return;
        QElapsedTimer clock;
        clock.start();
        // A nested loop with a deadline: the thread sleeps between events
        // instead of spinning, and the pause is never cut short.
        while (clock.elapsed() < wanted) {
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(wanted - clock.elapsed()), Qt::PreciseTimer, &loop,
                               &QEventLoop::quit);
            loop.exec();
        }
    });
}
