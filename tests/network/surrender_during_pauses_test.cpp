// A surrender that comes while an action of this side's player is paused in
// the middle (a destination's line, a patrol's closing, the low-fuel
// warning's flash, a new mine's or a new unit's index asked of the other
// machine) waits for the action's end, as one during the walk's own move
// does: this side's own Surrender and the other side's notice alike. The war
// ends once the action has ended, the same on both machines, and nothing of
// the action reaches the other machine after the notice or its answer.

#include "same_records.h"
#include "two_ends.h"

#include "combat/mines.h"
#include "display/frm_map.h"
#include "model/buying.h"
#include "platform/pause.h"
#include "support/world.h"
#include "turns/aircraft_fuel.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_state.h"

#include <QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kDestinationKey = 68;
constexpr uint8_t kEndUnitKey = 78;
constexpr uint8_t kLayMinesKey = 77;
constexpr uint8_t kPatrolKey = 80;

// Land to column 15, sea beyond; Green's capital at (3, 3), Red's at (25, 3).
World landAndSea()
{
    World w(30, 30);
    w.land(1, 1, 30, 15);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 3);
    return w;
}

void click(int32_t square, int16_t button = 1)
{
    glngClickedSquare = square;
    ImagePieceMouseDownP(0, button, 0, 0, 0);
}

struct Stage {
    World& w;
    // The unit the action is about, and the one current before it.
    int32_t unit = 0;
    int32_t before = 0;
    // Arms the surrender for the action's next pause.
    std::function<void()> atTheNextPause;
    int32_t at(int16_t row, int16_t column) const { return w.square(row, column); }
};

struct Pause {
    const char* what;
    // Places the action's units, Green's.
    std::function<void(World&, Stage&)> place;
    std::function<void(Stage&)> act;
    // True while the action is in the pause named.
    std::function<bool(const Stage&)> inThePause;
    // True once the action has ended whole.
    std::function<bool(const Stage&)> ended;
    // The unit's moves left stay on its own machine: a Cruiser's spent on a
    // mine travel with no message.
    bool movesLeftStayHere = false;
};

const Pause kPauses[] = {
    {"a destination's line",
     [](World& w, Stage& s) { s.unit = w.unit(Typ::LiteTank, Own::Green, 6, 6); },
     [](Stage& s) {
         GlobalMenusP(kDestinationKey, 0);
         s.atTheNextPause();
         click(s.at(6, 9));
     },
     [](const Stage& s) { return gbolIsDestinationPick && piece(s.unit).Loc == s.at(6, 6); },
     [](const Stage& s) { return piece(s.unit).Loc == s.at(6, 9); }},
    {"a patrol's closing",
     [](World& w, Stage& s) { s.unit = w.unit(Typ::LiteTank, Own::Green, 8, 8); },
     [](Stage& s) {
         GlobalMenusP(kPatrolKey, 0);
         click(s.at(8, 10));
         click(s.at(10, 10));
         s.atTheNextPause();
         click(s.at(10, 8), 2);
     },
     [](const Stage& s) { return gbolIsDestinationPick && piece(s.unit).Loc == s.at(8, 8); },
     [](const Stage& s) { return piece(s.unit).Loc != s.at(8, 8); }},
    {"the low-fuel warning's flash",
     [](World& w, Stage& s) {
         s.before = w.unit(Typ::Infantry, Own::Green, 12, 12);
         // Two squares from its capital with three squares of fuel.
         s.unit = w.unit(Typ::Fighter, Own::Green, 3, 5);
     },
     [](Stage& s) {
         s.atTheNextPause();
         GlobalMenusP(kEndUnitKey, 0);
     },
     [](const Stage& s) { return gCPI == s.unit && gbolLowFuelWarned; },
     [](const Stage& s) { return gCPI == s.unit && piece(s.unit).Ord == Ord::None; }},
    {"a new mine's index asked",
     [](World& w, Stage& s) { s.unit = w.unit(Typ::Cruiser, Own::Green, 10, 20); },
     [](Stage& s) {
         GlobalMenusP(kLayMinesKey, 0);
         s.atTheNextPause();
         click(s.at(11, 21));
     },
     [](const Stage& s) { return piece(s.at(11, 21)).OcI == NoOccupant; },
     [](const Stage& s) { return piece(piece(s.at(11, 21)).OcI).Typ == Typ::Mine; }, true},
    {"a new unit's index asked",
     [](World& w, Stage& s) { s.unit = w.unit(Typ::Infantry, Own::Green, 12, 12); },
     [](Stage& s) {
         selectBuyType(Typ::Infantry);
         gbytBuyCategory = Cat::Land;
         gbolBuyArmed = true;
         s.atTheNextPause();
         ImagePieceMouseDownP(GetICIF(glngGreenCapital), 1, 0, 0, 0);
     },
     [](const Stage& s) { return glngTotNumOfPieces == s.unit; },
     [](const Stage& s) { return glngTotNumOfPieces == s.unit + 1 && piece(s.unit + 1).Typ == Typ::Infantry; }},
};

struct Surrender {
    const char* who;
    bool own;
    // The text after which this machine sends nothing of the action.
    const char* last;
};

const Surrender kSurrenders[] = {
    {"this side's own Surrender", true, "48;6~9;"},
    {"the other side's notice", false, "49;6~9;"},
};

class SurrenderDuringPauses : public ::testing::Test {
protected:
    ~SurrenderDuringPauses() override
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsRemoteAction = gbolBuyArmed = gbolIsLayingMine = gbolIsDestinationPick = false;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
    }
};

TEST_F(SurrenderDuringPauses, WaitsForTheActionsEndAndNothingOfItFollowsTheWarsEnd)
{
    for (const Pause& pause : kPauses) {
        for (const Surrender& surrender : kSurrenders) {
            SCOPED_TRACE(std::string(surrender.who) + " during " + pause.what);
            World w = landAndSea();
            Stage s{w, 0, 0, nullptr};
            pause.place(w, s);
            gbytGameType = GameType::Network;
            w.start();
            piece(s.unit).Spd = 4;
            if (piece(s.unit).Typ == Typ::Fighter) {
                piece(s.unit).Spd = 6;
                piece(s.unit).Fue = 3;
            }
            if (s.before)
                piece(s.before).Spd = 2;
            glngPlayer1BankAccount = glngPlayer2BankAccount = 5000;
            gintDayNumber = 2;
            gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
            gbolIsLayingMine = gbolBuyArmed = gbolLowFuelWarned = false;
            gstrPlayer2Name = "Bob";
            gstrSetupName = "Anna";
            const int32_t current = s.before ? s.before : s.unit;
            TwoEnds link(startSidesWalk(Own::Green, current));
            FrmMap window;
            EndsShown shown;
            const NewLogLines logged;
            bool givenUpInThePause = false;
            s.atTheNextPause = [&] {
                QTimer::singleShot(0, [&] {
                    givenUpInThePause = pauseDepth() > 0 && pause.inThePause(s);
                    if (surrender.own) {
                        window.mnuSurrender->trigger();
                    } else {
                        link.held = true;
                        link.slaveGivesUp();
                        link.release(false);
                    }
                });
            };
            // Each machine shows its end once the action is over: on the
            // other machine, with the whole action in its records.
            std::vector<std::string> endsBeforeTheActionsEnd;
            shown.atEnd = [&](const std::string& end) {
                if (pauseDepth() > 0 || !pause.ended(s))
                    endsBeforeTheActionsEnd.push_back(end);
            };

            pause.act(s);
            runEventsUntil([&] { return link.bothEnded(); });

            ASSERT_TRUE(givenUpInThePause);
            EXPECT_TRUE(link.bothEnded());
            EXPECT_TRUE(pause.ended(s)) << "the action ended whole";
            EXPECT_EQ(endsBeforeTheActionsEnd, std::vector<std::string>{});
            EXPECT_EQ(shown.ends.size(), 3u) << "the war ended once";
            EXPECT_NE(piece(glngGreenCapital).Alv, surrender.own);
            EXPECT_EQ(piece(glngRedCapital).Alv, surrender.own);
            const std::pair<bool, std::string> last{true, surrender.last};
            const auto warsEnd = std::find(link.sent.begin(), link.sent.end(), last);
            ASSERT_NE(warsEnd, link.sent.end());
            // The fallen capital's own record and count go with the end.
            const std::string capital = zeroPadded(surrender.own ? glngGreenCapital : glngRedCapital, 5);
            const auto ofTheAction = [&capital](const std::pair<bool, std::string>& text) {
                const std::string& t = text.second;
                return text.first && !t.starts_with("55") && !t.starts_with("34" + capital) &&
                       !t.starts_with("27" + capital);
            };
            std::vector<std::string> afterTheEnd;
            for (auto text = warsEnd + 1; text != link.sent.end(); ++text)
                if (ofTheAction(*text))
                    afterTheEnd.push_back(text->second);
            EXPECT_EQ(afterTheEnd, std::vector<std::string>{}) << "nothing of the action after " << surrender.last;
            // A unit's path and a patrol's points stay on its own machine.
            Machine there = link.slave();
            for (size_t i = 0; i < Gpiece.size() && i < there.pieces.size(); ++i) {
                there.pieces[i].PathStr = Gpiece[i].PathStr;
                there.pieces[i].PatStr = Gpiece[i].PatStr;
            }
            if (pause.movesLeftStayHere)
                there.pieces.at(static_cast<size_t>(s.unit)).Spd = piece(s.unit).Spd;
            expectSameRecords(there);
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
    }
}

} // namespace
