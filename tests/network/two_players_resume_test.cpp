// Two copies of the game on loopback, played, saved, quit and started
// again: the master resumes its saved game, the slave starts as ever and
// takes the world from it, and both hold the same world and values at the
// start and after every turn played on, whichever side was to move.

#include "model/pieces.h"
#include "network/network_players.h"
#include "network/radar_picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The text up to the line that starts with marker (all of it without one).
std::string before(const std::string& text, const std::string& marker)
{
    const size_t at = text.find("\n" + marker);
    return at == std::string::npos ? text : text.substr(0, at + 1);
}

// Each machine keeps its own program folder (its register, its saves) from
// one run to the next: the one run's failure, or empty.
std::string play(const QTemporaryDir& root, const QString& dump, const QString& days, const QStringList& masterWords)
{
    return playBothSides(root.path(), {QString::number(freePlayerPort()), "30", "3", dump, days, "0"}, masterWords);
}

struct SavedOn {
    const char* what;
    QStringList masterWords;
    const char* dayAndTurn;
    const char* funds;
};

} // namespace

TEST(TwoPlayersResume, BothMachinesGoOnWithTheSavedWorldAfterBothQuit)
{
    const SavedOn cases[] = {
        {"saved on Green's turn of day 4, Green in debt", {"save", "in-debt"}, "day 4 turn 1", "funds -2500 "},
        {"saved on Red's turn of day 3", {"save-red"}, "day 3 turn 2", "funds "},
    };
    for (const SavedOn& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const QString first = root.path() + "/first";
        const QString again = root.path() + "/again";
        ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(again));
        const std::string firstFailure = play(root, first, "3", c.masterWords);
        ASSERT_TRUE(firstFailure.empty()) << firstFailure;
        ASSERT_TRUE(QFile::copy(first + "/resume.tvg", again + "/resume.tvg"));
        const std::string againFailure = play(root, again, "1", {"resume"});
        ASSERT_TRUE(againFailure.empty()) << againFailure;

        const std::string master = readFile(again + "/master-resumed.txt");
        const std::string slave = readFile(again + "/slave-resumed.txt");
        ASSERT_FALSE(master.empty());
        EXPECT_TRUE(master == slave) << "the slave holds what the master resumed";
        EXPECT_NE(master.find(c.dayAndTurn), std::string::npos);
        EXPECT_NE(master.find("names Anna|Bob"), std::string::npos);
        EXPECT_NE(master.find(std::string("\n") + c.funds), std::string::npos) << "Green's funds";
        // The master resumed what it saved.
        const std::string saved = readFile(first + "/master-saved.txt");
        ASSERT_FALSE(saved.empty());
        EXPECT_TRUE(before(master, "day ") == saved) << "the saved world came back";
        const std::string slaveId = readFile(again + "/slave-resumed.txt.id");
        EXPECT_EQ(slaveId, readFile(again + "/master-resumed.txt.id")) << "the slave plays under its saved id";
        EXPECT_NE(slaveId, "0\n");
        EXPECT_EQ(radarMissesSidesPieces(again + "/slave-radar-start.png", liveRecords(slave), Own::Red, 30), "")
            << "the resumed slave drew its radar";
        for (int turn = 1; turn <= 2; ++turn) {
            const std::string here = readFile(again + "/master-" + QString::number(turn) + ".txt");
            ASSERT_FALSE(here.empty()) << "turn " << turn << " played on";
            EXPECT_TRUE(here == readFile(again + "/slave-" + QString::number(turn) + ".txt"))
                << "the two worlds differ after turn " << turn;
        }
    }
}
