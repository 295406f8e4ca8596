// A surrender notice that reaches this side while its own unit is on the
// move waits for the move to end: the unit arrives whole on both machines,
// then the game ends once. A notice held while the move itself ended the
// game is only answered; with no action under way it is taken at once.
// This side's own surrender, chosen during its move, goes when the move has
// ended; two surrenders that cross end the war once, the same on both
// machines. A surrender that comes while the turn waits for the player at
// one of its questions is taken there, inside the box, which closes
// unanswered: nothing of the turn runs afterwards.

#include "two_machines.h"

#include "../turns/end_of_turn_fixture.h"

#include "same_records.h"
#include "two_ends.h"

#include "combat/bombing_state.h"
#include "combat/unload_unit.h"
#include "display/frm_load_units.h"
#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "network/incoming.h"
#include "network/messages.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "support/real_boxes.h"
#include "turns/end_game.h"
#include "turns/frm_build.h"
#include "turns/human_turn.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/surrender.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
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

// Green's turn on the master, Anna against Bob, no action under way and the
// war not over.
void startGreensTurnAsTheMaster()
{
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbytWhosTurn = Own::Green;
    gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolIsOrderInProgress = false;
    gbolEndGameDone = gbolGameOver = false;
    gstrPlayer2Name = "Bob";
    gstrSetupName = "Anna";
}

// Green, the master, sends a Lite Tank three squares east in its turn, late
// in the walk, so it arrives with a move left and the walk stops at it.
class SurrenderDuringOwnMove : public EndOfTurnTest {
protected:
    SurrenderDuringOwnMove() : w(twoCapitalsWorld())
    {
        tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
        gbytGameType = GameType::Network;
        w.start();
        startGreensTurnAsTheMaster();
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
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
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
        runEventsUntil([&texts] { return std::count(texts.begin(), texts.end(), kAnswer) > 0; });
    }

    // The tank arrives with a move left, and the walk stops at it: its
    // record as the arrival left it travels with its next action. Its square
    // is the same on both.
    void expectSameRecordsButTheArrivedTank(Machine there) const
    {
        PieceInfo& arrived = there.pieces.at(static_cast<size_t>(tank));
        EXPECT_EQ(arrived.Loc, last) << "the other machine saw the whole move";
        arrived = piece(tank);
        expectSameRecords(there);
    }

    int victoryScreens() const { return prompts.timesAsked("frmVictoryScreen"); }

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

// This side's player gives up as its tank sets off. Given up in the middle
// of the move, the defeat would show the tank short of its square and the
// rest of the move would reach a winner whose war had ended.
class OwnSurrenderDuringOwnMove : public SurrenderDuringOwnMove, public testing::WithParamInterface<uint8_t> {};

TEST_P(OwnSurrenderDuringOwnMove, TheMoveEndsWholeBeforeTheDefeatAndNothingFollowsTheNotice)
{
    const bool network = GetParam() == GameType::Network;
    gbytGameType = GetParam();
    const NewLogLines logged;
    TwoEnds link(slave());
    FrmMap window;
    EndsShown shown;
    bool chosenDuringTheMove = false;
    int32_t tankSquareAtTheDefeat = 0;
    shown.atEnd = [&](const std::string& end) {
        if (end == "master lost")
            tankSquareAtTheDefeat = piece(tank).Loc;
    };
    // A one-player game sends no step: the player gives up at the move's
    // first pause instead.
    auto giveUp = [&] {
        link.soon([&] {
            chosenDuringTheMove = gbolIsTurnWalkBusy;
            window.mnuSurrender->trigger();
        });
    };
    bool armed = false;
    if (network)
        link.onMastersText = [&](const std::string& text) {
            if (text.starts_with("21") && !std::exchange(armed, true))
                giveUp();
        };
    else
        giveUp();

    HumanTurnP();
    runEventsUntil([&] { return gbolEndGameDone && (!network || link.bothEnded()); });

    ASSERT_TRUE(chosenDuringTheMove);
    EXPECT_EQ(tankSquareAtTheDefeat, last) << "the surrender waited for the end of the move";
    EXPECT_FALSE(piece(glngGreenCapital).Alv);
    EXPECT_TRUE(window.isEnabled());
    if (network) {
        EXPECT_EQ(shown.ends, (std::vector<std::string>{"slave won", "slave in the hall of fame", "master lost"}));
        const std::pair<bool, std::string> mastersNotice{true, "48;6~9;"};
        const auto notice = std::find(link.sent.begin(), link.sent.end(), mastersNotice);
        ASSERT_NE(notice, link.sent.end());
        // The fallen capital's own record and count go with the end.
        const std::string capital = zeroPadded(glngGreenCapital, 5);
        const auto ofTheMove = [&capital](const std::pair<bool, std::string>& text) {
            const std::string& t = text.second;
            return text.first && !t.starts_with("55") && !t.starts_with("34" + capital) &&
                   !t.starts_with("27" + capital);
        };
        EXPECT_TRUE(std::none_of(notice + 1, link.sent.end(), ofTheMove)) << "nothing of the move follows the notice";
        expectSameRecordsButTheArrivedTank(link.slave());
    } else {
        EXPECT_EQ(shown.ends, std::vector<std::string>{"master lost"});
    }
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SurrenderDuringOwnMove, OwnSurrenderDuringOwnMove,
                         testing::Values(GameType::Network, GameType::OnePlayer),
                         [](const testing::TestParamInfo<uint8_t>& type) {
                             return type.param == GameType::Network ? "Network" : "OnePlayer";
                         });

// The slave gives up as this side's tank sets off, and this side's player
// gives up a step later: the slave's notice, held for the move, came first
// and stands; this side's own is then not sent.
TEST_F(SurrenderDuringOwnMove, ASurrenderHeldForTheMoveGoesBeforeThisSidesOwn)
{
    const NewLogLines logged;
    TwoEnds link(slave());
    FrmMap window;
    EndsShown shown;
    int steps = 0;
    bool chosenDuringTheMove = false;
    link.onMastersText = [&](const std::string& text) {
        if (!text.starts_with("21"))
            return;
        if (++steps == 1)
            link.soon([&] { link.slaveGivesUp(); });
        if (steps == 2)
            link.soon([&] {
                chosenDuringTheMove = gbolIsTurnWalkBusy;
                window.mnuSurrender->trigger();
            });
    };

    HumanTurnP();
    ASSERT_GE(steps, 2) << "the tank made two steps";
    runEventsUntil([&] { return link.bothEnded(); });

    ASSERT_TRUE(chosenDuringTheMove);
    EXPECT_EQ(shown.ends, (std::vector<std::string>{"slave lost", "master won", "master in the hall of fame"}));
    EXPECT_FALSE(piece(glngRedCapital).Alv);
    EXPECT_TRUE(piece(glngGreenCapital).Alv);
    EXPECT_EQ(piece(tank).Loc, last);
    expectSameRecordsButTheArrivedTank(link.slave());
    EXPECT_EQ(std::count(link.sent.begin(), link.sent.end(), std::pair<bool, std::string>{true, "48;6~9;"}), 0)
        << "this side's own notice is not sent after the war";
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

// Both sides give up with neither notice yet arrived: each machine finds
// the other's notice with its own still out. The master's surrender stands
// on both, whichever notice lands first.
class CrossingSurrenders : public SurrenderDuringOwnMove, public testing::WithParamInterface<bool> {};

TEST_P(CrossingSurrenders, EndTheWarOnceTheSameOnBothMachines)
{
    const NewLogLines logged;
    TwoEnds link(slave());
    FrmMap window;
    EndsShown shown;
    link.held = true;
    window.mnuSurrender->trigger();
    link.slaveGivesUp();
    link.release(GetParam());
    runEventsUntil([&] { return link.bothEnded(); });

    EXPECT_EQ(shown.ends, (std::vector<std::string>{"slave won", "slave in the hall of fame", "master lost"}));
    EXPECT_FALSE(piece(glngGreenCapital).Alv);
    EXPECT_TRUE(piece(glngRedCapital).Alv);
    expectSameRecords(link.slave());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SurrenderDuringOwnMove, CrossingSurrenders, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& first) {
                             return first.param ? "TheMastersNoticeLandsFirst" : "TheSlavesNoticeLandsFirst";
                         });

// Green, the master, at its turn: an Engineer on Clear land, a Transport in
// its capital beside an Infantry, and no register row opened yet.
class SurrenderWhileTheTurnWaits : public EndOfTurnTest {
protected:
    SurrenderWhileTheTurnWaits() : w(twoCapitalsWorld())
    {
        engineer = w.unit(Typ::Engineer, Own::Green, 10, 10);
        transport = w.unit(Typ::Transport, Own::Green, 3, 3);
        infantry = w.unit(Typ::Infantry, Own::Green, 3, 3);
        gbytGameType = GameType::Network;
        w.start();
        startGreensTurnAsTheMaster();
        gbolBuyArmed = gbolIsBombingRun = gbolIsBombingHit = false;
        glngGameId = 0;
    }
    ~SurrenderWhileTheTurnWaits() override
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsRemoteAction = false;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = false;
        glngGameId = 0;
    }

    World w;
    int32_t engineer = 0;
    int32_t transport = 0;
    int32_t infantry = 0;
};

// Buy pressed while the turn waited, then the other side gives up; or Buy
// pressed again after the war (the end-turn prompt's "Buy Units" lights the
// button again): a click on this side's own capital buys nothing and tells
// the other machine nothing.
TEST_F(SurrenderWhileTheTurnWaits, APurchaseAfterTheWarBuysNothingAndSendsNothing)
{
    const NewLogLines logged;
    IndexAnsweringPeer peer;
    glngPlayer1BankAccount = 5000;
    selectBuyType(Typ::Infantry);
    gbytBuyCategory = Cat::Land;
    gbolBuyArmed = true;
    prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
    prompts.expectModal("frmVictoryScreen", [](QDialog&) { return 0; });
    prompts.expectModal("frmScores", [](QDialog&) { return 0; });
    prompts.expectModal("frmReport", [](QDialog&) { return 0; });
    receiveMessageP("48");
    ASSERT_TRUE(gbolEndGameDone) << "the surrender was taken";
    const size_t sentByTheWarsEnd = peer.texts.size();
    const int32_t pieces = glngTotNumOfPieces;
    const int16_t infantryBought = gintMyUnitStats[Typ::Infantry].Purchased;

    for (const char* armed : {"before the war's end", "after it"}) {
        SCOPED_TRACE(armed);
        gbolBuyArmed = true;
        ImagePieceMouseDownP(GetICIF(glngGreenCapital), 1, 0, 0, 0);
        EXPECT_FALSE(gbolBuyArmed);
    }

    EXPECT_EQ(glngTotNumOfPieces, pieces) << "nothing bought";
    EXPECT_EQ(glngPlayer1BankAccount, 5000);
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Purchased, infantryBought);
    EXPECT_EQ(std::vector<std::string>(peer.texts.begin() + static_cast<std::ptrdiff_t>(sentByTheWarsEnd),
                                       peer.texts.end()),
              std::vector<std::string>{})
        << "nothing sent after the war";
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

// A wait of the turn, the order key that opens it, and the player's answer
// that would carry the turn on. The turn's own questions are shown as the
// game shows them, each a box running its own loop. The load screen is a box
// of the load order, whose work a notice waits for as for any order's: it is
// answered unshown, with the notice come in before the answer.
struct TurnWait {
    const char* name;
    uint8_t key;
    const char* form;
    bool onTheTransport;
    void (*answer)(QDialog&);
    bool aQuestionOfTheTurn;
};

void PrintTo(const TurnWait& wait, std::ostream* out) { *out << wait.name; }

class EachWait : public SurrenderWhileTheTurnWaits, public testing::WithParamInterface<TurnWait> {};

TEST_P(EachWait, TheWarEndsInsideTheBoxAndItsAnswerSendsNothing)
{
    const TurnWait& wait = GetParam();
    const NewLogLines logged;
    SentMessages sent;
    gCPI = wait.onTheTransport ? transport : engineer;
    std::set<std::string> shown{"frmMessage"};
    if (wait.aQuestionOfTheTurn)
        shown.insert(wait.form);
    RealBoxes boxes(prompts, shown);
    size_t sentBeforeTheNotice = 0;
    bool endedWhileTheBoxWaited = false;
    // The other side gives up while the player thinks.
    const auto giveUp = [&] {
        sentBeforeTheNotice = sent.texts.size();
        receiveMessageP("48");
        endedWhileTheBoxWaited = gbolEndGameDone;
    };
    boxes.whileShown = [&](const std::string& box) {
        if (box == "frmMessage") {
            EXPECT_EQ(gstrMessageCaption, "  NO MORE WAR!");
            prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
            prompts.expectModal("frmVictoryScreen", [](QDialog&) { return 0; });
            prompts.expectModal("frmScores", [](QDialog&) { return 0; });
            prompts.expectModal("frmReport", [](QDialog&) { return 0; });
            return;
        }
        const QPointer<QWidget> question = QApplication::activeModalWidget();
        giveUp();
        // Only a box still up takes the player's answer.
        if (question && question->isVisible())
            prompts.expectModal(wait.form, [&wait](QDialog& d) {
                wait.answer(d);
                return d.result();
            });
    };
    if (!wait.aQuestionOfTheTurn)
        prompts.expectModal(wait.form, [&](QDialog& d) {
            giveUp();
            wait.answer(d);
            return d.result();
        });

    GlobalMenusP(wait.key, 0);
    runEventsUntil([] { return gbolEndGameDone; });

    ASSERT_TRUE(gbolEndGameDone) << "the surrender was taken";
    EXPECT_TRUE(endedWhileTheBoxWaited) << "the war ended while the " << wait.name << " waited";
    EXPECT_EQ(boxes.closedByTheGame,
              wait.aQuestionOfTheTurn ? std::multiset<std::string>{wait.form} : std::multiset<std::string>{})
        << "the war's end closed the question, unanswered";
    // Past the notice only the war's end speaks: its answer, then the fallen
    // capital's record and count.
    const std::string capital = zeroPadded(glngRedCapital, 5);
    std::vector<std::string> afterTheNotice;
    for (size_t i = sentBeforeTheNotice; i < sent.texts.size(); ++i) {
        const std::string& t = sent.texts[i];
        if (!t.starts_with("55") && !t.starts_with("34" + capital) && !t.starts_with("27" + capital))
            afterTheNotice.push_back(t.substr(0, 2));
    }
    EXPECT_EQ(afterTheNotice, std::vector<std::string>{"49"}) << "nothing of the answer after the notice";
    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), kAnswer), 1);
    EXPECT_EQ(gbytWhosTurn, Own::Green) << "the turn stays";
    EXPECT_EQ(infoBarText, "The war is over!") << "nothing of the turn after the war";
    EXPECT_EQ(glngGameId, 0) << "no register row opened";
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    SurrenderWhileTheTurnWaits, EachWait,
    testing::Values(TurnWait{"end-turn prompt", 69, "frmEndTurn", false,
                             [](QDialog& d) { d.findChild<QPushButton*>("cmdEndTurn")->click(); }, true},
                    TurnWait{"build dialog", 66, "frmBuild", false,
                             [](QDialog& d) { static_cast<FrmBuild&>(d).cmdBuild->click(); }, true},
                    TurnWait{"load screen", 76, "frmLoadUnits", true,
                             [](QDialog& d) {
                                 auto& f = static_cast<FrmLoadUnits&>(d);
                                 f.lstCityUnits->setCurrentRow(0);
                                 f.cmdCityUnits->click();
                                 f.cmdContinueLoading->click();
                             },
                             false}),
    [](const testing::TestParamInfo<TurnWait>& wait) {
        // "end-turn prompt" is named EndTurnPrompt.
        std::string name;
        bool wordStarts = true;
        for (const char* c = wait.param.name; *c; ++c) {
            const bool letter = std::isalpha(static_cast<unsigned char>(*c)) != 0;
            if (letter)
                name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStarts = !letter;
        }
        return name;
    });

} // namespace
