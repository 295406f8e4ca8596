// The records the other side sends after its end of turn (an earlier build
// sends its healing and fuel records there) are taken only until this side
// acts in its new turn, and only as those steps change a unit of the
// sender's: its fuel, speed, age and strength within its type's limits.
// Before this side acts, a record that moves the sender's unit or hands it
// to this side is refused; a fuel record within the limits is taken, and so
// are a healing record and an aircraft lost for lack of fuel. A unit's age
// may be set a day short of the age this machine held at the end of turn,
// and no shorter however many records follow. Once this side has taken a
// step, a record raising the sender's Infantry's strength and speed past
// its type's is refused as out of turn. Each refusal is one line in the
// error log and changes nothing; the honest end of turn before it leaves
// both machines alike and logs nothing.

#include "same_records.h"
#include "turn_link.h"

#include "model/geometry.h"
#include "model/rules.h"
#include "network/messages.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kRightKey = 39;

using TurnTailRecords = TurnLinkTest;

// One line in the error log: the record refused.
void expectRefusedOnce(const std::vector<std::string>& lines)
{
    ASSERT_EQ(lines.size(), 1u) << "the record was taken without a line in the log";
    EXPECT_NE(lines.front().find("Bad message 34: "), std::string::npos) << lines.front();
}

// The receiver's pieces as they stand behind the link.
const std::vector<PieceInfo>& receiverPieces(TurnLink& link) { return link.other().pieces; }

TEST_F(TurnTailRecords, TakenOnlyAsTheEndOfTurnChangesThemAndOnlyUntilThisSideActs)
{
    const struct {
        const char* what;
        uint8_t sender;
    } rows[] = {
        {"the master takes Red's records", Own::Red},
        {"the slave takes Green's records", Own::Green},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const uint8_t receiver = r.sender == Own::Red ? Own::Green : Own::Red;
        const int16_t senderRow = r.sender == Own::Red ? 20 : 8;
        const int16_t receiverRow = r.sender == Own::Red ? 8 : 20;
        World w = twoCapitalsWorld();
        for (const int32_t capital : {glngGreenCapital, glngRedCapital}) {
            piece(piece(capital).Loc).OcT = OcT::City;
            piece(piece(capital).Loc).OcI = capital;
        }
        const int32_t infantry = w.unit(Typ::Infantry, r.sender, senderRow, 10);
        const int32_t fighter = w.unit(Typ::Fighter, r.sender, senderRow, 15);
        const int32_t lost = w.unit(Typ::Fighter, r.sender, senderRow, 20);
        const int32_t tank = w.unit(Typ::HeavyTank, r.sender, senderRow, 25);
        const int32_t own = w.unit(Typ::Infantry, receiver, receiverRow, 10);
        gstrCityNames = {"", "Alpha", "Bravo"};
        gbytGameType = GameType::Network;
        w.start();
        piece(fighter).Spd = static_cast<int16_t>(GetMaxSpeedF(fighter) - 1);
        piece(fighter).Fue = static_cast<int16_t>(GetMaxFuelF(fighter) - 1);
        piece(fighter).Age = 1;
        piece(lost).Fue = 1;
        piece(infantry).Str = 1;
        piece(tank).Age = 6;
        piece(own).Spd = GetMaxSpeedF(own);
        gintDayNumber = 2;
        gbytWhosTurn = r.sender;
        glngGameId = 0;
        gbolIsAutoSaveOn = false;
        setAutosaveAction([] {});
        gintTurnWalkPass = 1;
        glngTurnWalkIndex = glngTotNumOfPieces;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolBuyArmed = false;
        gbolIsOrderInProgress = gbolIsMapClickBusy = gbolIsFirstTurn = gbolGameOver = false;
        gbolTurnHandedOver = gbolSenderTurnTail = false;

        // The sender's machine runs in the globals, the receiver's behind
        // the link.
        const bool senderIsMaster = r.sender == Own::Green;
        Machine other;
        other.master = !senderIsMaster;
        other.playerNumber = receiver;
        gbolIsMaster = senderIsMaster;
        gbytMyPlayerNumber = r.sender;
        {
            TurnLink link(std::move(other));
            ScriptedPrompts noBoxes;
            const NewLogLines logged;

            // The sender ends its turn as an earlier build does: its 22
            // first. The receiver's turn begins (after a day change on the
            // master) and its walk presents its Infantry.
            gbolTurnHandedOver = true;
            link.send(endTurnMessage());
            ASSERT_EQ(logged(), std::vector<std::string>{});
            ASSERT_EQ(link.other().currentPiece, own);
            const int16_t tankAgeAtEndOfTurn = receiverPieces(link).at(static_cast<size_t>(tank)).Age;

            // Before this side acts: a record moving the sender's Infantry a
            // square, or handing it to this side, is refused.
            const struct {
                const char* what;
                PieceInfo record;
            } hostile[] = {
                {"moved a square", [&] {
                     PieceInfo p = piece(infantry);
                     p.Loc = w.square(senderRow, 11);
                     return p;
                 }()},
                {"handed to this side", [&] {
                     PieceInfo p = piece(infantry);
                     p.Own = receiver;
                     return p;
                 }()},
                {"onto this side's capital", [&] {
                     PieceInfo p = piece(infantry);
                     p.Loc = piece(receiver == Own::Green ? glngGreenCapital : glngRedCapital).Loc;
                     return p;
                 }()},
                {"strength past its type's", [&] {
                     PieceInfo p = piece(infantry);
                     p.Str = 9;
                     return p;
                 }()},
            };
            for (const auto& h : hostile) {
                SCOPED_TRACE(h.what);
                const std::vector<PieceInfo> before = receiverPieces(link);
                const NewLogLines refused;
                link.send(pieceRecordMessage(infantry, h.record));
                EXPECT_TRUE(receiverPieces(link) == before) << "the record changed the receiver's world";
                expectRefusedOnce(refused());
                // Each record meets the world as it was.
                link.other().pieces = before;
            }

            // Its fuel record follows, as its burn leaves the Fighter (with
            // the speed and age of the day before on the master), and is
            // taken with its mission.
            PieceInfo burnt = piece(fighter);
            burnt.Fue = static_cast<int16_t>(burnt.Fue - burnt.Spd);
            {
                const NewLogLines taken;
                link.send(pieceRecordMessage(fighter, burnt));
                link.send(missionMessage(fighter, burnt.Mis));
                EXPECT_EQ(taken(), std::vector<std::string>{});
                const PieceInfo& there = receiverPieces(link).at(static_cast<size_t>(fighter));
                EXPECT_EQ(there.Fue, burnt.Fue);
                EXPECT_EQ(there.Loc, burnt.Loc);
            }
            // Its healing record, the Infantry repaired and its orders
            // cleared, is taken; so is the death of a Fighter whose burn
            // emptied its tank.
            PieceInfo healed = piece(infantry);
            healed.Str = GetMaxStrengthF(infantry);
            healed.Ord = Ord::None;
            healed.Pat = 0;
            healed.Mis = Mis::None;
            PieceInfo crashed = piece(lost);
            const int32_t crashSquare = crashed.Loc;
            crashed.Cat = Cat::Dead;
            crashed.Typ = 0;
            crashed.Loc = crashed.Str = crashed.Spd = crashed.Fue = crashed.Val = crashed.Ord = crashed.Mis = 0;
            crashed.Hnt = crashed.Des = crashed.Pat = crashed.Age = crashed.Bat = 0;
            crashed.Alv = false;
            crashed.Cry = "A";
            crashed.OcT = OcT::Empty;
            crashed.OcI = NoOccupant;
            for (const auto& [index, record] : {std::pair(infantry, healed), std::pair(lost, crashed)}) {
                const NewLogLines taken;
                link.send(pieceRecordMessage(index, record));
                link.send(missionMessage(index, record.Mis));
                EXPECT_EQ(taken(), std::vector<std::string>{}) << "piece " << index;
            }
            EXPECT_EQ(receiverPieces(link).at(static_cast<size_t>(infantry)).Str, healed.Str);
            EXPECT_FALSE(receiverPieces(link).at(static_cast<size_t>(lost)).Alv);
            EXPECT_EQ(receiverPieces(link).at(static_cast<size_t>(crashSquare)).OcI, NoOccupant);

            // Each record's age is held to the age here at the end of turn,
            // not to what the record before it left: the Heavy Tank's record
            // a day short of it (on the master the sender's own, of the day
            // before) is taken, and records a day and two days shorter still
            // are refused.
            const struct {
                const char* what;
                int16_t daysShort;
                bool taken;
            } ages[] = {
                {"a day short", 1, true},
                {"two days short", 2, false},
                {"three days short", 3, false},
            };
            for (const auto& a : ages) {
                SCOPED_TRACE(a.what);
                PieceInfo older = piece(tank);
                older.Age = static_cast<int16_t>(tankAgeAtEndOfTurn - a.daysShort);
                const std::vector<PieceInfo> before = receiverPieces(link);
                const NewLogLines lines;
                link.send(pieceRecordMessage(tank, older));
                if (a.taken) {
                    EXPECT_EQ(lines(), std::vector<std::string>{});
                } else {
                    EXPECT_TRUE(receiverPieces(link) == before) << "the record changed the receiver's world";
                    expectRefusedOnce(lines());
                }
                EXPECT_EQ(receiverPieces(link).at(static_cast<size_t>(tank)).Age, tankAgeAtEndOfTurn - 1);
            }

            // The sender's machine now waits for the receiver's turn.
            gbolTurnHandedOver = false;
            gbytWhosTurn = receiver;

            // This side takes a step.
            link.swapMachines();
            ASSERT_EQ(gCPI, own);
            const int32_t from = piece(own).Loc;
            GlobalMenusP(kRightKey, 0);
            ASSERT_EQ(piece(own).Loc, w.square(receiverRow, 11)) << "the step was taken";
            ASSERT_NE(piece(own).Loc, from);
            link.swapMachines();

            // Now a record raising the Infantry's strength and speed past its
            // type's is refused and logged, and so is one more burn.
            PieceInfo raised = piece(infantry);
            raised.Str = 9;
            raised.Spd = 9;
            PieceInfo burntAgain = receiverPieces(link).at(static_cast<size_t>(fighter));
            burntAgain.Fue = static_cast<int16_t>(burntAgain.Fue - 1);
            for (const auto& [what, index, record] :
                 {std::tuple("strength and speed 9", infantry, raised),
                  std::tuple("a burn after this side's step", fighter, burntAgain)}) {
                SCOPED_TRACE(what);
                const std::vector<PieceInfo> before = receiverPieces(link);
                const NewLogLines refused;
                link.send(pieceRecordMessage(index, record));
                EXPECT_TRUE(receiverPieces(link) == before) << "the record changed the receiver's world";
                expectRefusedOnce(refused());
                // Each record meets the world as it was.
                link.other().pieces = before;
            }
        }
        gbolTurnHandedOver = gbolSenderTurnTail = false;
        setAutosaveAction({});
    }
}

} // namespace
