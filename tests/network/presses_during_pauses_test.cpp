// The game pauses in the middle of its own work on this side's turn, and
// events run meanwhile: the low-fuel warning's flash as the walk presents a
// Fighter, a destination's line and a patrol's closing leg on the map, the
// wait for the other machine's word on a new mine's index. A key or click
// the player makes then, typed or pressed on the window's own controls, is
// held off as during a walk: the paused code finds its unit as it left it,
// a pick completes once, and both machines end with the same records. A
// press once the pause is over acts as ever.

#include "same_records.h"
#include "turn_link.h"

#include "../turns/turn_driver_fixture.h"

#include "combat/mines.h"
#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "model/geometry.h"
#include "turns/aircraft_fuel.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kEndUnitKey = 78;

// Where the side's pieces stand: Green's as given, near its capital at
// (3, 3); Red's mirrored about the map's middle, near its capital at (25, 25).
struct Side {
    uint8_t own;
    int16_t row(int16_t r) const { return own == Own::Green ? r : static_cast<int16_t>(28 - r); }
    int16_t column(int16_t c) const { return own == Own::Green ? c : static_cast<int16_t>(28 - c); }
};

// The player's presses, as the window system hands them to the main
// window's controls.
void typeKey(FrmMap& map, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&map, &press);
}

void pressButton(QWidget* on, QPointF at, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, on->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, on->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &release);
}

// A press on the map picture, in the middle of the square's tile.
void pressMap(FrmMap& map, int32_t square, Qt::MouseButton button = Qt::LeftButton)
{
    const RowCol at = rowColOfSquare(square);
    const double tile = gbytTileSize;
    pressButton(map.picScrollMap, QPointF((at.col - 0.5) * tile, (at.row - 0.5) * tile), button);
}

// A left press on the radar, in the middle of the square's dot.
void pressRadar(FrmMap& map, int32_t square)
{
    const RowCol at = rowColOfSquare(square);
    const double dot = gbytRadarScale;
    pressButton(map.picViewer, QPointF((at.col - 0.5) * dot, (at.row - 0.5) * dot), Qt::LeftButton);
}

// Presses the player makes while the game is still busy with the one before:
// they arrive as soon as that one lets events run.
void duringTheNextPause(std::function<void()> presses) { QTimer::singleShot(0, std::move(presses)); }

struct Stage {
    World& w;
    FrmMap& map;
    ScriptedPrompts& prompts;
    Side side;
    // The unit current before the subject, the subject and a unit after it.
    int32_t before = 0;
    int32_t unit = 0;
    int32_t after = 0;
    // Whether the presses came while the subject's low-fuel warning flashed.
    bool duringFlash = false;
    int32_t at(int16_t row, int16_t column) const { return w.square(side.row(row), side.column(column)); }
    void noteIfFlashing() { duringFlash = gCPI == unit && gbolLowFuelWarned; }
};

struct Case {
    const char* what;
    uint8_t type;
    int16_t row, column;
    // The subject current (true), or the unit before it, whose N lets the
    // walk present the subject.
    bool subjectCurrent;
    std::function<void(Stage&)> act;
    std::function<void(Stage&)> check;
    // A patrol's points stay on its own machine.
    bool recordsAlike = true;
};

// A Fighter two squares from its capital with three squares of fuel: the
// walk warns of its fuel as it presents it.
constexpr int16_t kFighterRow = 3;
constexpr int16_t kFighterColumn = 5;

void expectPresentedAndWarned(Stage& s)
{
    EXPECT_EQ(gCPI, s.unit) << "presented";
    EXPECT_EQ(piece(s.unit).Loc, s.at(kFighterRow, kFighterColumn));
    EXPECT_EQ(piece(s.unit).Spd, 6);
    EXPECT_EQ(piece(s.unit).Ord, Ord::None);
    EXPECT_EQ(piece(s.unit).Mis, Mis::None);
    EXPECT_NE(infoBarText.find("LOW FUEL!!  Turn back now or risk losing the plane."), std::string::npos);
}

// The Lite Tank at (8, 8) went two squares, to where the first click said,
// and waits with its last move.
void expectWalkedToTheFirstClick(Stage& s)
{
    EXPECT_EQ(piece(s.unit).Loc, s.at(8, 10));
    EXPECT_EQ(piece(s.unit).Des, s.at(8, 10));
    EXPECT_EQ(piece(s.unit).Spd, 1);
    EXPECT_EQ(gCPI, s.unit);
}

const Case kCases[] = {
    {"control: no press during the low-fuel flash; the warning leaves the Fighter without orders, and D and a "
     "click after it send it on",
     Typ::Fighter, kFighterRow, kFighterColumn, false,
     [](Stage& s) {
         GlobalMenusP(kEndUnitKey, 0);
         expectPresentedAndWarned(s);
         typeKey(s.map, Qt::Key_D);
         pressMap(s.map, s.at(kFighterRow, kFighterColumn + 2));
     },
     [](Stage& s) { EXPECT_EQ(piece(s.unit).Loc, s.at(kFighterRow, kFighterColumn + 2)); }},
    {"D and a click on a square the Fighter can reach, during the low-fuel flash", Typ::Fighter, kFighterRow,
     kFighterColumn, false,
     [](Stage& s) {
         duringTheNextPause([&s] {
             s.noteIfFlashing();
             typeKey(s.map, Qt::Key_D);
             pressMap(s.map, s.at(kFighterRow, kFighterColumn + 2));
         });
         GlobalMenusP(kEndUnitKey, 0);
     },
     [](Stage& s) {
         EXPECT_TRUE(s.duringFlash);
         expectPresentedAndWarned(s);
         EXPECT_FALSE(gbolIsDestinationPick);
     }},
    {"D and a click on a square past its fuel, during the low-fuel flash; the same after it crashes the Fighter",
     Typ::Fighter, kFighterRow, kFighterColumn, false,
     [](Stage& s) {
         duringTheNextPause([&s] {
             s.noteIfFlashing();
             typeKey(s.map, Qt::Key_D);
             pressMap(s.map, s.at(kFighterRow, kFighterColumn + 10));
         });
         GlobalMenusP(kEndUnitKey, 0);
         EXPECT_TRUE(s.duringFlash);
         expectPresentedAndWarned(s);
         typeKey(s.map, Qt::Key_D);
         pressMap(s.map, s.at(kFighterRow, kFighterColumn + 10));
     },
     [](Stage& s) {
         const PieceInfo& p = piece(s.unit);
         EXPECT_FALSE(p.Alv) << "its tank ran dry";
         EXPECT_EQ(p.Ord, 0);
         EXPECT_EQ(p.Mis, 0);
     }},
    {"a second click on the radar while the destination's line, clicked on the map, is shown", Typ::LiteTank, 8, 8,
     true,
     [](Stage& s) {
         typeKey(s.map, Qt::Key_D);
         duringTheNextPause([&s] { pressRadar(s.map, s.at(10, 8)); });
         pressMap(s.map, s.at(8, 10));
     },
     expectWalkedToTheFirstClick},
    {"a second click on the map while the destination's line, clicked on the radar, is shown", Typ::LiteTank, 8, 8,
     true,
     [](Stage& s) {
         typeKey(s.map, Qt::Key_D);
         duringTheNextPause([&s] { pressMap(s.map, s.at(10, 8)); });
         pressRadar(s.map, s.at(8, 10));
     },
     expectWalkedToTheFirstClick},
    {"a second right click on the map while the patrol closes", Typ::LiteTank, 8, 8, true,
     [](Stage& s) {
         typeKey(s.map, Qt::Key_P);
         glngClickedSquare = s.at(8, 10);
         ImagePieceMouseDownP(0, 1, 0, 0, 0);
         glngClickedSquare = s.at(10, 10);
         ImagePieceMouseDownP(0, 1, 0, 0, 0);
         duringTheNextPause([&s] { pressMap(s.map, s.at(10, 12), Qt::RightButton); });
         glngClickedSquare = s.at(10, 8);
         ImagePieceMouseDownP(0, 2, 0, 0, 0);
     },
     [](Stage& s) {
         // After the point the patrol heads for, its points.
         EXPECT_EQ(piece(s.unit).PatStr.substr(1),
                   zeroPadded(s.at(8, 10), 5) + zeroPadded(s.at(10, 10), 5) + zeroPadded(s.at(8, 8), 5))
             << "closed once, where the Lite Tank stood";
         EXPECT_FALSE(gbolIsDestinationPick);
     },
     false},
};

using PressesDuringPauses = TurnLinkTest;

TEST_F(PressesDuringPauses, AreHeldOffAndBothMachinesEndAlike)
{
    for (const Case& c : kCases) {
        for (const uint8_t own : {Own::Green, Own::Red}) {
            SCOPED_TRACE(std::string(c.what) + (own == Own::Green ? ", Green's unit" : ", Red's unit"));
            const Side side{own};
            resetTurnState();
            World w = twoCapitalsWorld();
            const int32_t before = w.unit(Typ::Infantry, own, side.row(12), side.column(12));
            const int32_t unit = w.unit(c.type, own, side.row(c.row), side.column(c.column));
            const int32_t after = w.unit(Typ::Infantry, own, side.row(14), side.column(14));
            gbytGameType = GameType::Network;
            w.start();
            for (const int32_t i : {before, unit, after})
                piece(i).Spd = 2;
            piece(unit).Spd = c.type == Typ::Fighter ? 6 : 3;
            piece(unit).Fue = 3;
            glngPlayer1BankAccount = glngPlayer2BankAccount = 1000;
            gintDayNumber = 2;
            gbolIsMaster = own == Own::Green;
            gbytMyPlayerNumber = own;
            gbytWhosTurn = own;
            gbolLowFuelWarned = false;
            gbytRadarScale = 4;
            glngTurnWalkIndex = gCPI = c.subjectCurrent ? unit : before;
            FrmMap map;
            Machine other;
            other.master = !gbolIsMaster;
            other.playerNumber = own == Own::Green ? Own::Red : Own::Green;
            TurnLink link(std::move(other));
            ScriptedPrompts prompts;
            const NewLogLines logged;
            Stage s{w, map, prompts, side, before, unit, after};

            c.act(s);

            c.check(s);
            if (c.recordsAlike) {
                // A unit's path is its own machine's reckoning, never sent.
                Machine there = link.other();
                for (size_t i = 0; i < Gpiece.size() && i < there.pieces.size(); ++i)
                    there.pieces[i].PathStr = Gpiece[i].PathStr;
                expectSameRecords(there);
            }
            EXPECT_TRUE(prompts.allAnswered());
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
    }
}

// The other machine answers the index of a new piece a moment later, as over
// a real connection: the click that lays a mine waits for it with events
// running.
class SlowIndexAnswers : public SentMessages {
public:
    void send(const std::string& text) override
    {
        SentMessages::send(text);
        if (text.starts_with("44"))
            QTimer::singleShot(0, [] { DataInP("453"); });
    }
};

TEST_F(PressesDuringPauses, ASecondClickWhileAMinesIndexIsAskedLaysNothing)
{
    resetTurnState();
    World w(30, 30);
    w.land(1, 1, 30, 15);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 3);
    const int32_t cruiser = w.unit(Typ::Cruiser, Own::Green, 10, 20);
    gbytGameType = GameType::Network;
    w.start();
    piece(cruiser).Spd = 4;
    glngPlayer1BankAccount = 1000;
    gbytWhosTurn = 1;
    gbolIsLayingMine = false;
    glngTurnWalkIndex = gCPI = cruiser;
    SlowIndexAnswers peer;
    ScriptedPrompts prompts;
    const NewLogLines logged;
    const int32_t first = w.square(11, 21);
    const int32_t second = w.square(9, 21);

    GlobalMenusP(77, 0); // M
    duringTheNextPause([second] {
        glngClickedSquare = second;
        ImagePieceMouseDownP(0, 1, 0, 0, 0);
    });
    glngClickedSquare = first;
    ImagePieceMouseDownP(0, 1, 0, 0, 0);

    const int32_t mine = piece(first).OcI;
    ASSERT_TRUE(mine > cruiser && mine <= glngTotNumOfPieces);
    EXPECT_EQ(piece(mine).Typ, Typ::Mine);
    EXPECT_EQ(piece(mine).Loc, first);
    EXPECT_EQ(piece(second).OcI, NoOccupant);
    EXPECT_EQ(glngPlayer1BankAccount, 750);
    EXPECT_EQ(piece(cruiser).Spd, 2);
    const std::vector<std::string> codes = peer.codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "44"), 1) << "one index asked";
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

} // namespace
