#include "two_machines.h"

#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

namespace {

// The procedure and the description of each log line.
std::vector<std::string> whatWasLogged(const std::vector<std::string>& lines)
{
    std::vector<std::string> what;
    for (const std::string& line : lines) {
        // game id ~ day ~ date and time ~ procedure ~ description ~ whose turn
        const size_t procedure = line.find('~', line.find('~', line.find('~') + 1) + 1) + 1;
        what.push_back(line.substr(procedure, line.rfind('~') - procedure));
    }
    return what;
}

TEST(NetworkPurchase, MessagesInOrderAndTheOtherMachineFollows)
{
    const NewLogLines logged;
    World w(30, 30);
    w.land(2, 2, 28, 28);
    const int32_t capital = w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 25);
    gbytGameType = GameType::Network;
    w.start();
    gbytWhosTurn = 1;
    glngPlayer1BankAccount = 1000;
    glngPlayer2BankAccount = 1000;
    gintMyUnitStats = {};
    gintOpponentUnitStats = {};
    selectBuyType(Typ::Infantry);
    gbytBuyCategory = Cat::Land;

    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    ScriptedPrompts noBoxes;
    BuyUnitP(capital);

    EXPECT_EQ(link.texts, (std::vector<std::string>{
                              "44" "00903" ";6~9;",
                              "45" "3" ";6~9;",
                              "55" "01" "1" "0001" ";6~9;",
                              "32" "550" ";6~9;",
                              "19" "01" "0064" "0064" "00903" "1" ";6~9;",
                              "20" "00903" "01" "3" "00063" "1" "02" "00" "000" "1" "1" "0" ";6~9;",
                          }));
    EXPECT_EQ(glngPlayer1BankAccount, 550);
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Purchased, 1);

    const Machine& there = link.other();
    EXPECT_EQ(there.pieces.at(903), piece(903)) << "the same record on the other machine";
    const SpriteImage& image = there.images.at(static_cast<size_t>(GetICIF(903)));
    EXPECT_TRUE(image.loaded);
    EXPECT_EQ(image.picture, Typ::Infantry);
    EXPECT_EQ(image.top, 64);
    EXPECT_EQ(image.left, 64);
    EXPECT_EQ(there.totNumOfPieces, 903);
    EXPECT_EQ(there.player1Account, 550) << "the master's balance as the slave keeps it";
    EXPECT_EQ(there.opponentStats[Typ::Infantry].Purchased, 1);
    EXPECT_FALSE(there.remoteAction);
    EXPECT_TRUE(logged().empty());
}

TEST(NetworkPurchase, InvasionCraftOnTheSlaveReportsItsAllowance)
{
    World w(40, 40);
    w.land(2, 2, 38, 38);
    w.city(Own::Green, 3, 3);
    const int32_t port = w.city(Own::Red, 30, 30);
    gbytGameType = GameType::Network;
    w.start();
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = 2;
    glngPlayer2BankAccount = 5000;
    gintInvasionCraftAllowance = 2;
    selectBuyType(Typ::InvasionCraft);
    gbytBuyCategory = Cat::Sea;

    Machine master;
    master.master = true;
    master.playerNumber = 1;
    Link link(master);
    ScriptedPrompts prompts;
    prompts.expectMessage("INVASION CRAFT LIMIT", Mb::Ok,
                          "You just bought an Invasion Craft.\r\nYou are allowed to buy 1 more this game.");
    BuyUnitP(port);
    EXPECT_EQ(link.texts.back(), "63" "00001" ";6~9;");
    EXPECT_EQ(link.other().opponentAllowance, 1);
    EXPECT_EQ(gintInvasionCraftAllowance, 1);
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
}

// The other machine answers the index queries in the order they went out,
// and each answer is taken for the oldest query still unanswered. One this
// side refuses still ends its query: that purchase fails, the next ones take
// their own answers. An honest answer that comes after its query timed out
// is taken for that query and dropped, never for the next one.
TEST(NetworkPurchase, EachPurchaseTakesTheAnswerToItsOwnQuery)
{
    const struct {
        const char* name;
        // What the other machine sends on each query, in order.
        std::vector<std::vector<std::string>> answers;
        const char* firstPurchasesLine;
    } rows[] = {
        {"an answer out of range", {{"459"}, {"453"}, {"453"}}, "DataInP~Bad message 45: reply out of range"},
        {"an answer that is no digit", {{"45x"}, {"453"}, {"453"}}, "DataInP~Bad message 45: no digits at 1"},
        // The late answer says taken: were it the second purchase's, that
        // purchase would ask for another index.
        {"an honest answer after its time-out", {{}, {"452", "453"}, {"453"}},
         "IsIndexAvailableF~No answer to the index query for 903"},
    };
    indexQueryTimeout = 0.05;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        World w = twoCapitalsWorld();
        gbytGameType = GameType::Network;
        w.start();
        gbytWhosTurn = 1;
        glngPlayer1BankAccount = 5000;
        gintMyUnitStats = {};
        selectBuyType(Typ::Infantry);
        gbytBuyCategory = Cat::Land;
        SentMessages peer;
        std::vector<std::string> queries;
        peer.onSend = [&] {
            const std::string& sent = peer.texts.back();
            if (!sent.starts_with("44"))
                return;
            queries.push_back(bodyOf(sent));
            if (queries.size() <= row.answers.size())
                for (const std::string& answer : row.answers[queries.size() - 1])
                    DataInP(answer);
        };
        ScriptedPrompts noBoxes;
        const NewLogLines logged;

        for (int purchase = 0; purchase < 3; ++purchase)
            BuyUnitP(glngGreenCapital);

        EXPECT_EQ(queries, (std::vector<std::string>{"4400903", "4400903", "4400904"}));
        EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Purchased, 2);
        EXPECT_TRUE(piece(903).Alv && piece(904).Alv);
        EXPECT_EQ(whatWasLogged(logged()),
                  (std::vector<std::string>{row.firstPurchasesLine, "BuyUnitP~No index for the new unit"}));
    }
    indexQueryTimeout = 20.0;
    gbytGameType = GameType::OnePlayer;
}

} // namespace
