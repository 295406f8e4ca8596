// A surrender ends the turn: chosen during the walk's move, it waits for the
// move's end, and the walk then stops without its end-turn question; chosen
// during the computer's step, it waits for the computer's turn to end, so
// nothing of that turn runs after the war's end. While the notice waits for
// the other machine's answer, no end of turn is sent. With nothing under
// way, a surrender is taken at once.

#include "two_ends.h"

#include "ai/computer_turn.h"
#include "display/frm_map.h"
#include "platform/pause.h"
#include "setup/setup_outputs.h"
#include "support/world.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint8_t kEndUnitKey = 78;

// Answers every box Yes and every window at once, and keeps the names of the
// windows shown, with the machine that showed them.
class Shown final : public Prompts {
public:
    Shown() { setPrompts(this); }
    ~Shown() override { setPrompts(nullptr); }
    int messageBox(const std::string&, int, const std::string&) override { return Mb::Yes; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog& form) override
    {
        forms.push_back((gbolIsMaster ? "master " : "slave ") + form.objectName().toStdString());
        if (form.objectName() == "frmVictoryScreen" && atEnd)
            atEnd();
        return 0;
    }
    long count(const std::string& name) const
    {
        return std::count_if(forms.begin(), forms.end(), [&](const std::string& f) { return f.ends_with(name); });
    }
    std::vector<std::string> forms;
    std::function<void()> atEnd;
};

// Green's Infantry current at (6, 3), its Lite Tank at (6, 6) sent nine
// squares east with four moves: the walk moves it once the Infantry ends
// its move, and then has nobody left to present.
struct Walk {
    World w = twoCapitalsWorld();
    int32_t before = w.unit(Typ::Infantry, Own::Green, 6, 3);
    int32_t tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    int32_t spy = w.unit(Typ::Spy, Own::Red, 20, 10);

    explicit Walk(uint8_t gameType)
    {
        gbytGameType = gameType;
        w.start();
        piece(before).Spd = 2;
        PieceInfo& t = piece(tank);
        t.Spd = 4;
        t.Ord = Ord::Destination;
        t.Mis = Mis::None;
        t.Des = w.square(6, 15);
        piece(spy).Spd = 0;
        gintDayNumber = 2;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
        gstrPlayer2Name = "Bob";
        gstrSetupName = "Anna";
    }
};

// Runs chosen from the event loop in the first of the game's pauses in which
// when holds.
void inThePauseWhen(std::function<bool()> when, std::function<void()> chosen)
{
    QTimer::singleShot(0, [when = std::move(when), chosen = std::move(chosen)]() mutable {
        if (pauseDepth() > 0 && when())
            chosen();
        else
            inThePauseWhen(std::move(when), std::move(chosen));
    });
}

class SurrenderEndsTheTurn : public ::testing::Test {
protected:
    ~SurrenderEndsTheTurn() override
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsMaster = true;
        gbolAllPiecesVisible = false;
        gbytWhosTurn = 1;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
    }
};

TEST_F(SurrenderEndsTheTurn, DuringTheWalksMoveTheWalkStopsWithoutItsQuestion)
{
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "network, the master" : "one player");
        Walk s(network ? GameType::Network : GameType::OnePlayer);
        TwoEnds link(startSidesWalk(Own::Green, s.before));
        FrmMap window;
        Shown shown;
        const NewLogLines logged;
        const int32_t start = piece(s.tank).Loc;
        bool chosenInTheMove = false;
        inThePauseWhen([&] { return piece(s.tank).Loc != start; },
                       [&] {
                           chosenInTheMove = true;
                           window.mnuSurrender->trigger();
                       });
        int32_t tankAtTheEnd = 0;
        shown.atEnd = [&] {
            if (!tankAtTheEnd)
                tankAtTheEnd = piece(s.tank).Loc;
        };

        GlobalMenusP(kEndUnitKey, 0);
        runEventsUntil([&] { return network ? link.bothEnded() : gbolEndGameDone; });

        ASSERT_TRUE(chosenInTheMove);
        EXPECT_TRUE(gbolEndGameDone);
        EXPECT_EQ(tankAtTheEnd, s.w.square(6, 10)) << "the move ended whole before the war did";
        EXPECT_EQ(shown.count("frmEndTurn"), 0) << "no question of the turn after the surrender";
        EXPECT_EQ(shown.count("frmVictoryScreen"), network ? 2 : 1) << "the war ended once on each machine";
        EXPECT_FALSE(piece(glngGreenCapital).Alv);
        EXPECT_EQ(logged(), std::vector<std::string>{});
    }
}

TEST_F(SurrenderEndsTheTurn, DuringTheComputersStepTheComputersTurnEndsFirst)
{
    Walk s(GameType::OnePlayer);
    FrmMap window;
    Shown shown;
    const NewLogLines logged;
    PieceInfo& spy = piece(s.spy);
    spy.Spd = 4;
    spy.Ord = Ord::Destination;
    spy.Mis = Mis::None;
    spy.Des = s.w.square(20, 13);
    const int32_t start = spy.Loc;
    // In a world shown whole the computer's steps pause for the player to
    // follow them.
    gbolAllPiecesVisible = true;
    gbytWhosTurn = 2;
    bool chosenInTheStep = false;
    inThePauseWhen([&] { return piece(s.spy).Loc != start; },
                   [&] {
                       chosenInTheStep = true;
                       window.mnuSurrender->trigger();
                   });
    // Where the Spy stood, and its moves, when the war ended.
    std::vector<std::pair<int32_t, int16_t>> spyAtTheEnd;
    shown.atEnd = [&] { spyAtTheEnd.emplace_back(piece(s.spy).Loc, piece(s.spy).Spd); };

    AiComputerTurnP();
    runEventsUntil([] { return gbolEndGameDone; });

    ASSERT_TRUE(chosenInTheStep);
    EXPECT_TRUE(gbolEndGameDone);
    const std::vector<std::pair<int32_t, int16_t>> walkedAndPaid{{s.w.square(20, 13), 1}};
    EXPECT_EQ(spyAtTheEnd, walkedAndPaid) << "the computer's turn ended before the war did";
    EXPECT_EQ(std::make_pair(piece(s.spy).Loc, piece(s.spy).Spd), walkedAndPaid.front())
        << "and nothing of it ran after";
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

TEST_F(SurrenderEndsTheTurn, WhileTheNoticeWaitsForItsAnswerEndTurnSendsNothing)
{
    Walk s(GameType::Network);
    TwoEnds link(startSidesWalk(Own::Green, s.before));
    FrmMap window;
    Shown shown;
    link.held = true;

    window.mnuSurrender->trigger();
    ASSERT_TRUE(gbolSurrenderNoticeSent);
    const size_t sentBefore = link.sent.size();
    EndTurnP();
    const std::vector<std::pair<bool, std::string>> afterTheNotice(link.sent.begin() + static_cast<long>(sentBefore),
                                                                   link.sent.end());
    link.release(true);
    runEventsUntil([&] { return link.bothEnded(); });

    EXPECT_EQ(afterTheNotice, (std::vector<std::pair<bool, std::string>>{})) << "no turn ends with the notice out";
    EXPECT_EQ(gbytWhosTurn, Own::Green);
    EXPECT_TRUE(link.bothEnded());
    EXPECT_EQ(shown.count("frmVictoryScreen"), 2);
}

// The control: with nothing under way the war ends before any further
// event runs.
TEST_F(SurrenderEndsTheTurn, WithNothingUnderWayTheWarEndsAtOnce)
{
    Walk s(GameType::OnePlayer);
    gbytWhosTurn = 1;
    gCPI = s.before;
    FrmMap window;
    Shown shown;

    window.mnuSurrender->trigger();

    EXPECT_TRUE(gbolEndGameDone);
    EXPECT_FALSE(piece(glngGreenCapital).Alv);
    EXPECT_EQ(shown.count("frmVictoryScreen"), 1);
}

} // namespace
