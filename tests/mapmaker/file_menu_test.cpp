// The map maker's File menu in its window: Save Map refuses a failing map
// and touches no file, asks for the creator name until one is given, and
// writes a map that Load Map brings back; leaving the map maker saves the
// map in the order a game reads, finished or not, and a city that has no
// name, in a map an older build wrote, is named so the map is saved whole;
// a save that cannot put the map in that order writes nothing; a map loaded
// takes the verdict of the checks off the info bar.

#include "mapmaker/map_maker_fixture.h"

#include "display/picture_box.h"
#include "display/map_view.h"
#include "mapmaker/map_load.h"
#include "mapmaker/map_repack.h"
#include "mapmaker/map_save.h"
#include "mapmaker/map_writer.h"
#include "platform/program_end.h"
#include "storage/map_file.h"
#include "support/map_window.h"
#include "support/read_back.h"
#include "support/write_failures.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QFileDialog>
#include <QPushButton>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileMenu : public MapMakerTest {
public:
    void SetUp() override { fs::create_directories(mapsFolder()); }

    static std::function<int(QDialog&)> choose(const fs::path& file, const char* title)
    {
        return [file, title](QDialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), title);
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
            return int(QDialog::Accepted);
        };
    }

    void loadMap(const fs::path& file)
    {
        boxes.expectModal("cdbMap", choose(file, "Select A Map To Load"));
        window->mnuMapMakerFileLoadMap->trigger();
    }

    // Every live city and unit as the player sees it: its square, type and
    // owner, a city's name, and the type of the container listing it.
    static std::multiset<std::string> standing()
    {
        std::multiset<std::string> seen;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& p = piece(i);
            if (!p.Alv)
                continue;
            std::string s = "square " + std::to_string(p.Loc) + " type " + std::to_string(p.Typ) + " owner " +
                            std::to_string(p.Own);
            if (p.Typ == Typ::City || p.Typ == Typ::NeutralCity) {
                const auto slot = size_t(i - int32_t{gintMapColumns} * gintMapRows);
                s += " named " + (slot < gstrCityNames.size() ? gstrCityNames[slot] : std::string("(no entry)"));
            }
            char digits[6];
            std::snprintf(digits, sizeof digits, "%05d", i);
            for (int32_t c = glngFirstCityIndex; c <= glngTotNumOfPieces; ++c)
                for (size_t at = 1; piece(c).Alv && at + 5 <= piece(c).Cry.size(); at += 5)
                    if (piece(c).Cry.compare(at, 5, digits) == 0)
                        s += " aboard type " + std::to_string(piece(c).Typ);
            seen.insert(s);
        }
        return seen;
    }
};

TEST_F(FileMenu, AFailingMapIsRefusedAndTouchesNoFile)
{
    start(30, 30);
    std::ofstream(mapsFolder() / "Map1.tvm", std::ios::binary) << "an old map";
    const auto before = namesIn(mapsFolder());
    boxes.expectMessage("ERROR!", Mb::Ok,
                        "This map has errors and cannot be saved.\r\nRun \"Check For Errors\" under the \"Tools\" menu.");
    window->mnuMapMakerFileSaveMap->trigger();
    EXPECT_EQ(namesIn(mapsFolder()), before);
    EXPECT_EQ(fileBytes(mapsFolder() / "Map1.tvm"), "an old map");
    EXPECT_TRUE(gstrMapAuthor.empty()) << "no name is asked for a map that cannot be saved";
}

TEST_F(FileMenu, SaveMapAsksForTheNameUntilGivenAndLoadMapBringsTheMapBack)
{
    buildMap(30, 20);
    const fs::path file = mapsFolder() / "islands.tvm";
    boxes.expectInput("ENTER YOUR NAME", std::nullopt);
    boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
    window->mnuMapMakerFileSaveMap->trigger();
    EXPECT_EQ(fileBytes(file).substr(33, 15), std::string(15, '\0'));
    EXPECT_EQ(gstrLastMapFile, file.string());

    boxes.expectInput("ENTER YOUR NAME", "  Ada  ");
    boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
    window->mnuMapMakerFileSaveMap->trigger();
    const std::string saved = fileBytes(file);
    EXPECT_EQ(saved.substr(33, 15), std::string("Ada") + std::string(12, '\0'));
    EXPECT_NO_THROW(checkPackedOrder(decodeMapFile(saved)));

    // Another map, then the saved one loaded over it.
    start(50, 50);
    boxes.expectModal("cdbMap", choose(file, "Select A Map To Load"));
    window->mnuMapMakerFileLoadMap->trigger();
    EXPECT_EQ(gintMapColumns, 30);
    EXPECT_EQ(gstrMapAuthor, "Ada");
    EXPECT_FALSE(window->picViewer->isHidden());
    EXPECT_FALSE(window->picMap->isHidden());
    // Saved again without a change: the same bytes, and no name asked.
    boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
    window->mnuMapMakerFileSaveMap->trigger();
    EXPECT_EQ(fileBytes(file), saved);
}

TEST_F(FileMenu, AMapOverAHundredAndTwentySquaresHidesTheRadarWhenLoaded)
{
    start(150, 150);
    const fs::path file = mapsFolder() / "wide.tvm";
    boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
    MapMakerMapSaveP();
    start(30, 30);
    EXPECT_FALSE(window->picViewer->isHidden());
    boxes.expectModal("cdbMap", choose(file, "Select A Map To Load"));
    window->mnuMapMakerFileLoadMap->trigger();
    EXPECT_EQ(gintMapColumns, 150);
    EXPECT_EQ(Gpiece.size(), size_t(150 * 150 + 4 * 150 + 200 + 1));
    EXPECT_TRUE(window->picViewer->isHidden());
    EXPECT_TRUE(window->cmdRadarScreen->isHidden());
}

// On leaving: a map with both capitals is re-packed first, so a game reads
// it; one without is re-packed too, for the map maker to load again, and a
// game refuses it.
TEST_F(FileMenu, LeavingSavesAMapWithCapitalsInTheOrderAGameReads)
{
    buildMap(30, 20);
    const fs::path packed = mapsFolder() / "left.tvm";
    boxes.expectModal("cdbMap", choose(packed, "Enter A Name For The Map"));
    saveMapPacked();
    EXPECT_NO_THROW(checkPackedOrder(decodeMapFile(fileBytes(packed))));

    start(30, 30);
    paint(Typ::Clear, 3, 3, 8, 8);
    armUnit(Typ::Infantry, Own::Green);
    press(4, 4);
    found(7, 6, 6);
    const fs::path unfinished = mapsFolder() / "unfinished.tvm";
    boxes.expectModal("cdbMap", choose(unfinished, "Enter A Name For The Map"));
    saveMapPacked();
    try {
        checkPackedOrder(decodeMapFile(fileBytes(unfinished)));
        ADD_FAILURE() << "a game accepted the unfinished map";
    } catch (const BadFile& e) {
        EXPECT_NE(std::string(e.what()).find("no Green capital"), std::string::npos) << e.what();
    }
    start(30, 30);
    EXPECT_TRUE(MapMakerMapLoadP(unfinished));
    EXPECT_EQ(piece(901).Typ, Typ::NeutralCity);
    EXPECT_EQ(piece(902).Typ, Typ::Infantry);
}

// Leaving is the only way to keep a map that fails the checks: whatever its
// state, Load Map brings it back whole, every piece where it stood, each
// city under its name and every unit aboard what carried it.
TEST_F(FileMenu, AnUnfinishedMapSavedOnLeavingLoadsBackWhole)
{
    const struct {
        const char* name;
        std::function<void(FileMenu&)> build;
        const char* seen; // one piece as it must come back
    } rows[] = {
        {"a Transport, a city, then an Infantry put aboard",
         [](FileMenu& t) {
             t.armUnit(Typ::Transport, Own::Green);
             t.press(12, 12);
             t.found(8, 4, 4);
             t.armUnit(Typ::Infantry, Own::Green);
             t.press(12, 12);
         },
         "square 342 type 1 owner 1 aboard type 16"},
        {"an Infantry, then two cities",
         [](FileMenu& t) {
             t.armUnit(Typ::Infantry, Own::Green);
             t.press(5, 5);
             t.found(8, 4, 4);
             t.found(9, 6, 6);
         },
         "square 125 type 1 owner 1"},
    };
    const fs::path file = mapsFolder() / "unfinished.tvm";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start(30, 30);
        paint(Typ::Clear, 3, 3, 8, 8);
        r.build(*this);
        const std::multiset<std::string> before = standing();
        ASSERT_EQ(before.count(r.seen), 1u);
        boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
        saveMapPacked();

        start(30, 30);
        loadMap(file);
        EXPECT_EQ(standing(), before);
    }
}

// A map an older build wrote in placement order (a unit standing before the
// last city, whose name the file then has no entry for), loaded and edited:
// Save Map and leaving, capitals set or not, write it whole. The city with
// no name is named as a new city is, the box says which city got which name
// and how to change it, and Load Map brings back every edit. So it goes too
// when a city placed after the load, or a rename, has grown the name list
// past the nameless cities, leaving each an empty name.
TEST_F(FileMenu, AnOlderMapWithANamelessCityIsSavedWholeAndTheBoxSaysWhichCityWasNamed)
{
    buildMap(30, 20);
    gstrMapAuthor = "Ada";
    window->imgMapMaker_MouseDown(10, 1, 0, 0, 0);
    pressPiece(905);
    armUnit(Typ::Infantry, Own::Green);
    press(4, 4);
    // Two neutral cities placed after the Infantry: the file holds names for
    // entries 1 to 7 only, the Infantry's empty one among them.
    const std::pair<int16_t, int16_t> nameless[] = {{25, 24}, {25, 22}};
    ASSERT_EQ(found(7, nameless[0].first, nameless[0].second), 908);
    ASSERT_EQ(found(7, nameless[1].first, nameless[1].second), 909);
    glngGreenCapital = 0;
    glngRedCapital = 0;
    const fs::path placed = mapsFolder() / "placed.tvm";
    std::ofstream(placed, std::ios::binary) << encodeMapFile(currentMapHeader(), Gpiece, gstrCityNames);

    const auto saveMap = [](FileMenu& t) { t.window->mnuMapMakerFileSaveMap->trigger(); };
    const auto leave = [](FileMenu& t) { t.window->mnuMapMakerFileExit->trigger(); };
    const struct {
        const char* name;
        bool capitals;
        std::function<void(FileMenu&)> edit;
        const char* secondNamed; // the name the player gave the second nameless city, if any
        std::function<void(FileMenu&)> save;
    } rows[] = {
        {"Save Map", true, {}, nullptr, saveMap},
        {"leaving unfinished", false, {}, nullptr, leave},
        {"Save Map after two new cities", true,
         [](FileMenu& t) {
             t.found(7, 3, 8);
             t.found(9, 7, 7);
         },
         nullptr, saveMap},
        {"leaving after a rename of the second", false,
         [&](FileMenu& t) {
             t.boxes.expectInput("ENTER NEW NAME", "Quay");
             t.pressPiece(piece(at(nameless[1].first, nameless[1].second)).OcI, 1, 1);
         },
         "Quay", leave},
    };
    // Leaving ends the program; here it only counts.
    struct CountedEnds {
        int ends = 0;
        CountedEnds() { setProgramEnd([this] { ++ends; }); }
        ~CountedEnds() { setProgramEnd({}); }
    } left;
    const fs::path file = mapsFolder() / "islands.tvm";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start(30, 30);
        loadMap(placed);
        paint(Typ::Forest, 4, 6, 4, 8);
        armUnit(Typ::HeavyTank, Own::Green);
        press(6, 6);
        if (r.capitals) {
            window->mnuToolsSetCapitalGreen_Click();
            pressPiece(901);
            window->mnuToolsSetCapitalRed_Click();
            pressPiece(902);
            EXPECT_TRUE(MapMakerReportsCheckForErrorsF(false));
        }
        if (r.edit)
            r.edit(*this);
        std::vector<uint8_t> terrain;
        for (int32_t i = 1; i < glngFirstCityIndex; ++i)
            terrain.push_back(piece(i).Typ);
        std::multiset<std::string> before = standing();
        auto neutralCity = [](int16_t row, int16_t column) {
            return "square " + std::to_string(at(row, column)) + " type 27 owner 3 named ";
        };
        // Past the grown list's end, or inside it with an empty name.
        const std::span<const std::pair<int16_t, int16_t>> all(nameless);
        const auto namedByTheSave = r.secondNamed ? all.first(1) : all;
        for (const auto& [row, column] : namedByTheSave)
            ASSERT_EQ(before.erase(neutralCity(row, column) + "(no entry)") + before.erase(neutralCity(row, column)),
                      1u);
        const size_t asked = boxes.asked().size();
        boxes.expectMessage("CITIES NAMED", Mb::Ok);
        boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
        r.save(*this);
        ASSERT_TRUE(boxes.allAnswered());
        const auto box = boxes.asked().at(asked);

        start(30, 30);
        loadMap(file);
        std::string given;
        for (const auto& [row, column] : namedByTheSave) {
            const std::string name = gstrCityNames.at(size_t(piece(at(row, column)).OcI - 900));
            EXPECT_FALSE(name.empty());
            before.insert(neutralCity(row, column) + name);
            given += (given.empty() ? "" : ", ") + name + " (row " + std::to_string(row) + ", column " +
                     std::to_string(column) + ")";
        }
        EXPECT_EQ(standing(), before);
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            if (piece(i).Alv && (piece(i).Typ == Typ::City || piece(i).Typ == Typ::NeutralCity)) {
                EXPECT_FALSE(gstrCityNames.at(size_t(i - 900)).empty()) << "city " << i;
            }
        }
        if (r.secondNamed) {
            EXPECT_EQ(before.count(neutralCity(nameless[1].first, nameless[1].second) + r.secondNamed), 1u);
        }
        for (int32_t i = 1; i < glngFirstCityIndex; ++i)
            EXPECT_EQ(piece(i).Typ, terrain.at(size_t(i - 1))) << "square " << i;
        EXPECT_EQ(box.text, "These cities had no name in the map and were given one:\r\n" + given +
                                ".\r\nTo change the name of a city hold down the <Shift> "
                                "key while left-clicking on the city, then save the map again.");
        EXPECT_EQ(box.style, Mb::OkOnly + Mb::Information);
        if (r.capitals) {
            EXPECT_NO_THROW(checkPackedOrder(decodeMapFile(fileBytes(file))));
        }
    }
    EXPECT_EQ(left.ends, 2) << "each leaving ends the program once";

    // The box's advice holds: a name given with Shift and the left button is
    // the one the next save keeps, and no box comes again.
    boxes.expectInput("ENTER NEW NAME", "Harbour");
    pressPiece(piece(at(25, 24)).OcI, 1, 1);
    boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
    saveMapPacked();
    start(30, 30);
    loadMap(file);
    EXPECT_EQ(gstrCityNames.at(size_t(piece(at(25, 24)).OcI - 900)), "Harbour");
}

// A save that cannot put the map in order writes nothing: the old file stays
// byte-identical, no other file appears, the map is as it was and the box
// says why. No map the map maker builds or loads gets here; a city standing
// on no square stands in for whatever would.
TEST_F(FileMenu, AMapWhoseRepackFailsIsNotWrittenAndTheBoxSaysSo)
{
    buildMap(30, 20);
    piece(903).Loc = 0;
    const std::vector<PieceInfo> map = Gpiece;
    const fs::path file = mapsFolder() / "islands.tvm";
    std::ofstream(file, std::ios::binary) << "an old map";
    gstrLastMapFile = file.string();
    const auto names = namesIn(mapsFolder());
    boxes.expectMessage("MAP NOT SAVED! ERROR # = 9\r\nError description = piece 903 stands on no square", Mb::Ok,
                        "An unknown error occured while trying to save\r\n this map. The file was not saved, "
                        "sorry.\r\n");
    saveMapPacked();
    EXPECT_EQ(fileBytes(file), "an old map");
    EXPECT_EQ(namesIn(mapsFolder()), names);
    EXPECT_TRUE(Gpiece == map);
}

// The checks' verdict tells of the map they were given: a map loaded over it
// takes it off the info bar, whether Check For Errors or Save Map's refusal
// gave it and whatever the loaded map is. A hint on the bar is no verdict,
// and stays.
TEST_F(FileMenu, LoadMapTakesTheChecksVerdictOffTheInfoBar)
{
    const std::string failed = "This map has errors and cannot be saved.";
    const std::string passed = "No errors were found.";
    const fs::path good = mapsFolder() / "good.tvm";
    const fs::path bad = mapsFolder() / "bad.tvm";
    // The red capital's row: 20 passes, 14 puts the capitals too close.
    for (const auto& [file, redRow] : {std::pair{good, 20}, std::pair{bad, 14}}) {
        buildMap(30, int16_t(redRow));
        boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
        saveMapPacked();
    }
    const auto checkForErrors = [](FileMenu& t) {
        t.boxes.expectModal("frmReport", [](QDialog&) { return 0; });
        t.window->mnuToolsCheckForErrors->trigger();
    };
    const auto saveMap = [](FileMenu& t) {
        t.boxes.expectMessage("ERROR!");
        t.window->mnuMapMakerFileSaveMap->trigger();
    };
    const struct {
        const char* name;
        int16_t redRow; // of the map checked
        std::function<void(FileMenu&)> check;
        fs::path loaded;
        bool loadedPasses;
    } rows[] = {
        {"Check For Errors fails, a passing map loaded", 14, checkForErrors, good, true},
        {"Save Map refuses, a passing map loaded", 14, saveMap, good, true},
        {"Check For Errors passes, a failing map loaded", 20, checkForErrors, bad, false},
        {"Check For Errors passes, a passing map loaded", 20, checkForErrors, good, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        buildMap(30, r.redRow);
        r.check(*this);
        ASSERT_EQ(infoBarShown(*window).toStdString(), r.redRow == 20 ? passed : failed);
        loadMap(r.loaded);
        EXPECT_NE(infoBarShown(*window).toStdString(), r.loadedPasses ? failed : passed)
            << "the bar tells of the map checked before";
        EXPECT_EQ(MapMakerReportsCheckForErrorsF(false), r.loadedPasses);
    }

    window->mnuToolsSetCapitalGreen_Click();
    const QString hint = infoBarShown(*window);
    ASSERT_TRUE(hint.startsWith(QStringLiteral("To create the green capital")));
    loadMap(good);
    EXPECT_EQ(infoBarShown(*window), hint);
}

// Every file the map maker writes holds game type 5 and its turn 3; a file
// that says otherwise still loads as a map, and the map maker stays the map
// maker: a press edits the map, and leaving writes a map again.
TEST_F(FileMenu, AMapFileOfAnotherGameTypeLeavesTheMapMakerAMapMaker)
{
    start(30, 30);
    std::string bytes = encodeMapFile(currentMapHeader(), Gpiece, gstrCityNames);
    bytes[0] = char(GameType::OnePlayer);
    bytes[32] = 1;
    const fs::path game = mapsFolder() / "game.tvm";
    std::ofstream(game, std::ios::binary) << bytes;

    loadMap(game);
    EXPECT_EQ(gbytGameType, GameType::MapMaker);
    EXPECT_EQ(gbytWhosTurn, 3);
    press(5, 5);
    EXPECT_EQ(piece(at(5, 5)).Typ, Typ::Clear);
    const fs::path left = mapsFolder() / "left.tvm";
    boxes.expectModal("cdbMap", choose(left, "Enter A Name For The Map"));
    saveMapPacked();
    const std::string saved = fileBytes(left);
    EXPECT_EQ(saved[0], char(GameType::MapMaker));
    EXPECT_EQ(saved[32], char(3));
}

// A click of the real mouse on square (row, column) of the map, queued as
// the window system queues one: it reaches the map maker only when events
// run, and waits while they run without the player's input.
void queueClick(FrmMap& window, int16_t row, int16_t column)
{
    const QPoint at = window.picScrollMap->mapTo(&window, QPoint((column - 1) * 32 + 16, (row - 1) * 32 + 16));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window.windowHandle(), QPointF(at), QPointF(window.mapToGlobal(at)),
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type);
}

// A click that comes while the re-pack and the writer pause runs only once
// the save is done: the file is the map as it stood, and the click's unit
// is placed after it, nothing lost.
TEST_F(FileMenu, AClickDuringTheSavesPausesWaitsForTheSaveAndIsKept)
{
    buildMap(30, 20);
    gstrMapAuthor = "Ada";
    armUnit(Typ::Infantry, Own::Green);
    const int32_t square = at(4, 5);
    ASSERT_EQ(piece(square).OcT, OcT::Empty);
    const fs::path file = mapsFolder() / "busy.tvm";
    boxes.expectModal("cdbMap", choose(file, "Enter A Name For The Map"));
    window->show();
    queueClick(*window, 4, 5);
    MapMakerCorrectGpieceArrayP();
    MapMakerMapSaveP();
    const MapFile saved = decodeMapFile(fileBytes(file));
    EXPECT_EQ(saved.world.pieces.at(size_t(square)).OcT, OcT::Empty) << "the click ran during the save";
    EXPECT_EQ(piece(square).OcT, OcT::Empty) << "the click ran before the save ended";

    QCoreApplication::processEvents();
    const int32_t placed = piece(square).OcI;
    ASSERT_GT(placed, saved.world.totNumOfPieces) << "the click was lost";
    EXPECT_EQ(piece(placed).Typ, Typ::Infantry);
    EXPECT_TRUE(piece(placed).Alv);
}

} // namespace
