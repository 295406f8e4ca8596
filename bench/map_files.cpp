// Time to save and to load a full map in the map maker, per map size: every
// square of mixed terrain, 190 cities (the first two the capitals) placed
// after the first hundred units, and units in every other slot of the piece
// array. Save is Save Map's re-pack plus the writer (MapMakerMapSaveP to the
// file, synced); load is Load Map's read, checks and rebuild of the piece
// images. Pauses at zero. Prints one line per size: columns, pieces, file
// size, the re-pack alone (median), and best and median milliseconds of the
// save (re-pack plus writer, the file and its folder synced) and the load.
// Two parts of the save are timed on their own as well (medians): the save
// dialog made and answered, and the disk (the file's bytes replaced and
// synced), which depend on Qt's widgets and on the machine's disk.

#include "display/cdb_map.h"
#include "display/sprite_images.h"
#include "mapmaker/map_load.h"
#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "platform/file_replace.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "storage/read_game_file.h"
#include "storage/file_starts.h"
#include "support/bench_world.h"
#include "turns/turn_state.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>

#include <cstdio>
#include <filesystem>

namespace {

// The save dialog picks the bench's file; nothing else is asked.
class BenchPrompts final : public Prompts {
public:
    explicit BenchPrompts(std::filesystem::path file) : file_(std::move(file)) { setPrompts(this); }
    ~BenchPrompts() override { setPrompts(nullptr); }
    int messageBox(const std::string& text, int, const std::string& title) override
    {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return Mb::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog& form) override
    {
        static_cast<QFileDialog&>(form).selectFile(QString::fromStdString(file_.string()));
        return QDialog::Accepted;
    }

private:
    std::filesystem::path file_;
};

void addCity(int k, int32_t loc)
{
    const int32_t index = ++glngTotNumOfPieces;
    const uint8_t owner = k == 1 ? Own::Green : k == 2 ? Own::Red : Own::Neutral;
    AssignPieceInfoP(index, owner == Own::Neutral ? Typ::NeutralCity : Typ::City, Cat::CityOrStructure, loc, owner,
                     10, 0, 150, Ord::None, Mis::None, 0);
    piece(loc).OcT = OcT::City;
    piece(loc).OcI = index;
    if (k == 1)
        glngGreenCapital = index;
    if (k == 2)
        glngRedCapital = index;
    ++gbytTotNumOfCities;
    if (gstrCityNames.size() <= size_t(index - glngNumOfSquares))
        gstrCityNames.resize(size_t(index - glngNumOfSquares) + 1);
    gstrCityNames[size_t(index - glngNumOfSquares)] = "City " + std::to_string(k);
}

void fullMap(int16_t columns)
{
    buildBenchTerrain(columns, 5, 1 << 30);
    gbytGameType = GameType::MapMaker;
    gbytWhosTurn = 3;
    gbytTotNumOfCities = 0;
    glngGreenCapital = glngRedCapital = 0;
    gstrCityNames.assign(1, "");
    gstrMapAuthor = "Bench";
    const int units = benchUnitCount(glngGpieceUpperBound) - 190;
    const int32_t squares = int32_t{columns} * columns;
    int i = 0;
    for (; i < 100; ++i)
        addBenchInfantry(i, 1 + (i * 7919) % squares);
    for (int k = 1; k <= 190; ++k)
        addCity(k, 1 + (k * 104729) % squares);
    for (; glngTotNumOfPieces < glngGpieceUpperBound - 1 && i < units; ++i)
        addBenchInfantry(i, 1 + (i * 7919) % squares);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BenchHome home;
    setPauseScale(0);
    const std::filesystem::path file = programFolder() / "Maps" / "bench.tvm";
    BenchPrompts prompts(file);

    constexpr int kRuns = 7;
    std::printf("%8s %8s %10s %16s %12s %14s %16s %15s %12s %14s\n", "columns", "pieces", "file bytes",
                "re-pack median ms", "save best ms", "save median ms", "of it: dialog ms", "of it: disk ms",
                "load best ms", "load median ms");
    for (int16_t columns : {30, 100, 200, 300}) {
        fullMap(columns);
        Timings saves, loads, repacks, dialogs, disks;
        for (int run = 0; run < kRuns; ++run) {
            repacks.time([] { MapMakerCorrectGpieceArrayP(); });
            saves.time([] {
                MapMakerCorrectGpieceArrayP();
                MapMakerMapSaveP();
            });
            dialogs.time([&] {
                chooseFileToSave("Enter A Name For The Map", mapsFolder(), file.string(),
                                 {QStringLiteral("Maps (*.tvm)"), QStringLiteral("All Files (*)")},
                                 QStringLiteral("tvm"));
            });
            const std::string bytes = readGameFile(file);
            disks.time([&] { replaceFile(file, bytes); });
            loads.time([&] {
                MapMakerMapLoadP(file);
                MapMakerMapLoadBuildMapP();
            });
        }
        std::printf("%8d %8d %10ju %16.2f %12.2f %14.2f %16.2f %15.2f %12.2f %14.2f\n", columns, glngTotNumOfPieces,
                    std::filesystem::file_size(file), repacks.median(), saves.best(), saves.median(), dialogs.median(),
                    disks.median(), loads.best(), loads.median());
    }
    return 0;
}
