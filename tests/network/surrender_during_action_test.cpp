// A surrender notice that reaches this side while its own unit is on the
// move waits for the move to end: the unit arrives whole on both machines,
// then the game ends once. A notice held while the move itself ended the
// game is only answered; with no action under way it is taken at once.

#include "two_machines.h"

#include "../turns/end_of_turn_fixture.h"

#include "combat/unload_unit.h"
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "network/incoming.h"
#include "setup/setup_outputs.h"
#include "turns/end_game.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kAnswer = "49;6~9;";

// The other machine gives up as the first step of this side's unit reaches
// it: the notice comes in while the move pauses in its next step.
void surrenderDuringTheNextStep(const std::string& sent, bool& armed)
{
    if (armed || !sent.starts_with("21"))
        return;
    armed = true;
    QTimer::singleShot(0, [] { receiveMessageP("48"); });
}

// The other machine over the link. Its own end, after the answer, is the
// two-process game's to play: here both ends would share one process's
// end-of-game state, so from the answer on texts are only kept.
class SurrenderingPeer final : public Link {
public:
    using Link::Link;
    void send(const std::string& text) override
    {
        surrenderDuringTheNextStep(text, noticeArmed);
        answered = answered || text == kAnswer;
        if (answered)
            texts.push_back(text);
        else
            Link::send(text);
    }
    bool noticeArmed = false;
    bool answered = false;
};

// Green, the master, sends a Lite Tank three squares east in its turn, late
// in the walk, so it arrives with a move left and the walk stops at it.
class SurrenderDuringOwnMove : public EndOfTurnTest {
protected:
    SurrenderDuringOwnMove() : w(twoCapitalsWorld())
    {
        tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
        gbytGameType = GameType::Network;
        w.start();
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytWhosTurn = Own::Green;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolIsOrderInProgress = false;
        gbolEndGameDone = gbolGameOver = false;
        gstrPlayer2Name = "Bob";
        gstrSetupName = "Anna";
        PieceInfo& t = piece(tank);
        t.Spd = 4;
        t.Ord = Ord::Destination;
        t.Mis = Mis::None;
        t.Des = last;
        gintTurnWalkPass = 1;
        glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
    }
    ~SurrenderDuringOwnMove() override
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsRemoteAction = false;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = false;
    }

    static Machine slave()
    {
        Machine m;
        m.master = false;
        m.playerNumber = 2;
        return m;
    }

    void expectTheEndsWindows()
    {
        prompts.expectModal("frmVictoryScreen", [](QDialog&) { return 0; });
        prompts.expectModal("frmScores", [](QDialog&) { return 0; });
        prompts.expectModal("frmReport", [](QDialog&) { return 0; });
    }

    // The held notice is looked at again on a timer, with no further event
    // from the other machine: events run here until the answer has gone.
    static void runEventsUntilAnswered(const std::vector<std::string>& texts)
    {
        QElapsedTimer clock;
        clock.start();
        while (std::count(texts.begin(), texts.end(), kAnswer) == 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    int victoryScreens() const
    {
        return static_cast<int>(std::count_if(prompts.asked().begin(), prompts.asked().end(),
                                              [](const auto& a) { return a.title == "frmVictoryScreen"; }));
    }

    World w;
    int32_t tank = 0;
    const int32_t last = w.square(6, 9);
};

TEST_F(SurrenderDuringOwnMove, TheMoveEndsWholeOnBothMachinesThenTheGameEnds)
{
    const NewLogLines logged;
    SurrenderingPeer peer(slave());
    int32_t tankSquareAtTheNotice = 0;
    prompts.expectModal("frmMessage", [&](QDialog&) {
        EXPECT_EQ(gstrMessageCaption, "  NO MORE WAR!");
        tankSquareAtTheNotice = piece(tank).Loc;
        return 0;
    });
    expectTheEndsWindows();

    HumanTurnP();
    ASSERT_TRUE(peer.noticeArmed) << "the tank made its first step";
    runEventsUntilAnswered(peer.texts);

    EXPECT_EQ(tankSquareAtTheNotice, last) << "the notice waited for the end of the move";
    const PieceInfo& t = piece(tank);
    EXPECT_EQ(t.Loc, last);
    EXPECT_EQ(t.Spd, 1);
    EXPECT_EQ(piece(last).OcI, tank);
    for (const int32_t passed : {w.square(6, 6), w.square(6, 7), w.square(6, 8)})
        EXPECT_EQ(piece(passed).OcT, OcT::Empty) << "square " << passed;
    const SpriteImage& image = spriteImage(GetICIF(tank));
    EXPECT_EQ(image.left, (9 - 1) * gbytTileSize);
    EXPECT_EQ(image.top, (6 - 1) * gbytTileSize);
    const Machine& there = peer.other();
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(tank)).Loc, last) << "the other machine saw the whole move";
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(last)).OcI, tank);

    EXPECT_EQ(std::count(peer.texts.begin(), peer.texts.end(), kAnswer), 1);
    EXPECT_FALSE(piece(glngRedCapital).Alv);
    EXPECT_TRUE(gbolEndGameDone);
    EXPECT_EQ(victoryScreens(), 1);
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

TEST_F(SurrenderDuringOwnMove, ANoticeHeldWhileTheMoveEndedTheGameIsOnlyAnswered)
{
    const NewLogLines logged;
    SentMessages sent;
    bool armed = false;
    int steps = 0;
    sent.onSend = [&] {
        // Red's capital falls to this side's own blow a step after the
        // notice came in.
        if (sent.texts.back().starts_with("21") && ++steps == 2)
            QTimer::singleShot(0, [this] { UnloadUnitP(glngRedCapital, tank, glngRedCapital, 0); });
        surrenderDuringTheNextStep(sent.texts.back(), armed);
    };
    expectTheEndsWindows();

    HumanTurnP();
    ASSERT_GE(steps, 2) << "the capital fell during the move";
    runEventsUntilAnswered(sent.texts);

    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), kAnswer), 1) << "the notice is not lost";
    EXPECT_EQ(victoryScreens(), 1);
    EXPECT_TRUE(piece(glngGreenCapital).Alv) << "nothing is given up after the war";
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

// The player looks at the tank the walk stopped at: no action is under way,
// and the notice is taken as it comes, as in the other side's turn.
TEST_F(SurrenderDuringOwnMove, WithNoActionUnderWayTheNoticeIsTakenAtOnce)
{
    piece(tank).Ord = Ord::None;
    HumanTurnP();
    ASSERT_EQ(gCPI, tank);
    SentMessages sent;
    prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
    expectTheEndsWindows();

    receiveMessageP("48");

    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), kAnswer), 1);
    EXPECT_FALSE(piece(glngRedCapital).Alv);
    EXPECT_TRUE(gbolEndGameDone);
}

} // namespace
