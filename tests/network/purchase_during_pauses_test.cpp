// A purchase in a network game waits for the other machine's word on its
// new unit's index, and events run meanwhile. Whatever the player does with
// the buy panel then, the unit bought is the one chosen when the city was
// clicked, at that one's price, and both machines hold the same record. A
// class picture or the Buy button pressed during the wait is held off, as a
// key or a click on the map is, and makes no sound.

#include "same_records.h"
#include "two_machines.h"

#include "display/frm_map.h"
#include "model/buying.h"
#include "platform/pause.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"
#include "support/world.h"
#include "turns/map_click.h"
#include "turns/turn_state.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The other machine answers the index query a moment later, as over a real
// connection.
class SlowIndexLink final : public Link {
public:
    using Link::Link;
    void send(const std::string& text) override
    {
        if (text.starts_with("44")) {
            ++queries;
            QTimer::singleShot(0, [this, text] { Link::send(text); });
            return;
        }
        Link::send(text);
    }
    int queries = 0;
};

// The player's left click on a class picture: 1 Land, 2 Air, 3 Sea.
void clickClassPicture(FrmMap& map, int16_t index) { map.imgBuy_MouseDown(index, 1, 0, 0, 0); }

struct Row {
    const char* what;
    // What happens while the purchase waits; none for the control.
    std::function<void(FrmMap&)> duringTheWait;
    // The selection the panel shows once the purchase is over: a press held
    // off changed nothing.
    uint8_t selectedAfter;
};

const Row kRows[] = {
    {"control: no press during the wait", nullptr, Typ::Infantry},
    {"the Sea class picture clicked during the wait", [](FrmMap& map) { clickClassPicture(map, 3); }, Typ::Infantry},
    // The purchase disarms Buy as it ends, so Buy armed during the wait is
    // disarmed all the same. What the hold-off keeps from the player is the
    // arming's sound: heard, it tells that the next click on a city buys,
    // and that click would step the current unit towards the city instead.
    {"the Buy button pressed during the wait", [](FrmMap& map) { map.cmdBuy->click(); }, Typ::Infantry},
    {"the selection changed during the wait by no press of the panel",
     [](FrmMap&) {
         gbytBuyCategory = Cat::Sea;
         gbytBuyStrength = 3;
         selectBuyType(Typ::Submarine);
     },
     Typ::Submarine},
};

class PurchaseDuringPauses : public ::testing::Test {
protected:
    ~PurchaseDuringPauses() override
    {
        gbytGameType = GameType::OnePlayer;
        gbolBuyArmed = false;
        gbytBuyLandType = Typ::Infantry;
        gbytBuySeaType = Typ::Destroyer;
        selectBuyType(Typ::Infantry);
        gbytBuyCategory = Cat::Land;
    }
};

TEST_F(PurchaseDuringPauses, TheUnitChosenAtTheClickIsBoughtAtItsPriceOnBothMachines)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        World w = twoCapitalsWorld();
        gbytGameType = GameType::Network;
        w.start();
        const int32_t capital = glngGreenCapital;
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytWhosTurn = Own::Green;
        gbolIsTurnWalkBusy = gbolBuyArmed = false;
        glngPlayer1BankAccount = glngPlayer2BankAccount = 5000;
        gintMyUnitStats = {};
        gintOpponentUnitStats = {};
        // The Land picture's click steps on to Infantry; the Sea one's, to a Submarine.
        gbytBuyLandType = Typ::HeavyTank;
        gbytBuySeaType = Typ::Destroyer;
        FrmMap map;
        map.cmdBuy->setEnabled(true);
        clickClassPicture(map, 1);
        ASSERT_EQ(gbytBuyType, Typ::Infantry);
        Machine slave;
        slave.master = false;
        slave.playerNumber = 2;
        SlowIndexLink link(std::move(slave));
        ScriptedPrompts prompts;
        SoundsAsked sounds;
        const NewLogLines logged;
        const int32_t pieces = glngTotNumOfPieces;
        bool duringTheWait = false;
        std::vector<int16_t> soundsOfThePress;

        map.cmdBuy->click();
        ASSERT_TRUE(gbolBuyArmed);
        if (row.duringTheWait)
            QTimer::singleShot(0, [&] {
                duringTheWait = pauseDepth() > 0 && glngTotNumOfPieces == pieces;
                const auto before = static_cast<std::ptrdiff_t>(sounds.numbers.size());
                row.duringTheWait(map);
                soundsOfThePress.assign(sounds.numbers.begin() + before, sounds.numbers.end());
            });
        ImagePieceMouseDownP(GetICIF(capital), 1, 0, 0, 0);

        EXPECT_TRUE(duringTheWait || !row.duringTheWait) << "the press came while the index was asked";
        EXPECT_EQ(soundsOfThePress, std::vector<int16_t>{}) << "a press held off is not heard";
        EXPECT_EQ(link.queries, 1);
        ASSERT_EQ(glngTotNumOfPieces, pieces + 1) << "one unit bought";
        const PieceInfo& unit = piece(glngTotNumOfPieces);
        EXPECT_EQ(unit.Typ, Typ::Infantry);
        EXPECT_EQ(unit.Cat, Cat::Land);
        EXPECT_EQ(unit.Str, 2);
        EXPECT_EQ(unit.Loc, piece(capital).Loc);
        EXPECT_EQ(glngPlayer1BankAccount, 5000 - 450) << "the Infantry's price paid";
        EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Purchased, 1);
        EXPECT_FALSE(gbolBuyArmed);
        EXPECT_EQ(gbytBuyType, row.selectedAfter);
        EXPECT_EQ(map.cmdBuy->text().toStdString(), buyCaption(Typ::Infantry));
        EXPECT_EQ(link.other().player1Account, 5000 - 450);
        EXPECT_EQ(link.other().opponentStats[Typ::Infantry].Purchased, 1);
        expectSameRecords(link.other());
        EXPECT_TRUE(prompts.allAnswered());
        EXPECT_EQ(logged(), std::vector<std::string>{});
    }
}

} // namespace
