// The computer's whole turn (with the day change that follows it), pauses
// and animation off, at skills 5 and 10, on new worlds and on worlds grown by
// 25, 50 and 100 autoplayed days. Prints one line per map size, skill and
// stage: the day, the computer's live units, and the median and worst
// milliseconds over the turns timed, by the wall clock and in processor time;
// then the whole hundred-day game's time, or the day the computer won. A
// game won before a stage has no line for it.

#include "display/sound_switches.h"
#include "model/pieces.h"
#include "platform/pause.h"
#include "support/autoplay.h"
#include "support/bench_world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QApplication>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTurnsTimed = 5;

// The game's thread's processor time: what the turn costs on a machine
// busy with other work, where the wall clock also counts the waiting.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

int computerUnits()
{
    int units = 0;
    for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Alv && piece(i).Own == Own::Red)
            ++units;
    return units;
}

void timeTurns(Autoplay& game, int columns, int skill)
{
    const int day = gintDayNumber;
    const int units = computerUnits();
    Timings times, cpu;
    for (int t = 0; t < kTurnsTimed && !gbolGameOver; ++t) {
        const double cpuStart = threadCpuMs();
        times.time([&] { game.endTurn(); });
        cpu.add(threadCpuMs() - cpuStart);
    }
    if (!times.empty())
        std::printf("%8d %6d %6d %8d %10.1f %10.1f %10.1f %10.1f\n", columns, skill, day, units, times.median(),
                    times.worst(), cpu.median(), cpu.worst());
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    setPauseScale(0);
    gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = false;

    // computer_turn [columns [skill]]: one map size, or one size and skill.
    std::vector<int16_t> sizes{30, 100, 200, 300};
    std::vector<uint8_t> skills{5, 10};
    if (argc > 1)
        sizes.assign(1, static_cast<int16_t>(std::atoi(argv[1])));
    if (argc > 2)
        skills.assign(1, static_cast<uint8_t>(std::atoi(argv[2])));
    std::printf("%8s %6s %6s %8s %10s %10s %10s %10s\n", "columns", "skill", "day", "units", "median ms", "worst ms",
                "cpu median", "cpu worst");
    for (int16_t columns : sizes) {
        for (uint8_t skill : skills) {
            const auto start = std::chrono::steady_clock::now();
            Autoplay game(columns, skill, 4242u);
            // The autosave after each turn is the saved-game benchmark's to time.
            gbolIsAutoSaveOn = false;
            double hundredDays = 0;
            for (int day : {1, 25, 50, 100}) {
                while (gintDayNumber < day && !gbolGameOver)
                    game.endTurn();
                if (day == 100 && !gbolGameOver)
                    hundredDays = millisecondsSince(start) / 1000.0;
                timeTurns(game, columns, skill);
            }
            if (hundredDays > 0)
                std::printf("%8d %6d   the hundred-day game in %.1f s\n", columns, int{skill}, hundredDays);
            else
                std::printf("%8d %6d   the game ended on day %d after %.1f s\n", columns, int{skill},
                            int{gintDayNumber}, millisecondsSince(start) / 1000.0);
        }
    }
    return 0;
}
