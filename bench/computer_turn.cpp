// The computer's whole turn (with the day change that follows it), pauses
// and animation off, on new worlds and on worlds crowded by 50 autoplayed
// days, at the low, middle and top skill. Prints one line per skill, map
// size and stage: median and worst milliseconds over the turns timed. A
// game the computer has won before day 50 has no day-50 line.

#include "display/sound_switches.h"
#include "platform/pause.h"
#include "support/autoplay.h"
#include "support/bench_world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int kTurnsTimed = 5;

Timings timeTurns(Autoplay& game)
{
    Timings times;
    for (int t = 0; t < kTurnsTimed && !gbolGameOver; ++t)
        times.time([&] { game.endTurn(); });
    return times;
}

void print(int skill, int columns, const char* stage, const Timings& times)
{
    if (times.empty())
        return;
    std::printf("%5d %8d %12s %6d %10.1f %10.1f\n", skill, columns, stage, int{gintDayNumber}, times.median(),
                times.worst());
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    setPauseScale(0);
    gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = false;

    std::printf("%5s %8s %12s %6s %10s %10s\n", "skill", "columns", "stage", "day", "median ms", "worst ms");
    for (uint8_t skill : {1, 5, 10}) {
        for (int16_t columns : {30, 100, 200, 300}) {
            Autoplay game(columns, skill, 4242u);
            // The autosave after each turn is the saved-game benchmark's to time.
            gbolIsAutoSaveOn = false;
            print(skill, columns, "new world", timeTurns(game));
            while (gintDayNumber < 50 && !gbolGameOver)
                game.endTurn();
            print(skill, columns, "day 50", timeTurns(game));
        }
    }
    return 0;
}
