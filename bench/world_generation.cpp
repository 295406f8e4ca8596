// Time to generate a new world at High land and city density, per map size.
// Prints one line per size: columns, squares, cities made, best and median
// milliseconds over the runs.

#include "display/sprite_images.h"
#include "model/error_log.h"
#include "model/pieces.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "support/bench_world.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double generateOnce(int16_t columns, uint32_t seed)
{
    gbytGameType = GameType::OnePlayer;
    gbytStartMode = 0;
    gbytTileSize = 32;
    gintMapColumns = columns;
    gintMapRows = columns;
    gbytLandDensity = 3;
    gbytCityDensity = 3;
    gbolIsEconomicBalancingOn = true;
    gbolIsAllTerrainVisible = false;
    imgPiece.assign(1, SpriteImage{});
    seedRandom(seed);
    const auto start = std::chrono::steady_clock::now();
    NewGame1PlayerInitializeP();
    NewGame1PlayerBuildMapP();
    return millisecondsSince(start);
}

} // namespace

int main(int argc, char* argv[])
{
    // The city images are composed from the sprite sheet, which needs the
    // application, though no window is shown.
    useOffscreenPlatform();
    QApplication app(argc, argv);
    // Errors go to a throw-away log, never the player's.
    QTemporaryDir home;
    setenv("TORVANE_HOME", home.path().toLocal8Bit().constData(), 1);
    ensureProgramFolder();
    gbolErrorTrapOn = true;

    constexpr int kRuns = 7;
    std::printf("%8s %8s %7s %10s %10s\n", "columns", "squares", "cities", "best ms", "median ms");
    for (int16_t columns : {30, 100, 200, 300}) {
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run)
            times.push_back(generateOnce(columns, 1000u + static_cast<uint32_t>(run)));
        std::sort(times.begin(), times.end());
        std::printf("%8d %8d %7d %10.2f %10.2f\n", columns, columns * columns, int{gbytTotNumOfCities}, times.front(),
                    times[kRuns / 2]);
    }
    return 0;
}
