// The computer's whole turn (with the day change that follows it), pauses
// and animation off, on new worlds and on worlds crowded by 50 autoplayed
// days. Prints one line per map size and stage: median and worst
// milliseconds over the turns timed.

#include "display/sound_switches.h"
#include "model/error_log.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "support/autoplay.h"
#include "support/bench_world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTurnsTimed = 5;

std::vector<double> timeTurns(Autoplay& game)
{
    std::vector<double> times;
    for (int t = 0; t < kTurnsTimed && !gbolGameOver; ++t) {
        const auto start = std::chrono::steady_clock::now();
        game.endTurn();
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    return times;
}

void print(int columns, const char* stage, const std::vector<double>& times)
{
    if (times.empty())
        return;
    std::printf("%8d %12s %6d %10.1f %10.1f\n", columns, stage, int{gintDayNumber}, times[times.size() / 2],
                times.back());
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    QTemporaryDir home;
    setenv("TORVANE_HOME", home.path().toLocal8Bit().constData(), 1);
    ensureProgramFolder();
    gbolErrorTrapOn = true;
    setPauseScale(0);
    gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = false;

    std::printf("%8s %12s %6s %10s %10s\n", "columns", "stage", "day", "median ms", "worst ms");
    for (int16_t columns : {30, 100, 200, 300}) {
        Autoplay game(columns, 5, 4242u);
        // The autosave after each turn is the saved-game benchmark's to time.
        gbolIsAutoSaveOn = false;
        print(columns, "new world", timeTurns(game));
        while (gintDayNumber < 50 && !gbolGameOver)
            game.endTurn();
        print(columns, "day 50", timeTurns(game));
    }
    return 0;
}
