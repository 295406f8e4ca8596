// Time to save and to read back a full game, per map size: a generated
// world at High density with every unit slot of the piece array used (some
// units carrying others on their squares). Save is SaveGameP as the autosave
// runs it, to the file; load is ReadSavedGameFileP on the file, checks
// included. Prints one line per size: columns, pieces, file size, best and
// median milliseconds of each. A box (the reader refusing the file) ends the
// run, failing, with its text.

#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "setup/frm_game_setup.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "storage/file_starts.h"
#include "storage/saved_game_state.h"
#include "support/bench_prompts.h"
#include "support/bench_world.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>

namespace {

void fullGame(int16_t columns)
{
    gbytGameType = GameType::OnePlayer;
    gbytStartMode = 0;
    gbytTileSize = 32;
    gintMapColumns = gintMapRows = columns;
    gbytLandDensity = gbytCityDensity = 3;
    gbolIsEconomicBalancingOn = true;
    imgPiece.assign(1, SpriteImage{});
    seedRandom(1000);
    NewGame1PlayerInitializeP();
    NewGame1PlayerBuildMapP();
    gstrPlayer1Name = "Bench";
    gstrPlayer2Name = "Computer";
    const int units = benchUnitCount(glngGpieceUpperBound);
    imgPiece.resize(size_t(glngGpieceUpperBound));
    const int32_t squares = int32_t{columns} * columns;
    for (int i = 0; glngTotNumOfPieces < glngGpieceUpperBound && i < units; ++i)
        addBenchInfantry(i, 1 + (i * 7919) % squares);
    // Every ninth unit carries the eight after it, on its square.
    const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
    for (int32_t c = firstUnit; c + 8 <= glngTotNumOfPieces; c += 9) {
        piece(c).Cry = "A";
        for (int32_t r = c + 1; r <= c + 8; ++r) {
            piece(c).Cry += cargoEntry(r);
            piece(r).Cry = "B";
            piece(r).Loc = piece(c).Loc;
        }
    }
}

void saveOnce(Timings& times)
{
    times.time([] {
        gbolIsAutoSaving = true;
        SaveGameP();
        gbolIsAutoSaving = false;
    });
}

void loadOnce(const std::filesystem::path& file, Timings& times)
{
    times.time([&] { ReadSavedGameFileP(file); });
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    const BoxesFailTheBench noBoxes;
    setPauseScale(0);
    showFrmGameSetup();
    const std::filesystem::path file = programFolder() / "SavedGames" / "Autosave.tvg";

    constexpr int kRuns = 7;
    std::printf("%8s %8s %10s %12s %14s %12s %14s\n", "columns", "pieces", "file bytes", "save best ms",
                "save median ms", "load best ms", "load median ms");
    for (int16_t columns : {30, 100, 200, 300}) {
        fullGame(columns);
        Timings saves, loads;
        for (int run = 0; run < kRuns; ++run) {
            saveOnce(saves);
            loadOnce(file, loads);
        }
        std::printf("%8d %8d %10ju %12.2f %14.2f %12.2f %14.2f\n", columns, glngTotNumOfPieces,
                    std::filesystem::file_size(file), saves.best(), saves.median(), loads.best(),
                    loads.median());
    }
    return 0;
}
