// Time to draw the strategic map (every mode) and the radar, per map size
// and scale: the whole world is redrawn on every request, so this must stay
// well under what a player notices at 300 x 300 squares.

#include "display/viewer_modes.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/bench_world.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>

namespace {

void buildWorld(int16_t side)
{
    buildBenchTerrain(side, 1, 7);
    // Up to 400 units spread over the map, their sprites shown.
    const int units = benchUnitCount(400);
    for (int i = 0; i < units; ++i)
        addBenchInfantry(i, 1 + (i * 7919) % glngNumOfSquares);
    gbolIsGameStarted = true;
}

SwatchColours colours()
{
    SwatchColours c;
    for (size_t n = 0; n < c.rgb.size(); ++n)
        c.rgb[n] = qRgb(static_cast<int>(n) * 20, 100, 200);
    return c;
}

double millisecondsFor(ViewerMode mode, int scale, int repeats)
{
    QImage picture(scale * gintMapColumns, scale * gintMapRows, QImage::Format_RGB32);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        paintViewerPicture(picture, mode, scale, colours(), true, "bench");
    return millisecondsSince(start) / repeats;
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const char* names[] = {"Detailed", "Normal", "Units Only", "Terrain Only", "Known Oil", "Sleeping Units"};
    for (const int16_t side : {30, 100, 300}) {
        buildWorld(side);
        for (const int scale : {1, 4, 10}) {
            std::printf("%3d x %-3d scale %2d:", side, side, scale);
            for (int m = 0; m < 6; ++m)
                std::printf("  %s %.3f ms", names[m], millisecondsFor(static_cast<ViewerMode>(m), scale, 20));
            std::printf("\n");
        }
    }
    return 0;
}
