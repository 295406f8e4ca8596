// Save Map's re-pack and writer, checked byte for byte against the map
// file's layout: the expected file is built here from the layout's tables
// (field positions and widths), not with the writer's own code.

#include "mapmaker/map_files_fixture.h"

#include "mapmaker/map_load.h"
#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "model/money.h"
#include "model/pieces.h"
#include "setup/city_names.h"
#include "storage/file_starts.h"
#include "support/read_back.h"
#include "support/scripted_prompts.h"
#include "support/world.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// A little-endian field of width bytes at a 1-based position.
void put(std::string& b, size_t position, int width, int64_t value)
{
    for (int k = 0; k < width; ++k)
        b.at(position - 1 + size_t(k)) = char((value >> (8 * k)) & 0xFF);
}

// The piece record's table: offset, width and the field's value.
std::vector<std::pair<std::pair<size_t, int>, int64_t>> pieceFields(const PieceInfo& p)
{
    return {{{0, 1}, p.Cat},  {{1, 1}, p.Typ},  {{2, 4}, p.Loc},  {{6, 1}, p.Own},  {{7, 2}, p.Str},
            {{9, 2}, p.Spd},  {{11, 2}, p.Fue}, {{13, 2}, p.Val}, {{15, 1}, p.Ord}, {{16, 1}, p.Mis},
            {{17, 4}, p.Des}, {{21, 4}, p.Pat}, {{25, 4}, p.Hnt}, {{29, 1}, p.Alv}, {{30, 2}, p.Age},
            {{32, 2}, p.Bat}, {{34, 4}, p.OcI}, {{38, 1}, p.OcT}};
}

struct Expected {
    int32_t T;
    int32_t cities;
    std::string author15; // the 15 bytes at 34
    std::vector<PieceInfo> squares;            // 1 .. S as written (views any)
    std::vector<PieceInfo> pieces;             // S + 1 .. T in file order
    std::vector<std::string> cargo;            // F + C .. T
    std::vector<std::string> names;            // 1 .. C
};

std::string counted(const std::string& s) { return std::string(1, char(s.size())) + s; }

std::string layoutBytes(const Expected& e)
{
    const size_t S = 900;
    std::string b(48 + 10 * S + 39 * e.pieces.size(), '\0');
    put(b, 1, 1, 5);
    put(b, 2, 1, 5);
    put(b, 3, 1, 2);
    put(b, 4, 2, 200);
    put(b, 6, 2, 200);
    put(b, 8, 2, 30);
    put(b, 10, 2, 30);
    put(b, 12, 4, e.T);
    put(b, 16, 1, e.cities);
    put(b, 17, 4, 1500);
    put(b, 21, 4, 2500);
    put(b, 25, 4, 901);
    put(b, 29, 4, 902);
    put(b, 33, 1, 3);
    b.replace(33, 15, e.author15);
    for (size_t i = 1; i <= S; ++i) {
        const PieceInfo& s = e.squares.at(i - 1);
        const size_t at = 49 + 10 * (i - 1);
        put(b, at + 0, 1, s.Typ);
        put(b, at + 1, 1, 7);
        put(b, at + 2, 1, 7);
        put(b, at + 3, 2, s.Val);
        put(b, at + 5, 1, s.OcT);
        put(b, at + 6, 4, s.OcI);
    }
    for (size_t k = 0; k < e.pieces.size(); ++k)
        for (const auto& [where, value] : pieceFields(e.pieces[k]))
            put(b, 49 + 10 * S + 39 * k + where.first, where.second, value);
    for (const std::string& c : e.cargo)
        b += counted(c);
    for (const std::string& n : e.names)
        b += counted(n);
    return b;
}

class MapWriter : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(mapsPath()); }

    static std::function<int(QDialog&)> choose(const fs::path& file)
    {
        return [file](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Enter A Name For The Map");
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
            return int(QDialog::Accepted);
        };
    }

    // MapMakerMapSaveP into file; the bytes written.
    static std::string saveTo(const fs::path& file)
    {
        ScriptedPrompts script;
        script.expectModal("cdbMap", choose(file));
        MapMakerMapSaveP();
        return fileBytes(file);
    }
};

TEST_F(MapWriter, ThePlacementOrderMapIsRePackedAndWrittenAsTheLayoutSays)
{
    buildPlacementOrderMap("Ada");
    ASSERT_EQ(glngTotNumOfPieces, 911);
    ASSERT_EQ(gbytTotNumOfCities, 3);
    ASSERT_EQ(piece(piece(903).Loc).OcI, 903);
    // Records as placed, and squares, before the re-pack changes them.
    std::map<int32_t, PieceInfo> placed;
    for (int32_t i = 901; i <= 911; ++i)
        placed[i] = piece(i);
    std::vector<PieceInfo> squares(Gpiece.begin() + 1, Gpiece.begin() + 901);

    MapMakerCorrectGpieceArrayP();
    const std::string written = saveTo(mapsPath() / "golden.tvm");

    Expected e;
    e.T = 911;
    e.cities = 3;
    e.author15 = std::string("Ada") + std::string(12, '\0');
    // The neutral city moves before the Infantry; everything else keeps its index.
    const int32_t fromOld[] = {901, 902, 904, 903, 905, 906, 907, 908, 909, 910, 911};
    for (int32_t old : fromOld)
        e.pieces.push_back(placed[old]);
    squares[size_t(placed[903].Loc - 1)].OcI = 904;
    squares[size_t(placed[904].Loc - 1)].OcI = 903;
    e.squares = squares;
    e.cargo = {"A",            // 904 the Infantry
               "A0090600907",  // 905 the Transport lists its two tanks
               "A", "A",       // 906, 907
               "A00909",       // 908 the carrier lists its chopper
               "B",            // 909 the chopper, marked carried
               "A",            // 910 tops its square, carries no land unit
               "A"};           // 911 under it, kept as it was
    e.names = {"Greenhaven", "Redmoor", "Freeport"};
    const std::string golden = layoutBytes(e);
    EXPECT_EQ(written.size(), golden.size());
    EXPECT_TRUE(written == golden);
    for (size_t at = 0; at < std::min(written.size(), golden.size()); ++at)
        if (written[at] != golden[at]) {
            ADD_FAILURE() << "first difference at byte " << at + 1;
            break;
        }

    // Loaded back into the map maker and saved again: the same bytes.
    Gpiece.assign(5, PieceInfo{});
    gstrMapAuthor.clear();
    ASSERT_TRUE(MapMakerMapLoadP(mapsPath() / "golden.tvm"));
    EXPECT_EQ(saveTo(mapsPath() / "again.tvm"), golden);
}

// 48 + 10 x S + 39 x (T - S) + the counted strings, on maps of several
// sizes; with only the two capitals T = S + 2; units deleted before a save
// leave all-zero records with empty cargo strings at the end.
TEST_F(MapWriter, TheLengthIsWhatTheHeaderImplies)
{
    for (int16_t size : {30, 75, 300}) {
        SCOPED_TRACE(size);
        World w(size, size);
        w.land(2, 2, size - 1, size - 1);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, size - 2, size - 2);
        gstrCityNames = {"", "Gr", "Redmoor"};
        beginMapMakerWorld("Ada");
        const int32_t S = int32_t{size} * size;
        MapMakerCorrectGpieceArrayP();
        EXPECT_EQ(glngTotNumOfPieces, S + 2);
        const std::string bytes = saveTo(mapsPath() / "capitals.tvm");
        EXPECT_EQ(bytes.size(), size_t(48 + 10 * S + 78 + 3 + 8));
    }
    buildPlacementOrderMap("Ada");
    for (int32_t deleted : {910, 911}) {
        piece(deleted).Alv = false;
        piece(deleted).Typ = 0;
    }
    piece(piece(910).Loc).OcI = NoOccupant;
    MapMakerCorrectGpieceArrayP();
    const std::string bytes = saveTo(mapsPath() / "deleted.tvm");
    const size_t cargo = 2 + 12 + 2 + 2 + 7 + 2 + 1 + 1;
    const size_t names = 11 + 8 + 9;
    ASSERT_EQ(bytes.size(), 48 + 9000 + 39 * 11 + cargo + names);
    const size_t freed = 48 + 9000 + 39 * 9;
    EXPECT_EQ(bytes.substr(freed, 78), std::string(78, '\0'));
    EXPECT_EQ(bytes.substr(freed + 78 + cargo - 2, 2), std::string(2, '\0'));
}

// Two Transports on one square with a tank beside them: the one on top
// lists the tank; the one under it keeps the list it had.
TEST_F(MapWriter, OnlyTheContainerOnTopOfItsSquareGetsItsListRebuilt)
{
    World w = twoCapitalsWorld();
    const int32_t top = w.unit(Typ::Transport, Own::Red, 30, 20);
    const int32_t under = w.unit(Typ::Transport, Own::Red, 30, 20);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 30, 20);
    gstrCityNames = {"", "Greenhaven", "Redmoor"};
    beginMapMakerWorld("Ada");
    ASSERT_EQ(piece(w.square(30, 20)).OcI, top);
    ASSERT_EQ(tank, 905);
    piece(top).Cry = "A";
    piece(under).Cry = "A";
    MapMakerCorrectGpieceArrayP();
    EXPECT_EQ(piece(top).Cry, "A00905");
    EXPECT_EQ(piece(under).Cry, "A");
}

TEST_F(MapWriter, AStringTooLongIsRefusedBeforeTheFileIsTouched)
{
    buildPlacementOrderMap("Ada");
    MapMakerCorrectGpieceArrayP();
    const fs::path file = mapsPath() / "kept.tvm";
    std::ofstream(file, std::ios::binary) << "the old map";
    gstrCityNames[3] = std::string(256, 'n');
    ScriptedPrompts script;
    script.expectModal("cdbMap", choose(file));
    script.expectMessage("MAP NOT SAVED! ERROR # = 6\r\nError description = The name of city 3 is 256 characters "
                         "long; a map file holds 255 at most",
                         Mb::Ok, "An unknown error occured while trying to save\r\n this map. The file was not "
                                 "saved, sorry.\r\n");
    MapMakerMapSaveP();
    EXPECT_EQ(fileBytes(file), "the old map");
}

} // namespace
