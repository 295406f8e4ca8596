// The slave's first turn begins inside the replay of the master's end of
// turn, and waits for the player at its box. The master's surrender that
// comes while the box is up is taken there: the box closes unanswered and
// nothing of the first turn runs after the war. With the slave's own
// surrender on its way when the master's end of turn comes, the first turn
// does not begin, and the master's answer ends the war once.

#include "two_ends.h"

#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "network/incoming.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "support/real_boxes.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/surrender.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kAnswer = "49;6~9;";

// Red, the slave, on the first day with no pieces, while Green, the master,
// plays its first turn: the master's texts come in as from the link.
class SurrenderAtTheFirstTurn : public ::testing::Test {
protected:
    SurrenderAtTheFirstTurn()
    {
        gbytGameType = GameType::Network;
        w.start();
        gbolIsMaster = false;
        gbytMyPlayerNumber = Own::Red;
        gbytWhosTurn = Own::Green;
        gintDayNumber = 1;
        glngGameId = 0;
        gbolIsFirstTurn = true;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolBuyArmed = false;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
        gstrPlayer1Name = "Anna";
        gstrPlayer2Name = "Bob";
        gstrSetupName = "Bob";
        // Every box of the game's message window is shown; the player
        // answers the first turn's box only while it is still up.
        boxes.whileShown = [this](const std::string&) {
            captions.push_back(gstrMessageCaption);
            const QPointer<QWidget> box = QApplication::activeModalWidget();
            if (captions.back() == "  NO MORE WAR!") {
                prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
                prompts.expectModal("frmVictoryScreen", [](QDialog&) { return 0; });
                prompts.expectModal("frmScores", [](QDialog&) { return 0; });
                prompts.expectModal("frmReport", [](QDialog&) { return 0; });
                return;
            }
            if (atTheFirstTurnsBox)
                atTheFirstTurnsBox();
            if (box && box->isVisible())
                prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
        };
    }
    ~SurrenderAtTheFirstTurn() override
    {
        // The message window is the map window's: it goes with it.
        unloadMessageWindow();
        gbytGameType = GameType::OnePlayer;
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytWhosTurn = 1;
        gbolIsFirstTurn = gbolIsRemoteAction = false;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
        glngGameId = 0;
    }

    long shown(const std::string& form) const
    {
        return std::count_if(prompts.asked().begin(), prompts.asked().end(),
                             [&form](const ScriptedPrompts::Asked& a) { return a.title == form; });
    }

    World w = twoCapitalsWorld();
    SentMessages sent;
    FrmMap window;
    ScriptedPrompts prompts;
    RealBoxes boxes{prompts, {"frmMessage"}};
    // The captions of the message window's boxes, as each was shown.
    std::vector<std::string> captions;
    std::function<void()> atTheFirstTurnsBox;
};

TEST_F(SurrenderAtTheFirstTurn, TheMastersNoticeIsTakenInsideTheBoxAndNothingOfTheTurnFollows)
{
    const NewLogLines logged;
    bool endedInsideTheBox = false;
    atTheFirstTurnsBox = [&] {
        receiveMessageP("48");
        endedInsideTheBox = gbolEndGameDone;
    };

    receiveMessageP("22");
    runEventsUntil([] { return gbolEndGameDone; });

    ASSERT_TRUE(gbolEndGameDone) << "the surrender was taken";
    EXPECT_EQ(captions, (std::vector<std::string>{" End First Turn", "  NO MORE WAR!"}));
    EXPECT_TRUE(endedInsideTheBox) << "the war ended while the first turn's box waited";
    EXPECT_EQ(boxes.closedByTheGame, std::multiset<std::string>{"frmMessage"}) << "closed unanswered";
    EXPECT_TRUE(gbolIsFirstTurn) << "the first turn did not go on after the war";
    EXPECT_FALSE(window.cmdBuy->isEnabled()) << "Buy stays off after the war";
    EXPECT_EQ(infoBarText, "The war is over!");
    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), kAnswer), 1);
    EXPECT_EQ(shown("frmVictoryScreen"), 1);
    EXPECT_FALSE(piece(glngGreenCapital).Alv);
    EXPECT_TRUE(piece(glngRedCapital).Alv);
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

// The slave gives up while the master plays, and the master ends its turn
// before the notice reaches it: its end of turn comes with the slave's
// notice out.
TEST_F(SurrenderAtTheFirstTurn, WithTheSlavesNoticeOutTheFirstTurnDoesNotBegin)
{
    const NewLogLines logged;
    prompts.expectMessage("SURRENDER", Mb::Yes);
    window.mnuSurrender->trigger();
    ASSERT_TRUE(gbolSurrenderNoticeSent);

    receiveMessageP("22");
    const bool firstTurnBegun = !gbolIsFirstTurn;
    prompts.expectModal("frmVictoryScreen", [](QDialog&) { return 0; });
    prompts.expectModal("frmReport", [](QDialog&) { return 0; });
    receiveMessageP("49");
    runEventsUntil([] { return gbolEndGameDone; });

    ASSERT_TRUE(gbolEndGameDone) << "the answer ended the war";
    EXPECT_EQ(captions, std::vector<std::string>{}) << "no box of the first turn";
    EXPECT_FALSE(firstTurnBegun);
    EXPECT_FALSE(window.cmdBuy->isEnabled());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(shown("frmVictoryScreen"), 1) << "the war ended once";
    EXPECT_TRUE(gbolLocalSideLost);
    EXPECT_TRUE(piece(glngGreenCapital).Alv);
    EXPECT_FALSE(piece(glngRedCapital).Alv);
    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), "48;6~9;"), 1);
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

} // namespace
