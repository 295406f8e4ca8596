// The creator name Save Map stores, a save that fails, and Load Map: a map
// loads back whole, and a bad file changes nothing.

#include "mapmaker/map_files_fixture.h"

#include "display/sprite_images.h"
#include "mapmaker/map_author.h"
#include "mapmaker/map_load.h"
#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/ini_file.h"
#include "setup/city_names.h"
#include "storage/file_starts.h"
#include "support/read_back.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "support/write_failures.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

std::function<int(QDialog&)> choose(const fs::path& file)
{
    return [file](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
        return int(QDialog::Accepted);
    };
}

std::string save(const fs::path& file)
{
    ScriptedPrompts script;
    script.expectModal("cdbMap", choose(file));
    MapMakerMapSaveP();
    return fileBytes(file);
}

class MapFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(mapsPath());
        fs::remove(settingsPath());
    }
};

TEST_F(MapFiles, TheCreatorNameTable)
{
    struct Row {
        const char* typed;
        const char* stored;
    } rows[] = {
        {"  Twentycharactersxx ", "Twentycharacter"}, // trimmed, then its first 15
        {"Exactly20Characters!", "Exactly20Charac"},  // 20 characters: the first 15
        {"Ada", "Ada"},
        {"torvane team", "Imposter"},                 // the reserved name in any case
        {"TORVANE TEAM", "Imposter"},
        {"kw~58~pz", kMapMakerName},                  // the code word in any case
        {"KW~58~PZ", kMapMakerName},
        {"xKW~58~PZ", "xKW~58~PZ"},                   // merely containing either is kept
        {"Torvane Teams", "Torvane Teams"},
        {"   ", ""},
        // Cut at whole characters within the 15 bytes: 7 of 10 two-byte
        // letters, 3 of 8 four-byte ones, 5 letters with their accents.
        {"ÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄ"},
        {"😀😀😀😀😀😀😀😀", "😀😀😀"},
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
         "e\u0301e\u0301e\u0301e\u0301e\u0301"},
        {"\tAd\x01" "a\x7f\r\n", "Ada"}, // control characters dropped
        {"\uFEFFAda", "\uFEFFAda"},        // a byte order mark kept as typed
        // A first letter longer than the field: its whole code points
        // within it, without the joiner left dangling.
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466Family", "\U0001F468\u200D\U0001F469"},
        {"\u00C4\u00C4\u00C4\u00C4\u00C4\u00C4\u3000\u00C4\u00C4", "\u00C4\u00C4\u00C4\u00C4\u00C4\u00C4"}, // no gap at the cut
    };
    for (const Row& r : rows)
        EXPECT_EQ(mapAuthorFromAnswer(r.typed), r.stored) << r.typed;
    // Both names are settings.
    iniWrite(settingsPath(), "MapMaker", "ReservedName", "Boss");
    iniWrite(settingsPath(), "MapMaker", "CodeWord", "Open Sesame");
    EXPECT_EQ(mapAuthorFromAnswer("boss"), "Imposter");
    EXPECT_EQ(mapAuthorFromAnswer("open sesame"), kMapMakerName);
    EXPECT_EQ(mapAuthorFromAnswer("kw~58~pz"), "kw~58~pz");
}

TEST_F(MapFiles, ACancelledNameSavesFifteenZeroBytesAndIsAskedAgain)
{
    buildPlacementOrderMap("");
    for (int round = 0; round < 2; ++round) {
        ScriptedPrompts script;
        script.expectInput("ENTER YOUR NAME", std::nullopt);
        askForMapAuthor();
    }
    MapMakerCorrectGpieceArrayP();
    EXPECT_EQ(save(mapsPath() / "nameless.tvm").substr(33, 15), std::string(15, '\0'));
    ScriptedPrompts script;
    script.expectInput("ENTER YOUR NAME", "Ada");
    askForMapAuthor();
    EXPECT_EQ(gstrMapAuthor, "Ada");
    askForMapAuthor(); // never asked again
}

// A save into a read-only folder and one cut off part way through (the disk
// refusing the rest) leave the old file byte-identical and nothing else.
TEST_F(MapFiles, AFailedSaveLeavesTheOldFileByteIdentical)
{
    buildPlacementOrderMap("Ada");
    MapMakerCorrectGpieceArrayP();
    const fs::path file = mapsPath() / "old.tvm";
    const std::string old(4000, 'o');
    for (const char* reason : {"File too large", "Permission denied"}) {
        SCOPED_TRACE(reason);
        std::ofstream(file, std::ios::binary) << old;
        const auto before = namesIn(mapsPath());
        ScriptedPrompts script;
        script.expectModal("cdbMap", choose(file));
        script.expectMessage("MAP NOT SAVED! ERROR # = 75\r\nError description = Path/File access error: " +
                             file.string() + ": " + reason);
        if (std::string(reason) == "File too large") {
            const FileSizeLimit interrupted(2000);
            MapMakerMapSaveP();
        } else {
            const ReadOnlyFolder readOnly(mapsPath());
            MapMakerMapSaveP();
        }
        EXPECT_EQ(fileBytes(file), old);
        EXPECT_EQ(namesIn(mapsPath()), before);
    }
}

TEST_F(MapFiles, ASavedMapLoadsIntoTheSameMapWithEverySquareExplored)
{
    buildPlacementOrderMap("Ada");
    MapMakerCorrectGpieceArrayP();
    const std::vector<PieceInfo> saved(Gpiece.begin(), Gpiece.begin() + 912);
    const std::vector<std::string> names = gstrCityNames;
    save(mapsPath() / "round.tvm");

    // A larger map being edited before the load.
    World bigger(60, 60);
    bigger.city(Own::Green, 5, 5);
    beginMapMakerWorld("Someone");
    glngPlayer1BankAccount = 1;
    ASSERT_TRUE(MapMakerMapLoadP(mapsPath() / "round.tvm"));
    EXPECT_EQ(gintMapColumns, 30);
    EXPECT_EQ(glngTotNumOfPieces, 911);
    EXPECT_EQ(glngGpieceUpperBound, 1220);
    EXPECT_EQ(Gpiece.size(), 1221u);
    EXPECT_EQ(gstrMapAuthor, "Ada");
    EXPECT_EQ(glngPlayer1BankAccount, 1500);
    EXPECT_EQ(glngPlayer2BankAccount, 2500);
    EXPECT_EQ(glngGreenCapital, 901);
    EXPECT_EQ(glngRedCapital, 902);
    EXPECT_EQ(gstrCityNames, std::vector<std::string>({"", "Greenhaven", "Redmoor", "Freeport"}));
    for (int32_t i = 1; i <= 900; ++i) {
        EXPECT_EQ(piece(i).Mis, View::Explored) << i;
        EXPECT_EQ(piece(i).Typ, saved[size_t(i)].Typ) << i;
        EXPECT_EQ(piece(i).OcI, saved[size_t(i)].OcI) << i;
        EXPECT_EQ(piece(i).PatStr, "0") << i;
    }
    for (int32_t i = 901; i <= 911; ++i) {
        PieceInfo expected = saved[size_t(i)];
        if (i <= 903)
            expected.Cry = "A"; // a city's cargo is not in the file
        expected.PatStr = piece(i).PatStr;
        expected.PathStr = piece(i).PathStr;
        EXPECT_EQ(piece(i), expected) << i;
    }
    // Nothing of the larger map is used above the new T.
    for (size_t i = 912; i < Gpiece.size(); ++i)
        EXPECT_FALSE(Gpiece[i].Alv) << i;
}

TEST_F(MapFiles, ABadFileIsRefusedAndTheMapBeingEditedStaysAsItWas)
{
    buildPlacementOrderMap("Ada");
    MapMakerCorrectGpieceArrayP();
    const std::string good = save(mapsPath() / "good.tvm");
    World w = twoCapitalsWorld();
    w.unit(Typ::Infantry, Own::Green, 4, 4);
    const std::vector<PieceInfo> before = Gpiece;
    const std::vector<SpriteImage> images = imgPiece;
    struct Row {
        const char* name;
        std::string bytes;
        const char* said;
    } rows[] = {
        {"empty", "", "shorter than the 48-byte header"},
        {"truncated", good.substr(0, good.size() - 5), "the file ends inside"},
        {"trailing junk", good + "xx", "2 bytes of junk"},
        {"not square", [&] { std::string b = good; b[9] = 40; return b; }(), "map size 30 x 40"},
        {"191 cities", [&] { std::string b = good; b[15] = char(191); return b; }(), "191 cities"},
        {"T past the bound", [&] { std::string b = good; b[11] = char(0xC5); b[12] = 0x04; return b; }(),
         "highest piece index 1221"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path file = mapsPath() / "bad.tvm";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << r.bytes;
        ScriptedPrompts script;
        script.expectMessage("MAP NOT LOADED");
        EXPECT_FALSE(MapMakerMapLoadP(file));
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_NE(script.asked()[0].text.find("\"bad.tvm\""), std::string::npos);
        EXPECT_NE(script.asked()[0].text.find(r.said), std::string::npos) << script.asked()[0].text;
        EXPECT_TRUE(Gpiece == before);
        EXPECT_EQ(imgPiece.size(), images.size());
        EXPECT_EQ(gstrMapAuthor, "Ada");
    }
}

} // namespace
