// The error log's bound on the other machine's lines: every line its
// messages cause counts toward a connection's lines, a fault of this
// machine's own is written whenever it comes, even while the other side's
// end of turn runs this side's whole turn start, and so is the line of a
// link this side drops.

#include "model/error_log.h"
#include "network/data_in.h"
#include "network/data_out.h"
#include "network/loopback.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The link as the game's connection, while this lives.
class TheConnection {
public:
    explicit TheConnection(TcpLink& link) { setMessageTransport(&link); }
    ~TheConnection() { setMessageTransport(nullptr); }
    TheConnection(const TheConnection&) = delete;
    TheConnection& operator=(const TheConnection&) = delete;
};

// Any fault of this machine's turn start: the turn's caption cannot be shown.
class FailingTurnDisplay final : public TurnDisplay {
public:
    FailingTurnDisplay() { setTurnDisplay(this); }
    ~FailingTurnDisplay() override { setTurnDisplay(nullptr); }
    void setWhosUp(const std::string&, uint8_t) override { throw RuntimeError("The caption cannot be shown"); }
};

// The log's lines told as runs of their kinds: "refused 99, fault 1, ...".
std::string runsOf(const std::vector<std::string>& lines)
{
    auto kind = [](const std::string& line) -> std::string {
        if (line.find("~DataInP~Message code not handled: 13~") != std::string::npos)
            return "refused";
        if (line.find("~DataInP~Index reply without a query~") != std::string::npos)
            return "unasked";
        if (line.find("~LoadPieceP~Object already loaded~") != std::string::npos)
            return "loaded";
        if (line.find("; connection dropped~") != std::string::npos)
            return "dropped";
        if (line.find("~The caption cannot be shown~") != std::string::npos)
            return "fault";
        if (line.find("~After 100 lines about the other machine's messages, further ones go unwritten until "
                      "the next connection~") != std::string::npos)
            return "notice";
        return line;
    };
    std::string runs;
    std::string last;
    int count = 0;
    auto close = [&] {
        if (count > 0)
            runs += (runs.empty() ? "" : ", ") + last + " " + std::to_string(count);
    };
    for (const std::string& line : lines) {
        const std::string k = kind(line);
        if (k != last) {
            close();
            last = k;
            count = 0;
        }
        ++count;
    }
    close();
    return runs;
}

// A network game's slave on a small world, waiting while the master plays,
// with a connection to the master; a one-player game again afterwards.
struct SlaveWhileTheMasterPlays {
    World w = twoCapitalsWorld();
    SentMessages connection;
    SlaveWhileTheMasterPlays()
    {
        gbytGameType = GameType::Network;
        w.start();
        gbolIsMaster = false;
        gbytWhosTurn = 1;
    }
    ~SlaveWhileTheMasterPlays()
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsMaster = true;
        gbolIsRemoteAction = false;
    }
};

TEST(PeerLinesBound, ThisMachinesFaultDuringTheOtherSidesEndOfTurnIsWrittenWhateverTheFlood)
{
    const struct {
        const char* name;
        int badBefore;
        int badAfter;
        const char* lines;
    } rows[] = {
        {"a flood, then the end of turn", 101, 0, "refused 100, notice 1, fault 1"},
        {"99 bad, the end of turn, 2 more", 99, 2, "refused 99, fault 1, refused 1, notice 1"},
        {"no flood", 0, 0, "fault 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SlaveWhileTheMasterPlays stage;
        const FailingTurnDisplay display;
        const NewLogLines logged;

        for (int n = 0; n < row.badBefore; ++n)
            DataInP("13");
        DataInP("22");
        for (int n = 0; n < row.badAfter; ++n)
            DataInP("13");

        EXPECT_EQ(gbytWhosTurn, 2) << "the turn passed";
        EXPECT_EQ(runsOf(logged()), row.lines);
    }
}

// An index answer no query asked for, and a unit's image for a slot whose
// image is loaded already, are lines the other machine's messages cause, as
// a message refused on sight is: they count toward its connection's lines.
TEST(PeerLinesBound, EveryLineTheOtherMachinesMessagesCauseCounts)
{
    const std::string unasked = "452";
    // Infantry of the master's at 903, a slot free on this side.
    const std::string image = "19" "01" "0064" "0064" "00903" "1";
    const struct {
        const char* name;
        int badBefore;
        const std::string& message;
        int count;
        const char* lines;
    } rows[] = {
        {"unasked answers after the flood", 101, unasked, 1000, "refused 100, notice 1"},
        {"images of a loaded slot after the flood", 101, image, 1000, "refused 100, notice 1"},
        {"an unasked answer is the 100th", 99, unasked, 2, "refused 99, unasked 1, notice 1"},
        {"a loaded slot's image is the 100th", 99, image, 3, "refused 99, loaded 1, notice 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SlaveWhileTheMasterPlays stage;
        const NewLogLines logged;

        for (int n = 0; n < row.badBefore; ++n)
            DataInP("13");
        for (int n = 0; n < row.count; ++n)
            DataInP(row.message);

        EXPECT_EQ(runsOf(logged()), row.lines);
    }
}

// Why the link was dropped is written even once the other machine has had
// its lines: a hostile peer is the likeliest cause.
TEST(PeerLinesBound, TheLineOfADroppedLinkIsWrittenAfterTheOtherMachinesLines)
{
    const struct {
        const char* name;
        std::function<void(LinkPair&)> drop;
        const char* line;
    } rows[] = {
        {"a frame longer than the reader takes",
         [](LinkPair& pair) { pair.master.link.send(std::string(70 * 1024, '7')); },
         "~DataInP~Message longer than 65536 bytes before its end mark; connection dropped~"},
        // As a flood waiting behind a replay's window, or this side's
        // messages left unsent, drops it.
        {"this side lets the peer go",
         [](LinkPair& pair) { pair.slave.link.dropPeer("Too much waits; connection dropped", "DataInP"); },
         "~DataInP~Too much waits; connection dropped~"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LinkPair pair;
        const TheConnection connection(pair.slave.link);
        pair.slave.handle = [](const std::string& text) { DataInP(text); };
        const NewLogLines logged;
        std::string flood;
        for (int n = 0; n < 101; ++n)
            flood += "13" + std::string(kMessageEnd);
        pair.master.link.send(flood);
        EXPECT_TRUE(runEventsUntil([&] { return pair.slave.received.size() == 101; }));
        row.drop(pair);
        EXPECT_TRUE(runEventsUntil([&] { return pair.slave.lost == 1; }));

        const std::vector<std::string> lines = logged();
        EXPECT_EQ(runsOf(lines), "refused 100, notice 1, dropped 1");
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(row.line), std::string::npos) << lines.back();
    }
}

} // namespace
