// Time to draw the strategic map (every mode) and the radar, per map size
// and scale: the whole world is redrawn on every request, so this must stay
// well under what a player notices at 300 x 300 squares.

#include "display/viewer_modes.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "setup/game_state.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

void buildWorld(int16_t side)
{
    gintMapColumns = side;
    gintMapRows = side;
    glngNumOfSquares = int32_t{side} * side;
    gbytTileSize = 32;
    gbytGameType = GameType::OnePlayer;
    glngGpieceUpperBound = GetMaxGpieceArraySizeF();
    Gpiece.assign(static_cast<size_t>(glngGpieceUpperBound) + 1, PieceInfo{});
    imgPiece.clear();
    glngFirstCityIndex = glngNumOfSquares + 1;
    const uint8_t kinds[] = {Typ::Clear, Typ::Forest, Typ::Mountain, Typ::Water, Typ::Water, Typ::Wasteland};
    for (int32_t q = 1; q <= glngNumOfSquares; ++q)
        AssignPieceInfoP(q, kinds[q % 6], Cat::Square, q, Own::Neutral, 0, 0, 0, View::Explored,
                         q % 7 == 0 ? View::Unexplored : View::Explored, 0);
    // Up to 400 units spread over the map, their sprites shown.
    glngTotNumOfPieces = glngNumOfSquares;
    glngNextPieceIndex = glngNumOfSquares;
    const int units = std::min(400, glngGpieceUpperBound - glngNumOfSquares - 1);
    imgPiece.resize(static_cast<size_t>(units) + 1);
    for (int i = 0; i < units; ++i) {
        const int32_t index = ++glngTotNumOfPieces;
        const int32_t loc = 1 + (i * 7919) % glngNumOfSquares;
        AssignPieceInfoP(index, Typ::Infantry, Cat::Land, loc, static_cast<uint8_t>(1 + i % 2), 2, 1, 0, Ord::None,
                         Mis::None, 0);
        SpriteImage& image = spriteImage(GetICIF(index));
        image.loaded = true;
        image.visible = true;
    }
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
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / repeats;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
