// A one-player game started from a saved game or from a map: after the
// reader, the initialize and build steps put the world on the screen. A
// resumed game shows what the player saw; a map starts dark with only this
// side's pieces lit.

#include "storage/storage_fixture.h"

#include "combat/invisibility.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/pieces.h"
#include "setup/city_names.h"
#include "setup/frm_game_setup.h"
#include "setup/initialize.h"
#include "setup/setup_outputs.h"
#include "setup/start_steps.h"
#include "setup/start_variants.h"
#include "storage/file_bytes.h"
#include "storage/file_starts.h"
#include "storage/world_records.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QFileDialog>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

class RecordedDesk final : public DeskDisplay {
public:
    RecordedDesk() { setDeskDisplay(this); }
    ~RecordedDesk() override { setDeskDisplay(nullptr); }
    void setLabel(const std::string& control, const std::string& text) override { labels[control] = text; }
    void setIncomeBarMax(int player, float max) override { barMaxima[player] = max; }
    void setIncomeBarValue(int player, float value) override { barValues[player] = value; }
    std::map<std::string, std::string> labels;
    std::map<int, float> barMaxima, barValues;
};

bool shown(int32_t index)
{
    const SpriteImage& i = spriteImage(GetICIF(index));
    return i.loaded && i.visible;
}

class StartFromFile : public StorageFixture {
protected:
    RecordedDesk desk;

    // The game saved, then the program as it starts anew: no images yet.
    void resumeHandBuiltGame()
    {
        handBuiltGame();
        autosave();
        imgPiece.assign(1, SpriteImage{});
        readSavedGame(savedGames() / "Autosave.tvg");
        ResumeGame1PlayerInitializeP();
        ResumeGame1PlayerBuildMapP();
    }

    void readMap(const fs::path& file) { ReadMapFileP(file, false); }

    // The hand-built world as a map, read back into a fresh program.
    // arrange runs on the hand-built world before the map is written.
    void startOnMap(bool worldVisible, const std::function<void()>& arrange = {})
    {
        handBuiltGame();
        if (arrange)
            arrange();
        for (int32_t c = 1; c <= gintMapColumns; ++c)
            piece(c).Typ = Typ::Border;
        const fs::path file = programFolder() / "Maps" / "island.tvm";
        writeFile(file, mapFileOfTheWorld("Mapper"));
        Gpiece.clear();
        imgPiece.assign(1, SpriteImage{});
        gintDayNumber = 9;
        gbytWhosTurn = 3;
        readMap(file);
        gbolIsAllTerrainVisible = worldVisible;
        NewGame1PlayerFromMapInitializeP();
        NewGame1PlayerFromMapBuildMapP();
    }
};

TEST_F(StartFromFile, AResumedGameShowsWhatThePlayerSaw)
{
    resumeHandBuiltGame();
    EXPECT_EQ(desk.labels["lblDay"], "Day Number = 4");
    EXPECT_EQ(desk.labels["lblBankAccount"], "Funds = $2750");
    EXPECT_EQ(desk.labels["lblPlayer1Income"], "Ada's Income");
    EXPECT_EQ(desk.labels["lblPlayer2Income"], "Computer's Income");

    EXPECT_TRUE(shown(green));
    EXPECT_TRUE(shown(bombed));
    EXPECT_TRUE(shown(transport));
    EXPECT_TRUE(shown(mine));
    EXPECT_TRUE(shown(red));     // seen when saved
    EXPECT_TRUE(shown(redTank)); // seen when saved
    EXPECT_FALSE(shown(redSub)); // hidden when saved
    EXPECT_FALSE(shown(neutral)); // on a square not yet explored
    EXPECT_FALSE(shown(rider1)); // aboard the Transport
    EXPECT_FALSE(shown(rider2));
    const size_t deadImage = size_t(GetICIF(deadSlot));
    EXPECT_TRUE(deadImage >= imgPiece.size() || !imgPiece[deadImage].loaded);
    // Each image stands on its piece's square with its picture.
    const SpriteImage& t = spriteImage(GetICIF(transport));
    EXPECT_EQ(t.left, 5 * 32);
    EXPECT_EQ(t.top, 28 * 32);
    EXPECT_EQ(t.picture, Typ::Transport);
    EXPECT_EQ(t.owner, Own::Green);
    EXPECT_GT(t.zOrder, spriteImage(GetICIF(rider1)).zOrder);
}

// The income bars of a resumed game are as long as play drew them before
// the save.
TEST_F(StartFromFile, AResumedGamesIncomeBarsAreThoseOfThePlaySaved)
{
    handBuiltGame();
    piece(green).Str = 10;
    CosmeticAdjustIncomeBarsP();
    const std::map<int, float> maxima = desk.barMaxima;
    const std::map<int, float> values = desk.barValues;
    autosave();
    imgPiece.assign(1, SpriteImage{});
    desk.barMaxima.clear();
    desk.barValues.clear();
    readSavedGame(savedGames() / "Autosave.tvg");
    ResumeGame1PlayerInitializeP();
    ResumeGame1PlayerBuildMapP();
    EXPECT_EQ(desk.barMaxima, maxima);
    EXPECT_EQ(desk.barValues, values);
}

TEST_F(StartFromFile, AMapStartsDarkWithOnlyThisSidesPiecesLit)
{
    startOnMap(false);
    EXPECT_EQ(gintDayNumber, 1);
    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
    EXPECT_EQ(gstrMapAuthor, "Mapper");
    EXPECT_EQ(glngPlayer1BankAccount, 3000);
    EXPECT_TRUE(gbolSightingSoundOn);

    for (int32_t own : {green, bombed, transport, mine})
        EXPECT_TRUE(shown(own)) << own;
    for (int32_t other : {red, redSub, neutral, rider1, rider2})
        EXPECT_FALSE(shown(other)) << other;
    // Squares next to own pieces are lit; two around the capital; the
    // border ring counts as explored; the rest is dark.
    auto view = [](int16_t r, int16_t c) { return piece((r - 1) * int32_t{gintMapColumns} + c).Mis; };
    EXPECT_EQ(view(5, 5), View::Explored);   // two from the capital at (3, 3)
    EXPECT_EQ(view(6, 7), View::Explored);   // next to the Mine at (6, 6)
    EXPECT_EQ(view(1, 15), View::Explored);  // the border
    EXPECT_EQ(view(20, 20), View::Unexplored);
    EXPECT_EQ(view(15, 15), View::Unexplored);
}

// The start shows what this side's pieces see without a sound: a neutral
// city beside the capital is sighted silently. A sighting in play sounds.
TEST_F(StartFromFile, AMapStartSightsANeutralCityBesideTheCapitalSilently)
{
    startOnMap(false, [this] {
        PieceInfo& n = piece(neutral);
        piece(n.Loc).OcT = OcT::Empty;
        piece(n.Loc).OcI = NoOccupant;
        n.Loc = squareAt(3, 4);
        piece(n.Loc).OcT = OcT::City;
        piece(n.Loc).OcI = neutral;
    });
    EXPECT_TRUE(shown(neutral));
    const std::vector<int> played = sounds.numbers();
    EXPECT_EQ(std::count(played.begin(), played.end(), 14), 0);

    spriteImage(GetICIF(neutral)).visible = false;
    InvisibilityUpdateP(green, 0);
    EXPECT_TRUE(shown(neutral));
    const std::vector<int> later = sounds.numbers();
    EXPECT_EQ(std::count(later.begin(), later.end(), 14), 1);
}

TEST_F(StartFromFile, AMapWithTheWorldVisibleShowsEveryCity)
{
    startOnMap(true);
    for (int32_t city : {green, red, bombed, neutral})
        EXPECT_TRUE(shown(city)) << city;
    EXPECT_FALSE(shown(redTank));
    EXPECT_FALSE(shown(redSub));
    EXPECT_EQ(piece(450).Mis, View::Explored);
}

TEST_F(StartFromFile, AMapAgainstAHumanIsANetworkGame)
{
    handBuiltGame();
    const fs::path file = programFolder() / "Maps" / "duel.tvm";
    writeFile(file, mapFileOfTheWorld("Mapper"));
    ReadMapFileP(file, true);
    EXPECT_EQ(gbytGameType, GameType::Network);
}

} // namespace
