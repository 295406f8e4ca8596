// Two copies of the game on loopback, each a headless player of one side:
// the slave rebuilds the master's world, both reach Green's first turn, and
// after every turn of four days (purchases, an attack, a loaded Transport
// under way, sentry orders, an engineer's build, a Bomber that kills a unit
// in Red's capital, ends of turn) both hold the same world, funds and
// statistics, and each has drawn its radar.

#include "model/pieces.h"
#include "network/network_players.h"
#include "network/radar_picture.h"
#include "network/written_world.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The owners of the live pieces of a type, in piece order.
std::string owners(const std::vector<Record>& world, int typ, int ord = 0)
{
    std::string found;
    for (const Record& r : world)
        if (r.typ == typ && (ord == 0 || r.ord == ord))
            found += std::to_string(r.own);
    return found;
}

TEST(TwoPlayers, BothMachinesHoldTheSameWorldAfterEveryTurnOfFourDays)
{
    QTemporaryDir dump;
    // On this map Red's capital is Hed-Nacu, and Green's Bomber hits with
    // its first strike. Each machine its own program folder: register,
    // saves and error log.
    const std::string failure =
        playBothSides(dump.path(), {QString::number(freePlayerPort()), "30", "7", dump.path(), "4"});
    ASSERT_TRUE(failure.empty()) << failure;

    // Nothing either machine received was refused, nothing failed.
    EXPECT_EQ(readFile(dump.path() + "/slave-home/TvErrorLog.txt"), "");
    EXPECT_EQ(readFile(dump.path() + "/master-home/TvErrorLog.txt"), "");
    EXPECT_EQ(readFile(dump.path() + "/slave-start.txt"),
              "Connection process complete! Its now the master player's turn.\nSave Game disabled\nAutoSave disabled\n");
    // Each machine draws its radar as its game begins, the slave as well:
    // Red's pieces, where Green's first turn left them, stand on it in red.
    EXPECT_FALSE(QImage(dump.path() + "/master-radar-start.png").isNull());
    EXPECT_EQ(radarMissesSidesPieces(dump.path() + "/slave-radar-start.png",
                                     liveRecords(readFile(dump.path() + "/slave-1.txt")), Own::Red, 30),
              "");
    for (int turn = 1; turn <= 8; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const std::string there = readFile(dump.path() + "/slave-" + QString::number(turn) + ".txt");
        const std::string here = readFile(dump.path() + "/master-" + QString::number(turn) + ".txt");
        ASSERT_FALSE(here.empty());
        EXPECT_TRUE(here == there) << "the two worlds differ after turn " << turn;
    }
    const std::string last = readFile(dump.path() + "/master-8.txt");
    const std::vector<Record> world = liveRecords(last);
    EXPECT_NE(last.find("stats 1 1 1 0 2 0 1"), std::string::npos) << "Infantry bought on each side, one of Red's killed";
    EXPECT_NE(last.find("stats 2 1 0 0 0 0 0"), std::string::npos) << "Green's Engineer";
    EXPECT_NE(last.find("stats 8 1 0 0 0 0 0"), std::string::npos) << "Green's Bomber";
    EXPECT_NE(last.find("stats 16 0 0 0 1 0 0"), std::string::npos) << "Red's Transport";
    EXPECT_EQ(owners(world, Typ::AirBase), "1") << "Green's Engineer built an Air Base";
    EXPECT_EQ(owners(world, Typ::Infantry, Ord::Sentry) + owners(world, Typ::Transport, Ord::Sentry), "12");

    // Red's Transport left the capital with an Infantry on board.
    const int redCapital = 30 * 30 + 2;
    const auto at = [&](int index) {
        return std::find_if(world.begin(), world.end(), [index](const Record& r) { return r.index == index; });
    };
    const auto transport =
        std::find_if(world.begin(), world.end(), [](const Record& r) { return r.typ == Typ::Transport; });
    ASSERT_NE(transport, world.end());
    ASSERT_EQ(transport->cry.size(), 6u) << transport->cry;
    const auto rider = at(std::stoi(transport->cry.substr(1)));
    ASSERT_NE(rider, world.end());
    EXPECT_EQ(rider->loc, transport->loc);
    EXPECT_EQ(rider->cry, "B");
    EXPECT_NE(transport->loc, at(redCapital)->loc);

    // Red's Infantry attacked a neutral city; Green's Bomber struck Red's
    // capital and killed the unit in it.
    EXPECT_EQ(std::count_if(world.begin(), world.end(),
                            [](const Record& r) { return r.typ == Typ::NeutralCity && r.bat > 0; }),
              1);
    EXPECT_EQ(at(redCapital)->bat, 1);
    const std::string seen = readFile(dump.path() + "/slave-seen.txt");
    EXPECT_NE(seen.find(" DEATH FROM ABOVE! | The enemy successfully bombed and killed Infantry-"), std::string::npos)
        << seen;
    EXPECT_NE(seen.find("which was in your city Hed-Nacu."), std::string::npos) << "a name with a dash crossed whole";
    EXPECT_NE(last.find("\nname Hed-Nacu\n"), std::string::npos);
}

} // namespace

namespace {

// The slave gives up while the master is in its first turn: the master
// congratulates and answers, and both games end; the master closes its
// register row with itself as the winner, while the slave, which had no
// turn yet and so no row, has none to close.
TEST(TwoPlayers, TheSlaveSurrendersInTheMastersTurnAndBothGamesEnd)
{
    QTemporaryDir dump;
    const std::string failure =
        playBothSides(dump.path(), {QString::number(freePlayerPort()), "30", "7", dump.path(), "1", "surrender"});
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(readFile(dump.path() + "/master-over.txt"), "lost 0\nrow Yes won by Anna\n");
    EXPECT_EQ(readFile(dump.path() + "/slave-over.txt"), "lost 1\nrow none\n");
    EXPECT_EQ(readFile(dump.path() + "/slave-home/TvErrorLog.txt"), "");
    EXPECT_EQ(readFile(dump.path() + "/master-home/TvErrorLog.txt"), "");
}

} // namespace
