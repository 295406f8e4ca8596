// Time to generate a new world at High land and city density, per map size.
// Prints one line per size: columns, squares, cities made, best and median
// milliseconds over the runs.

#include "display/sprite_images.h"
#include "model/pieces.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "support/bench_prompts.h"
#include "support/bench_world.h"

#include <QApplication>

#include <cstdio>

namespace {

void generateOnce(int16_t columns, uint32_t seed, Timings& times)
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
    times.time([] {
        NewGame1PlayerInitializeP();
        NewGame1PlayerBuildMapP();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // The city images are composed from the sprite sheet, which needs the
    // application, though no window is shown.
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    const BoxesFailTheBench noBoxes;

    constexpr int kRuns = 7;
    std::printf("%8s %8s %7s %10s %10s\n", "columns", "squares", "cities", "best ms", "median ms");
    for (int16_t columns : {30, 100, 200, 300}) {
        Timings times;
        for (int run = 0; run < kRuns; ++run)
            generateOnce(columns, 1000u + static_cast<uint32_t>(run), times);
        std::printf("%8d %8d %7d %10.2f %10.2f\n", columns, columns * columns, int{gbytTotNumOfCities}, times.best(),
                    times.median());
    }
    return 0;
}
