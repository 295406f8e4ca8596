// Time of one day change, per map size, with the piece array full: as many
// cities as the game allows (Green's and Red's capitals among them) and
// units in every other slot. Prints one line per size: columns, pieces
// above the squares, cities, best and median milliseconds over the runs.

#include "display/sprite_images.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "platform/random.h"
#include "setup/game_state.h"
#include "support/bench_prompts.h"
#include "support/bench_world.h"
#include "turns/day_change.h"
#include "turns/turn_state.h"

#include <QApplication>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

void fillWorld(int16_t side)
{
    buildBenchTerrain(side, 1, 7);
    const int room = benchUnitCount(INT_MAX);
    const int cities = std::min(255, room / 4);
    for (int i = 0; i < cities; ++i) {
        const int32_t index = ++glngTotNumOfPieces;
        const int32_t loc = 1 + (i * 37) % glngNumOfSquares;
        const bool capital = i < 2;
        AssignPieceInfoP(index, Typ::City, Cat::CityOrStructure, loc, static_cast<uint8_t>(1 + i % 2),
                         capital ? 20 : 10, 0, capital ? 500 : 150, Ord::None, Mis::None, 0);
        SpriteImage& image = spriteImage(GetICIF(index));
        image.loaded = image.visible = true;
    }
    gbytTotNumOfCities = static_cast<uint8_t>(cities);
    glngGreenCapital = glngFirstCityIndex;
    glngRedCapital = glngFirstCityIndex + 1;
    for (int i = cities; i < room; ++i)
        addBenchInfantry(i, 1 + (i * 53) % glngNumOfSquares);
    gintDayNumber = 1;
    glngPlayer1BankAccount = 0;
}

void oneDayChange(Timings& times)
{
    gbytWhosTurn = 3;
    times.time(BeginNextDayP);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    const BoxesFailTheBench noBoxes;
    seedRandom(12345);

    constexpr int kRuns = 21;
    std::printf("%8s %8s %7s %10s %10s\n", "columns", "pieces", "cities", "best ms", "median ms");
    for (int16_t side : {30, 100, 300}) {
        fillWorld(side);
        Timings times;
        for (int run = 0; run < kRuns; ++run)
            oneDayChange(times);
        // Each run must have been a whole day change, its income credited.
        if (gintDayNumber != 1 + kRuns || glngPlayer1BankAccount <= 0)
            std::fprintf(stderr, "day change incomplete at %d columns\n", side);
        std::printf("%8d %8d %7d %10.3f %10.3f\n", side, glngTotNumOfPieces - glngNumOfSquares,
                    int{gbytTotNumOfCities}, times.best(), times.median());
    }
    return 0;
}
