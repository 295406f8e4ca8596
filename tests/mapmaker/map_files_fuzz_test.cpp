// Mutated map files fed to both readers: the game's (the layout and the
// packed order a game needs) and the map maker's Load Map. Whatever the
// file holds, nothing crashes, a refused file leaves the map being edited
// exactly as it was, and an accepted one names only squares and pieces of
// its own world. Seeded, so a failure repeats; run under the sanitizers in
// a TORVANE_SANITIZE build.

#include "mapmaker/map_files_fixture.h"

#include "mapmaker/map_load.h"
#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "model/pieces.h"
#include "setup/city_names.h"
#include "storage/file_starts.h"
#include "storage/map_file.h"
#include "support/read_back.h"
#include "support/scripted_prompts.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 100000;

// A few bytes changed, cut or added; a third of the changes fall in the
// header, where the sizes and counts are.
std::string mutated(const std::string& good, std::mt19937& rng)
{
    std::string bytes = good;
    const int changes = 1 + int(rng() % 4);
    for (int c = 0; c < changes; ++c) {
        const size_t at = rng() % (rng() % 3 == 0 ? std::min<size_t>(48, bytes.size()) : bytes.size());
        switch (rng() % 5) {
        case 0: bytes[at] = char(rng()); break;
        case 1: bytes[at] = char(bytes[at] ^ (1 << (rng() % 8))); break;
        case 2: bytes.erase(at, 1 + rng() % 8); break;
        case 3: bytes.insert(at, std::string(1 + rng() % 8, char(rng()))); break;
        default: bytes.resize(rng() % bytes.size()); break;
        }
        if (bytes.empty())
            bytes = "x";
    }
    return bytes;
}

// Counts the refusal boxes instead of planning one per file.
class RefusalBoxes final : public Prompts {
public:
    RefusalBoxes() { setPrompts(this); }
    ~RefusalBoxes() override { setPrompts(nullptr); }
    int messageBox(const std::string&, int, const std::string& title) override
    {
        EXPECT_EQ(title, "MAP NOT LOADED");
        ++shown;
        return Mb::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string& title, const std::string&) override
    {
        ADD_FAILURE() << title;
        return std::nullopt;
    }
    int showModal(QDialog&) override
    {
        ADD_FAILURE() << "a form";
        return 0;
    }
    int shown = 0;
};

// What an accepted world may hold: squares and pieces of its own.
void expectInsideItsWorld(const FileWorld& w)
{
    ASSERT_EQ(w.pieces.size(), size_t(w.bound()) + 1);
    for (int32_t i = 1; i <= w.squares(); ++i)
        ASSERT_TRUE(w.pieces[size_t(i)].OcI <= w.totNumOfPieces) << i;
    for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i)
        ASSERT_LE(w.pieces[size_t(i)].Loc, w.squares()) << i;
}

TEST(MapFilesFuzz, NeitherReaderCrashesAndARefusalChangesNothing)
{
    fs::create_directories(mapsPath());
    buildPlacementOrderMap("Ada");
    MapMakerCorrectGpieceArrayP();
    const fs::path good = mapsPath() / "fuzz-good.tvm";
    {
        ScriptedPrompts script;
        script.expectModal("cdbMap", [&](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(good.string()));
            return int(QDialog::Accepted);
        });
        MapMakerMapSaveP();
    }
    const std::string goodBytes = fileBytes(good);
    ASSERT_FALSE(goodBytes.empty());

    std::mt19937 rng(20261212);
    int refusedByGame = 0, refusedByMapMaker = 0;
    std::vector<PieceInfo> before = Gpiece;
    std::vector<std::string> namesBefore = gstrCityNames;
    std::string authorBefore = gstrMapAuthor;
    RefusalBoxes refusals;
    for (int round = 0; round < kFiles; ++round) {
        const std::string bytes = mutated(goodBytes, rng);
        try {
            const MapFile map = decodeMapFile(bytes);
            checkPackedOrder(map);
            expectInsideItsWorld(map.world);
        } catch (const BadFile&) {
            ++refusedByGame;
        }
        const int boxes = refusals.shown;
        if (loadMapBytes("fuzz.tvm", [&bytes] { return bytes; })) {
            ASSERT_EQ(refusals.shown, boxes);
            ASSERT_EQ(Gpiece.size(), size_t(glngGpieceUpperBound) + 1);
            for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
                ASSERT_LE(piece(i).Loc, int32_t{gintMapColumns} * gintMapRows);
            before = Gpiece;
            namesBefore = gstrCityNames;
            authorBefore = gstrMapAuthor;
        } else {
            ++refusedByMapMaker;
            ASSERT_EQ(refusals.shown, boxes + 1);
            ASSERT_TRUE(Gpiece == before) << "round " << round;
            ASSERT_EQ(gstrCityNames, namesBefore) << "round " << round;
            ASSERT_EQ(gstrMapAuthor, authorBefore) << "round " << round;
        }
    }
    // Most damage is found; some (a money field, a name's letters) is harmless.
    EXPECT_GT(refusedByGame, kFiles / 2);
    EXPECT_GT(refusedByMapMaker, kFiles / 2);
}

} // namespace
