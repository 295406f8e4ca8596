// The other machine acts only for itself and only in its turn: each of
// these hostile messages, all well formed, is refused, logged, and changes
// nothing on this side.

#include "two_machines.h"

#include "network/messages.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"

#include <gtest/gtest.h>

namespace {

std::string at(int32_t index) { return zeroPadded(index, 5); }

TEST(HostileActions, ThisSidesOwnPiecesAndTurnAreNotTheSendersToUse)
{
    World w = twoCapitalsWorld();
    // This machine is the slave (Red); Green, the master, sends.
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Red, 20, 20);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Red, 21, 21);
    const int32_t engineer = w.unit(Typ::Engineer, Own::Red, 22, 22);
    const int32_t missile = w.unit(Typ::TacticalMissile, Own::Red, 23, 23);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 29, 20);
    const int32_t mine = w.unit(Typ::Mine, Own::Green, 29, 21);
    const int32_t greenTank = w.unit(Typ::HeavyTank, Own::Green, 20, 21);
    const int32_t farTank = w.unit(Typ::HeavyTank, Own::Green, 5, 5);
    gbytGameType = GameType::Network;
    w.start();
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = Own::Green;
    gbolEndGameDone = false;
    const std::string redCapital = at(glngRedCapital);
    const struct {
        const char* what;
        std::string text;
    } rows[] = {
        {"43 removes this side's tank", "43" + at(greenTank) + at(tank) + at(tank)},
        {"36 removes this side's fighter", "36" + at(fighter) + at(fighter)},
        {"29 turns this side's Engineer into an Air Base", "29" + at(engineer) + "24AirBase"},
        {"50 kills this side's capital", "50" + redCapital},
        {"24 orders this side's tank to sentry", "24" + at(tank) + "83"},
        {"24 orders a city to sentry", "24" + at(glngGreenCapital) + "83"},
        {"28 wakes this side's tank", "28" + at(tank)},
        {"28 wakes a city", "28" + redCapital},
        {"23 with this side's tank attacking its own fighter", "23" + at(tank) + at(fighter) + "05" + "06" + "0" + "1"},
        {"23 from fifteen squares away", "23" + at(farTank) + at(tank) + "05" + "06" + "0" + "1"},
        {"38 fires this side's missile at Green's capital", "38" + at(missile) + at(glngGreenCapital)},
        {"42 fires this side's missile at Green's tank", "42" + at(missile) + at(greenTank)},
        {"41 blows this side's ship up on a mine", "41" + at(ship) + at(mine)},
        {"21 moves this side's tank", "21" + at(tank) + zeroPadded(piece(tank).Loc + 1, 5)},
        {"30 loads this side's ship", "30" + at(ship) + "A"},
        {"49 without this side's surrender", "49"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<PieceInfo> before = Gpiece;
        const NewLogLines logged;
        ScriptedPrompts noWindow;
        DataInP(r.text);
        EXPECT_EQ(Gpiece, before);
        EXPECT_EQ(logged().size(), 1u);
    }

    // Out of turn, even a move of the sender's own tank is refused.
    gbytWhosTurn = Own::Red;
    for (const std::string& text : {"21" + at(greenTank) + zeroPadded(piece(greenTank).Loc + 1, 5),
                                    "28" + at(greenTank), "50" + at(greenTank)}) {
        SCOPED_TRACE(text);
        const std::vector<PieceInfo> before = Gpiece;
        const NewLogLines logged;
        ScriptedPrompts noWindow;
        DataInP(text);
        EXPECT_EQ(Gpiece, before);
        EXPECT_EQ(logged().size(), 1u);
    }
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbytGameType = GameType::OnePlayer;
}

TEST(HostileActions, ASurrenderBeforeTheGameHasStartedOpensNoWindow)
{
    twoCapitalsWorld();
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytWhosTurn = Own::Green;
    gbolEndGameDone = false;
    const std::vector<PieceInfo> before = Gpiece;
    const NewLogLines logged;
    ScriptedPrompts noWindow;
    DataInP("48");
    EXPECT_EQ(Gpiece, before);
    EXPECT_EQ(logged().size(), 1u);
    gbolIsMaster = true;
    gbytGameType = GameType::OnePlayer;
}

} // namespace
