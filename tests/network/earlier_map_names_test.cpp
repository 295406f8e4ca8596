// A map an earlier build wrote, its city names one byte a letter, played by
// two machines: both hold the names as letters, a long one as much of it as
// a saved game's name field holds; the game saves on both machines and the
// master's save is resumed with the same names on both.

#include "map_game.h"

#include "storage/file_starts.h"
#include "storage/saved_game_state.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class EarlierMapNames : public MapGame {};

TEST_F(EarlierMapNames, BothMachinesHoldTheCityNamesAsLettersSaveAndResumeWithThem)
{
    // 145 letters from 0xFF down: 290 bytes once held as letters.
    std::string longName;
    for (int i = 0; i < 145; ++i)
        longName += static_cast<char>(0xFF - i % 96);
    // The map maker writes the bytes it holds: held one byte a letter, the
    // names go into the file as the earlier build wrote them.
    const Made made = mapMadeInTheMapMaker({"Z\xFCrich", longName, "K\xF8" "benhavn"});
    // 127 two-byte letters take 254 of the field's 255 bytes.
    const std::vector<std::string> held{"", "Zürich", QString::fromLatin1(longName.substr(0, 127)).toStdString(),
                                        "København"};

    const Machine slave = slaveAwaitsTheMap();
    const ResumeGlobals slaveGlobals;
    ASSERT_NO_FATAL_FAILURE(masterHasReadTheMap(made));
    PostedLink link(slave, slaveGlobals);
    ScriptedPrompts player;
    const NewLogLines logged;
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(link));
    ASSERT_TRUE(link.other().started);
    EXPECT_EQ(gstrCityNames, held) << "the master";
    EXPECT_EQ(link.other().cityNames, held) << "the slave";
    ASSERT_NO_FATAL_FAILURE(playTheMapsFirstDay(link, player, *window));

    // Each machine autosaves; a save that failed would show a box the script
    // does not expect.
    const std::filesystem::path save = programFolder() / "SavedGames" / "Autosave.tvg";
    const auto autosaved = [&save] {
        std::filesystem::remove(save);
        gbolIsAutoSaving = true;
        SaveGameP();
        gbolIsAutoSaving = false;
        return std::filesystem::exists(save);
    };
    link.changeSides();
    EXPECT_TRUE(autosaved()) << "the slave";
    link.changeSides();
    ASSERT_TRUE(autosaved()) << "the master";

    PostedLink again = masterHasReadTheSave(save);
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(again));
    ASSERT_TRUE(again.other().started);
    EXPECT_EQ(gstrCityNames, held) << "the master";
    EXPECT_EQ(again.other().cityNames, held) << "the slave";
    expectTheSameWorld(again.other());
    EXPECT_TRUE(player.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
    EXPECT_EQ(ends, 0);
}

} // namespace
