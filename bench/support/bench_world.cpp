/*
 * Builds bench worlds straight into the piece array, and provides the offscreen platform, the
 * stopwatch and a temporary program folder. buildBenchTerrain must come first: it sizes Gpiece and
 * sets the square count that benchUnitCount and addBenchInfantry build on.
 */
#include "support/bench_world.h"

#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/error_log.h"
#include "model/pieces.h"
#include "platform/program_folder.h"
#include "setup/game_state.h"

#include <algorithm>
#include <cstdlib>

void buildBenchTerrain(int16_t side, int terrainStep, int darkEvery)
{
    gintMapColumns = side;
    gintMapRows = side;
    glngNumOfSquares = int32_t{side} * side;
    gbytTileSize = 32;
    gbytGameType = GameType::OnePlayer;
    glngGpieceUpperBound = GetMaxGpieceArraySizeF();
    // One more entry than the upper bound, so indexes 1 to the upper bound are valid.
    Gpiece.assign(static_cast<size_t>(glngGpieceUpperBound) + 1, PieceInfo{});
    imgPiece.clear();
    clearImagePictures();
    glngFirstCityIndex = glngNumOfSquares + 1;
    const uint8_t kinds[] = {Typ::Clear, Typ::Forest, Typ::Mountain, Typ::Water, Typ::Water, Typ::Wasteland};
    for (int32_t q = 1; q <= glngNumOfSquares; ++q)
        AssignPieceInfoP(q, kinds[(q * terrainStep) % 6], Cat::Square, q, Own::Neutral, 0, 0, 0, View::Explored,
                         q % darkEvery == 0 ? View::Unexplored : View::Explored, 0);
    glngTotNumOfPieces = glngNumOfSquares;
    glngNextPieceIndex = glngNumOfSquares;
}

int benchUnitCount(int wanted)
{
    // The units fit after the squares: an upper bound of 100000 with 90000 squares allows at most
    // 9999.
    const int units = std::min(wanted, glngGpieceUpperBound - glngNumOfSquares - 1);
    imgPiece.resize(static_cast<size_t>(units) + 1);
    return units;
}

int32_t addBenchInfantry(int i, int32_t loc)
{
    // Units take the next index after the squares, so callers stay within benchUnitCount.
    const int32_t index = ++glngTotNumOfPieces;
    AssignPieceInfoP(index, Typ::Infantry, Cat::Land, loc, static_cast<uint8_t>(1 + i % 2), 2, 1, 0, Ord::None,
                     Mis::None, 0);
    SpriteImage& image = spriteImage(GetICIF(index));
    image.loaded = true;
    image.visible = true;
    return index;
}

void useOffscreenPlatform()
{
    // A platform already named in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

BenchHome::BenchHome()
{
    // Set before ensureProgramFolder, so the folder is made inside the temporary directory.
    setenv("TORVANE_HOME", dir_.path().toLocal8Bit().constData(), 1);
    ensureProgramFolder();
    gbolErrorTrapOn = true;
}
