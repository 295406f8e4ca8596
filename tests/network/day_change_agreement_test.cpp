// The end of a turn on two machines over the fake link: the side that ends
// it heals its units and burns its aircraft's fuel, and the other machine
// takes those records before its own day change. After Red's end both
// machines begin the new day with the same records, Red's moved Fighter
// and healed Heavy Tank at full speed and a day older; after Green's the
// slave's turn starts from Green's records as the master holds them. The
// master's save of that world reads back as the world the slave holds.

#include "same_records.h"
#include "turn_link.h"

#include "model/rules.h"
#include "network/messages.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_globals.h"
#include "support/scripted_prompts.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A unit as the day change must leave it on both machines.
struct Expected {
    int32_t index = 0;
    int16_t speed = 0;
    int16_t strength = 0;
    int16_t age = 0;
};

void expectDayChanged(const std::vector<PieceInfo>& pieces, const Expected& e, const char* machine)
{
    const PieceInfo& p = pieces.at(static_cast<size_t>(e.index));
    EXPECT_EQ(p.Spd, e.speed) << machine << ": the speed of piece " << e.index;
    EXPECT_EQ(p.Str, e.strength) << machine << ": the strength of piece " << e.index;
    EXPECT_EQ(p.Age, e.age) << machine << ": the age of piece " << e.index;
}

using DayChangeAgreement = TurnLinkTest;

TEST_F(DayChangeAgreement, BothMachinesHoldTheSameWorldAfterEitherSideEndsItsTurn)
{
    const struct {
        const char* what;
        uint8_t ender;
    } rows[] = {
        {"Red ends its turn on the slave: the day changes on both machines", Own::Red},
        {"Green ends its turn on the master: Red's turn begins on the slave", Own::Green},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each side has a Fighter that flew a square away from its cities and
        // a damaged Heavy Tank resting in its capital.
        World w = twoCapitalsWorld();
        for (const int32_t capital : {glngGreenCapital, glngRedCapital}) {
            piece(piece(capital).Loc).OcT = OcT::City;
            piece(piece(capital).Loc).OcI = capital;
        }
        const int32_t redFighter = w.unit(Typ::Fighter, Own::Red, 20, 20);
        const int32_t redTank = w.unit(Typ::HeavyTank, Own::Red, 25, 25);
        const int32_t greenFighter = w.unit(Typ::Fighter, Own::Green, 8, 8);
        const int32_t greenTank = w.unit(Typ::HeavyTank, Own::Green, 3, 3);
        for (const int32_t fighter : {redFighter, greenFighter}) {
            PieceInfo& f = piece(fighter);
            f.Spd = static_cast<int16_t>(GetMaxSpeedF(fighter) - 1);
            f.Fue = static_cast<int16_t>(GetMaxFuelF(fighter) - 1);
            f.Age = 1;
        }
        for (const int32_t tank : {redTank, greenTank}) {
            piece(tank).Spd = GetMaxSpeedF(tank);
            piece(tank).Str = static_cast<int16_t>(GetMaxStrengthF(tank) - 3);
            piece(tank).Age = 4;
        }
        gstrCityNames = {"", "Alpha", "Bravo"};
        gbytGameType = GameType::Network;
        w.start();
        gintDayNumber = 2;
        gbytWhosTurn = r.ender;
        glngGameId = 0;
        gbolIsAutoSaveOn = true;
        gintTurnWalkPass = 1;
        glngTurnWalkIndex = glngTotNumOfPieces;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolBuyArmed = false;
        gbolIsFirstTurn = gbolGameOver = false;
        std::optional<std::string> autosaved;
        setAutosaveAction([&autosaved] { autosaved = encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames); });

        // The machine whose side ends the turn runs in the globals, the
        // other behind the link.
        const bool redEnds = r.ender == Own::Red;
        Machine other;
        other.master = redEnds;
        other.playerNumber = redEnds ? Own::Green : Own::Red;
        gbolIsMaster = !redEnds;
        gbytMyPlayerNumber = r.ender;
        {
            TurnLink link(std::move(other));
            ScriptedPrompts noBoxes;
            const NewLogLines logged;

            EndTurnP();

            // The units of the side that ended the turn: healed, the
            // movement left burnt, and after a day change their full speed
            // and a day more.
            const int16_t fighterSpeed = static_cast<int16_t>(GetMaxSpeedF(redFighter) - (redEnds ? 0 : 1));
            const auto healedTank = static_cast<int16_t>(GetMaxStrengthF(redTank) - 2);
            const std::vector<Expected> expected =
                redEnds ? std::vector<Expected>{{redFighter, fighterSpeed, piece(redFighter).Str, 2},
                                                {redTank, GetMaxSpeedF(redTank), healedTank, 5},
                                                {greenFighter, GetMaxSpeedF(greenFighter), piece(greenFighter).Str, 2}}
                        : std::vector<Expected>{{greenTank, GetMaxSpeedF(greenTank), healedTank, 4},
                                                {greenFighter, fighterSpeed, piece(greenFighter).Str, 1}};
            for (const Expected& e : expected) {
                expectDayChanged(Gpiece, e, "this machine");
                expectDayChanged(link.other().pieces, e, "the other machine");
            }
            EXPECT_EQ(link.globals.day, redEnds ? 3 : 2);
            EXPECT_EQ(gintDayNumber, redEnds ? 3 : 2);
            expectSameRecords(link.other());

            // The master's save, taken at the start of Green's turn or now:
            // a resume sends each piece as the file holds it, and the file
            // holds what the slave holds.
            if (redEnds)
                link.swapMachines();
            ASSERT_TRUE(gbolIsMaster);
            if (!redEnds)
                autosaved = encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames);
            ASSERT_TRUE(autosaved.has_value()) << "the master saved at the start of Green's turn";
            const SavedGame resumed = decodeSavedGame(*autosaved);
            const Machine& slave = link.other();
            ASSERT_FALSE(slave.master);
            for (int32_t k = squareCount() + 1; k <= glngTotNumOfPieces; ++k) {
                const PieceInfo& saved = resumed.world.pieces.at(static_cast<size_t>(k));
                const PieceInfo& held = slave.pieces.at(static_cast<size_t>(k));
                EXPECT_EQ(pieceRecordMessage(k, saved), pieceRecordMessage(k, held)) << "piece " << k;
                EXPECT_EQ(std::tuple(saved.Mis, saved.PatStr), std::tuple(held.Mis, held.PatStr)) << "piece " << k;
            }
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
    }
}

} // namespace
