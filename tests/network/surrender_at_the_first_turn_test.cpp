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
#include "support/information_window.h"
#include "support/real_boxes.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/surrender.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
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
            if (box)
                shown.push_back(wordsOf(*box));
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
                prompts.expectModal("frmMessage", [this](QDialog& form) { return answerABox(form); });
        };
    }
    ~SurrenderAtTheFirstTurn() override { backToAOnePlayerGame(); }

    World w = twoCapitalsWorld();
    SentMessages sent;
    FrmMap window;
    ScriptedPrompts prompts;
    RealBoxes boxes{prompts, {"frmMessage"}};
    // The captions of the message window's boxes, as each was shown.
    std::vector<std::string> captions;
    // What the player saw of each box: its title and its words.
    std::vector<WindowWords> shown;
    std::function<void()> atTheFirstTurnsBox;
    // The player's answer to each box but the notice; one that presses
    // nothing leaves the box to be closed as its close button would.
    std::function<int(QDialog&)> answerABox = [](QDialog&) { return 0; };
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
    EXPECT_EQ(prompts.timesAsked("frmVictoryScreen"), 1);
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
    EXPECT_EQ(prompts.timesAsked("frmVictoryScreen"), 1) << "the war ended once";
    EXPECT_TRUE(gbolLocalSideLost);
    EXPECT_TRUE(piece(glngGreenCapital).Alv);
    EXPECT_FALSE(piece(glngRedCapital).Alv);
    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), "48;6~9;"), 1);
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

// However the player sent the first turn's box away, each box after it shows
// its own message: the activation hint, Help > About, and the other side's
// surrender notice, whose answer goes out once the notice is answered.
class EveryBoxAfterTheFirstTurns : public SurrenderAtTheFirstTurn, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(EveryBoxAfterTheFirstTurns, ShowsItsOwnMessage)
{
    const NewLogLines logged;
    const Dismissal how = GetParam();
    answerABox = [how](QDialog& box) {
        dismissInformationWindow(box, how);
        return 0;
    };
    receiveMessageP("22");
    runEventsUntil([] { return !gbolIsTurnWalkBusy; });
    ASSERT_FALSE(gbolIsFirstTurn) << "the first turn went on after its box";

    window.mnuActivate->trigger();

    window.mnuAbout->trigger();
    QDialog* about = shownInformationWindow();
    ASSERT_NE(about, nullptr) << "Help > About shows its window";
    shown.push_back(wordsOf(*about));
    const WindowWords aboutsOwn = wordsOfTheMessage();
    dismissInformationWindow(*about, how);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownInformationWindow(), nullptr) << "About went with " << nameOf(how);

    size_t answersWhileTheNoticeWaited = 0;
    boxes.answerWhen = [&](const std::string&) {
        answersWhileTheNoticeWaited = std::count(sent.texts.begin(), sent.texts.end(), kAnswer);
        return true;
    };
    receiveMessageP("48");
    runEventsUntil([] { return gbolEndGameDone; });

    ASSERT_TRUE(gbolEndGameDone) << "the surrender was taken";
    const std::vector<WindowWords> expected = {
        {" End First Turn", "Its your first turn and you have no pieces. You can buy a piece now or save your money. "
                            "When your done choose [End-Turn] from the [Orders] menu. "},
        {"  ACTIVATE A UNIT", "To activate or wake up a unit hold down\r\nthe shift key and right click on the unit."},
        aboutsOwn,
        {"  NO MORE WAR!", "Congratulations Anna has surrendered \r\nunconditionally!  You have proved to be the"
                           "\r\nbetter General and have become a national hero!"},
    };
    EXPECT_EQ(shown, expected) << "the first turn's box went with " << nameOf(how);
    EXPECT_EQ(aboutsOwn.title, "About Torvane");
    EXPECT_EQ(answersWhileTheNoticeWaited, 0u) << "the answer went out before the notice was answered";
    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), kAnswer), 1);
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(HoweverDismissed, EveryBoxAfterTheFirstTurns,
                         ::testing::Values(Dismissal::EscapeKey, Dismissal::Done, Dismissal::OkButton),
                         [](const auto& info) {
                             switch (info.param) {
                             case Dismissal::EscapeKey: return "EscapeKey";
                             case Dismissal::Done: return "Done";
                             default: return "OkButton";
                             }
                         });

} // namespace
