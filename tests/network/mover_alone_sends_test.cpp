// A machine sends records only while its side is to move. The machine that
// is not to move replays the mover's actions and sends nothing of its own
// back; and the mover sends nothing more once its turn has passed, even when
// the turn was ended in the middle of one of its actions. A record out of
// turn would come in the middle of the other side's turn, which refuses and
// logs it. Whichever side moves, both worlds end alike and neither error log
// grows.

#include "two_machines.h"

#include "../turns/end_of_turn_fixture.h"

#include "same_records.h"

#include "model/geometry.h"
#include "setup/hit_numbers.h"
#include "turns/engineer_build.h"
#include "turns/frm_end_turn.h"
#include "turns/map_click.h"
#include "turns/frm_build.h"
#include "turns/turn_state.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The texts of a fake link by the machine that sent them: the mover's own
// go out first; what the other machine sends while it takes one of them in
// comes one step deeper, and what the mover answers to that one deeper again.
// The mover's end of turn and whatever it sends after it are only kept: the
// other side's turn is not played here.
class SendersNoted final : public Link {
public:
    using Link::Link;
    void send(const std::string& text) override
    {
        const bool mover = depth_ % 2 == 0;
        (mover ? fromMover : fromOther).push_back(text);
        turnPassed_ = turnPassed_ || (mover && text.starts_with("22"));
        if (turnPassed_)
            return;
        ++depth_;
        Link::send(text);
        --depth_;
    }
    std::vector<std::string> fromMover;
    std::vector<std::string> fromOther;

private:
    int depth_ = 0;
    bool turnPassed_ = false;
};

class MoverAloneSends : public EndOfTurnTest {
protected:
    ~MoverAloneSends() override { backToOnePlayer(); }

    static void backToOnePlayer()
    {
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytGameType = GameType::OnePlayer;
    }

    // Play begins on the mover's machine, in its side's turn; the other
    // machine is the other side's.
    static Machine startOn(World& w, uint8_t mover)
    {
        gbytGameType = GameType::Network;
        w.start();
        gbytWhosTurn = mover;
        Machine other;
        other.master = mover != Own::Green;
        other.playerNumber = mover == Own::Green ? Own::Red : Own::Green;
        gbolIsMaster = mover == Own::Green;
        gbytMyPlayerNumber = mover;
        // The walk starts afresh, whatever an earlier test left of it.
        gintTurnWalkPass = 0;
        glngTurnWalkIndex = firstUnitIndex() - 1;
        return other;
    }

    // The Engineer builds what the build screen's option stands for.
    void build(int32_t engineer, int option)
    {
        gCPI = engineer;
        prompts.expectModal("frmBuild", [option](QDialog& d) {
            auto& f = static_cast<FrmBuild&>(d);
            f.optBuild[static_cast<size_t>(option)]->click();
            f.cmdBuild->click();
            return d.result();
        });
        BuildStuffP();
    }
};

TEST_F(MoverAloneSends, TheOtherMachineAnswersAnEngineersWorkWithNothing)
{
    const struct {
        const char* what;
        uint8_t mover;
        int option;
    } rows[] = {
        {"Green's Engineer digs its square to Water", Own::Green, 5},
        {"Red's Engineer digs its square to Water", Own::Red, 5},
        {"Green's Engineer builds an Air Base", Own::Green, 1},
        {"Red's Engineer builds an Air Base", Own::Red, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        World w = twoCapitalsWorld();
        const int32_t engineer = w.unit(Typ::Engineer, r.mover, 10, 10);
        piece(engineer).Spd = 1;
        // A unit still to move holds the mover's walk once the Engineer is done.
        piece(w.unit(Typ::Infantry, r.mover, 20, 20)).Spd = 1;
        const NewLogLines logged;
        {
            SendersNoted link(startOn(w, r.mover));
            build(engineer, r.option);
            ASSERT_FALSE(link.fromMover.empty());
            EXPECT_EQ(link.fromMover.front().substr(0, 2), "29") << "the build goes first";
            EXPECT_EQ(link.fromOther, std::vector<std::string>{}) << "sent in the mover's turn";
            expectSameRecords(link.other());
        }
        EXPECT_EQ(logged(), std::vector<std::string>{});
        backToOnePlayer();
    }
}

// A unit that dies in its own attack re-enters the walk, and with nothing
// else to move the end-turn prompt opens inside the click that sent it: End
// Turn there passes the turn before the click has ended its unit's move.
TEST_F(MoverAloneSends, NothingFollowsAnEndOfTurnChosenInsideTheClickOfAnAttackerThatDied)
{
    for (const uint8_t side : {Own::Green, Own::Red}) {
        SCOPED_TRACE(side == Own::Green ? "Green's Infantry" : "Red's Infantry");
        const uint8_t enemy = side == Own::Green ? Own::Red : Own::Green;
        World w = twoCapitalsWorld();
        const int32_t city = w.city(enemy, 15, enemy == Own::Red ? 20 : 10);
        const int32_t attacker = w.unit(Typ::Infantry, side, 16, GetColF(city));
        StartingAnyGameGetHitNumbersP();
        gbytGameType = GameType::Network;
        w.start();
        piece(attacker).Str = 1;
        piece(attacker).Spd = 2;
        const NewLogLines logged;
        {
            SendersNoted link(startSidesWalk(side, attacker));
            prompts.expectModal("frmEndTurn", [](QDialog& d) {
                static_cast<FrmEndTurn&>(d).cmdEndTurn->click();
                return d.result();
            });
            // The player clicks the city; the roll misses and its fire kills.
            seedForNextRoll(10, 1);
            glngClickedSquare = piece(city).Loc;
            ImagePieceMouseDownP(0, 1, 0, 0, 0);

            ASSERT_FALSE(piece(attacker).Alv);
            ASSERT_NE(gbytWhosTurn, side) << "End Turn was chosen";
            const auto& sent = link.fromMover;
            const auto endOfTurn =
                std::find_if(sent.begin(), sent.end(), [](const std::string& t) { return t.starts_with("22"); });
            ASSERT_NE(endOfTurn, sent.end());
            EXPECT_EQ(std::vector<std::string>(endOfTurn + 1, sent.end()), std::vector<std::string>{})
                << "sent after the end of turn";
        }
        EXPECT_EQ(logged(), std::vector<std::string>{});
        backToOnePlayer();
        gbytWhosTurn = Own::Green;
    }
}

} // namespace
