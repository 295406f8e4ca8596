// Which of the other side's units each machine shows when a network game
// begins from a file. A map's start lets every piece of each side look
// around, so both machines show at once what their pieces sight. A saved
// game resumed shows the other side's units only as play sights them: on
// the side's own machine when its turn begins, on the other machine as that
// side's walk presents or moves them, and there all of them once its own
// turn begins.

#include "map_game.h"

#include "display/frm_message_state.h"
#include "platform/file_replace.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_globals.h"
#include "turns/order_dispatcher.h"
#include "turns/piece_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr uint8_t kNextUnitKey = 78;

// Four Green Heavy Tanks beside Red's capital (25, 25), three Red Infantry
// beside Green's (5, 5). Green's Infantry (8, 8) stays out of Red's sight.
const std::vector<MapUnit> kBesideTheCapitals{
    {Typ::HeavyTank, Own::Green, 24, 24}, {Typ::HeavyTank, Own::Green, 24, 25}, {Typ::HeavyTank, Own::Green, 24, 26},
    {Typ::HeavyTank, Own::Green, 25, 24}, {Typ::Infantry, Own::Red, 4, 4},      {Typ::Infantry, Own::Red, 4, 5},
    {Typ::Infantry, Own::Red, 5, 4},
};

struct Sides {
    int32_t greenInfantry = 0;
    std::vector<int32_t> greenTanks;
    std::vector<int32_t> redInfantry;
};

Sides sidesOf(const Made& made)
{
    return {made.infantry, {made.more.begin(), made.more.begin() + 4}, {made.more.begin() + 4, made.more.end()}};
}

bool shownOn(const Machine& m, int32_t k)
{
    const auto image = static_cast<size_t>(GetICIF(k));
    return image < m.images.size() && m.images[image].loaded && m.images[image].visible;
}

// The units of list that machine shows.
std::vector<int32_t> shownOf(const Machine& m, const std::vector<int32_t>& list)
{
    std::vector<int32_t> shown;
    for (int32_t k : list)
        if (shownOn(m, k))
            shown.push_back(k);
    return shown;
}

// The caption of what this machine's player reads on a right click on the
// unit's square: the unit's own when it can be seen, else the square's.
std::string rightClickCaption(int32_t unit, bool seen)
{
    ScriptedPrompts window;
    if (seen)
        window.expectModal("frmMessage", [](QDialog&) { return 0; });
    PieceInformationP(piece(unit).Loc);
    unloadMessageWindow();
    return gstrMessageCaption;
}

class ResumeSight : public MapGame {
protected:
    void SetUp() override
    {
        MapGame::SetUp();
        // A program plays one game: the slave has no register row of an
        // earlier one for the save to carry.
        glngSlaveGameId = 0;
    }
    void TearDown() override
    {
        link.reset();
        MapGame::TearDown();
    }

    // Both machines started on the map, the master's globals in place.
    Sides startOnTheMap()
    {
        const Made made = mapMadeInTheMapMaker({"Greenhaven", "Redmoor", "Ashford"}, "Mapper", kBesideTheCapitals);
        const Machine slave = slaveAwaitsTheMap();
        const ResumeGlobals slaveGlobals;
        masterHasReadTheMap(made);
        link = std::make_unique<PostedLink>(slave, slaveGlobals);
        bothMachinesStart(*link);
        return sidesOf(made);
    }

    std::unique_ptr<PostedLink> link;
};

} // namespace

TEST_F(ResumeSight, OnAMapEachMachineShowsTheOtherSidesUnitsItsPiecesSightFromTheStart)
{
    const Sides sides = startOnTheMap();
    ASSERT_TRUE(link->other().started);
    ASSERT_TRUE(gbolIsGameStarted);

    struct Row {
        const char* machine;
        bool slave;
        std::vector<int32_t> sighted;
    };
    const Row rows[] = {
        {"the slave, Green's tanks beside Red's capital", true, sides.greenTanks},
        {"the master, Red's Infantry beside Green's capital", false, sides.redInfantry},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.machine);
        if (r.slave)
            link->changeSides();
        EXPECT_EQ(shownOf(Machine{}, r.sighted), r.sighted);
        for (int32_t k : r.sighted)
            EXPECT_NE(rightClickCaption(k, true).find("-" + std::to_string(k) + ". Row/Col = "), std::string::npos)
                << k;
        if (r.slave) {
            EXPECT_FALSE(shownOn(Machine{}, sides.greenInfantry)) << "Green's Infantry is out of Red's sight";
            EXPECT_EQ(rightClickCaption(sides.greenInfantry, false),
                      "  Info About An Unexplored Space. Row/Col = 8/8");
            link->changeSides();
        }
    }
}

// The map game of the report, saved by the master on Green's turn of day 2
// and resumed: the slave shows the one tank Green's walk has presented, and
// the rest once Red's turn begins, as it did in play before the save.
TEST_F(ResumeSight, ASavedGameResumedShowsTheOtherSidesUnitsAsPlaySightsThem)
{
    const Sides sides = startOnTheMap();
    ScriptedPrompts player;
    ASSERT_NO_FATAL_FAILURE(playTheMapsFirstDay(*link, player, *window));
    ASSERT_EQ(std::tuple(gintDayNumber, gbytWhosTurn, gCPI), std::tuple(2, 1, sides.greenInfantry));
    EXPECT_EQ(shownOf(link->other(), sides.greenTanks), std::vector<int32_t>{}) << "the slave in play, before the save";
    const std::filesystem::path save = programFolder() / "SavedGames" / "sight.tvg";
    replaceFile(save, encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames));

    PostedLink again = masterHasReadTheSave(save);
    const NewLogLines logged;
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(again));
    const Machine& there = again.other();
    ASSERT_TRUE(there.started);
    EXPECT_EQ(shownOf(Machine{}, sides.redInfantry), std::vector<int32_t>{}) << "the master, before play";
    EXPECT_EQ(shownOf(there, sides.greenTanks), std::vector<int32_t>{}) << "the slave, before play";

    // Green's turn begins: Green's pieces look around; the walk presents
    // Green's Infantry, out of Red's sight.
    window->tmrShared_Timer();
    again.settle();
    ASSERT_EQ(gCPI, sides.greenInfantry);
    EXPECT_EQ(shownOf(Machine{}, sides.redInfantry), sides.redInfantry) << "the master, at its turn's start";
    EXPECT_EQ(shownOf(there, sides.greenTanks), std::vector<int32_t>{}) << "the slave";
    // The walk presents the first tank: the slave sees that one.
    GlobalMenusP(kNextUnitKey, 0);
    again.settle();
    ASSERT_EQ(gCPI, sides.greenTanks[0]);
    EXPECT_EQ(shownOf(there, sides.greenTanks), std::vector<int32_t>{sides.greenTanks[0]}) << "the slave";
    // Red's turn begins: Red's pieces look around.
    endTurn(player);
    again.settle();
    ASSERT_EQ(again.globals.whosTurn, 2);
    EXPECT_EQ(shownOf(there, sides.greenTanks), sides.greenTanks) << "the slave, at its turn's start";
    EXPECT_TRUE(player.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
    EXPECT_EQ(ends, 0);
}
