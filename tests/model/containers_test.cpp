/*
 * Tests the container code against a World of real pieces. Each container's Cry string is one flag
 * character and then its cargo list of five-digit, zero-padded piece numbers, and the tests read
 * it through cargoList and build it with cargoEntry. The flag is "B" while the piece is itself
 * carried and "A" otherwise. A step calls ContainerCheckCapacityP on the target first, which may
 * add the mover to the list and set gbolEnteredContainer. The piece then moves (stepTo here) and
 * ContainerUnitIsLeavingP runs on the container it left. gbolEnteredContainer is only set on
 * entry, so each test clears it before the call it is judging.
 */
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "setup/game_state.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

namespace {

// Moves a unit's record and image to another square as the step does.
void stepTo(World& w, int32_t unit, int16_t row, int16_t column)
{
    // A square and its piece number are the same index, so the Loc is the index of the square. The
    // image sits 32 units per square from row 1, column 1: column 11 gives a left of (11 - 1) * 32
    // = 320.
    piece(unit).Loc = w.square(row, column);
    spriteImage(GetICIF(unit)).top = (row - 1) * 32;
    spriteImage(GetICIF(unit)).left = (column - 1) * 32;
}

// cargoList skips the flag and reads the rest in five-character entries.
TEST(Containers, CargoStringGrammar)
{
    EXPECT_TRUE(cargoList("A").empty());
    EXPECT_TRUE(cargoList("B").empty());
    EXPECT_TRUE(cargoList("A0").empty()) << "a list part under two characters is empty";
    EXPECT_EQ(cargoList("A0012300456"), (std::vector<int32_t>{123, 456}));
    // "00123004" gives "00123" and a leftover "004" that is too short to form an entry, so the
    // leftover is dropped.
    EXPECT_EQ(cargoList("B00123004"), std::vector<int32_t>{123}) << "only whole entries count";
    EXPECT_EQ(withCargoFlag("A0012300456", 'B'), "B0012300456");
    // Only the matching entry goes; the entries before and after it keep their order and the flag
    // is kept.
    EXPECT_EQ(withoutCargoEntry("B001230045600789", 456), "B0012300789");
    EXPECT_EQ(cargoEntry(123), "00123");
    // An entry with a non-digit in it throws rather than being skipped.
    EXPECT_THROW(cargoList("A00x23"), std::exception);
}

TEST(Containers, InfantryStepsFromOneTransportToTheNext)
{
    World w(30, 30);
    const int32_t first = w.unit(Typ::Transport, Own::Green, 5, 5);
    const int32_t second = w.unit(Typ::Transport, Own::Green, 5, 6);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 5, 5);
    const int32_t other = w.unit(Typ::Infantry, Own::Green, 5, 5);
    gbolEnteredContainer = false;
    // The two riders are listed in the order they entered.
    ContainerCheckCapacityP(infantry, first);
    ContainerCheckCapacityP(other, first);
    EXPECT_TRUE(gbolEnteredContainer);
    EXPECT_EQ(piece(first).Cry, "A" + cargoEntry(infantry) + cargoEntry(other));

    gbolEnteredContainer = false;
    // The new container is checked before the step and the old one is left after it. With this
    // order the rider goes straight onto the second list and its flag stays "B".
    ContainerCheckCapacityP(infantry, second);
    stepTo(w, infantry, 5, 6);
    ContainerUnitIsLeavingP(infantry, first);
    EXPECT_TRUE(gbolEnteredContainer);
    EXPECT_EQ(piece(infantry).Cry, "B") << "it stepped straight into another container";
    EXPECT_EQ(piece(first).Cry, "A" + cargoEntry(other)) << "the others keep their order";
    EXPECT_EQ(piece(second).Cry, "A" + cargoEntry(infantry));

    // Row 6 holds no container, so leaving the second transport leaves both the rider and the
    // transport with a bare "A".
    stepTo(w, infantry, 6, 6);
    ContainerUnitIsLeavingP(infantry, second);
    EXPECT_EQ(piece(infantry).Cry, "A") << "ashore it is not carried";
    EXPECT_EQ(piece(second).Cry, "A");
}

// The step check runs again for a step it has already let in (an explore
// order checks its step, then the step checks itself): the rider it listed is
// neither listed twice nor weighed twice against the last free place.
TEST(Containers, AStepCheckedTwiceListsItsRiderOnce)
{
    World w(30, 30);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Green, 5, 6);
    const int32_t aboard = w.unit(Typ::Infantry, Own::Green, 5, 6);
    const int32_t second = w.unit(Typ::Infantry, Own::Green, 5, 6);
    // Two riders are aboard before the mover arrives, so the mover takes the last place that the
    // second check would weigh again.
    ContainerCheckCapacityP(aboard, chopper);
    ContainerCheckCapacityP(second, chopper);
    const int32_t mover = w.unit(Typ::Infantry, Own::Green, 5, 5);
    // No message is expected, so any prompt the check raises ends up in asked() and fails the
    // final check.
    ScriptedPrompts prompts; // no "ITS FULL!"
    for (int check = 1; check <= 2; ++check) {
        SCOPED_TRACE("check " + std::to_string(check));
        gbolEnteredContainer = false;
        ContainerCheckCapacityP(mover, chopper);
        EXPECT_TRUE(gbolEnteredContainer);
        EXPECT_EQ(piece(chopper).Cry, "A" + cargoEntry(aboard) + cargoEntry(second) + cargoEntry(mover));
        EXPECT_EQ(piece(mover).Cry, "B");
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST(Containers, ChopperWithCargoOntoACarrier)
{
    World w(30, 30);
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 5, 5);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Green, 5, 6);
    std::vector<int32_t> infantry;
    for (int i = 0; i < 3; ++i) {
        infantry.push_back(w.unit(Typ::Infantry, Own::Green, 5, 6));
        ContainerCheckCapacityP(infantry.back(), chopper);
    }
    const std::string riders = cargoEntry(infantry[0]) + cargoEntry(infantry[1]) + cargoEntry(infantry[2]);
    ASSERT_EQ(piece(chopper).Cry, "A" + riders);
    // The chopper's weight counts only its three riders.
    EXPECT_EQ(GetWeightInContainerF(chopper), 3);

    std::vector<int32_t> fighters;
    // Eight Fighters bring the carrier to 8, which leaves room for a chopper that weighs 4 with
    // its riders.
    for (int i = 0; i < 8; ++i) {
        fighters.push_back(w.unit(Typ::Fighter, Own::Green, 5, 5));
        ContainerCheckCapacityP(fighters.back(), carrier);
    }
    gbolEnteredContainer = false;
    ContainerCheckCapacityP(chopper, carrier);
    EXPECT_TRUE(gbolEnteredContainer) << "8 Fighters + a chopper of 1 with 3 aboard = 12, the limit";
    EXPECT_EQ(piece(chopper).Cry, "B" + riders) << "the chopper keeps its riders";
    EXPECT_EQ(GetWeightInContainerF(carrier), 12);

    // Flying off onto an empty square: "A" with its list, the riders aboard.
    stepTo(w, chopper, 6, 6);
    // The destination is marked as holding the chopper as a container before it leaves the
    // carrier. The leave then resets the chopper's flag to "A" and keeps its list.
    piece(w.square(6, 6)).OcT = OcT::Container;
    piece(w.square(6, 6)).OcI = chopper;
    ContainerUnitIsLeavingP(chopper, carrier);
    EXPECT_EQ(piece(chopper).Cry, "A" + riders);
    // The chopper and its riders leave together, so 12 - 4 = 8 is left.
    EXPECT_EQ(GetWeightInContainerF(carrier), 8);
}

TEST(Containers, FullContainerRefuses)
{
    World w(30, 30);
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 5, 5);
    const int32_t tanks[] = {w.unit(Typ::HeavyTank, Own::Green, 5, 5), w.unit(Typ::HeavyTank, Own::Green, 5, 5),
                             w.unit(Typ::HeavyTank, Own::Green, 5, 5)};
    // Two Heavy Tanks fill the transport, so the third is over the limit.
    ContainerCheckCapacityP(tanks[0], transport);
    ContainerCheckCapacityP(tanks[1], transport);
    const std::string loaded = piece(transport).Cry;
    {
        ScriptedPrompts prompts;
        // The message is expected with its exact title and text, and the style is checked on the
        // prompt that was actually asked.
        prompts.expectMessage("ITS FULL!", Mb::Ok,
                              "You can't move this unit here.\r\nYou will exceed its carrying capacity.\r\n");
        gbolEnteredContainer = false;
        ContainerCheckCapacityP(tanks[2], transport);
        EXPECT_EQ(prompts.asked().at(0).style, Mb::OkOnly + Mb::Exclamation);
    }
    EXPECT_FALSE(gbolEnteredContainer);
    // A refusal leaves the container's list and the mover's flag as they were.
    EXPECT_EQ(piece(transport).Cry, loaded);
    EXPECT_EQ(piece(tanks[2]).Cry, "A");

    gbytWhosTurn = 2; // the computer's turn: refused without a word
    // No ScriptedPrompts is alive here, so this call must raise no prompt at all.
    ContainerCheckCapacityP(tanks[2], transport);
    EXPECT_FALSE(gbolEnteredContainer);
    // The turn is handed back to player 1 so that later tests start from the human player.
    gbytWhosTurn = 1;

    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Green, 6, 6);
    const int32_t heavy = w.unit(Typ::HeavyTank, Own::Green, 6, 6);
    // The chopper is empty, so the refusal comes from the tank's type and not from the load.
    ScriptedPrompts prompts;
    prompts.expectMessage("ITS FULL!");
    ContainerCheckCapacityP(heavy, chopper);
    EXPECT_EQ(piece(chopper).Cry, "A") << "a Heavy Tank never fits a chopper";
}

TEST(Containers, EntryRulesByType)
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    const int32_t city = w.city(Own::Green, 3, 3);
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 1, 5);
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 1, 6);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 4, 4);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 4, 4);
    const int32_t missile = w.unit(Typ::TacticalMissile, Own::Green, 4, 4);
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 1, 7);
    // Each row names its case for SCOPED_TRACE, so a failure shows which rule broke.
    const struct {
        const char* name;
        int32_t mover, target;
        bool entered;
    } rows[] = {
        {"land unit into its city", infantry, city, true},
        {"missile onto its city", missile, city, false},
        {"land unit onto a carrier", infantry, carrier, false},
        {"aircraft onto a transport", fighter, transport, false},
        {"aircraft onto a carrier", fighter, carrier, true},
        {"anything onto a destroyer", infantry, destroyer, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The flag is cleared for each row, so a true result comes from that row alone.
        gbolEnteredContainer = false;
        ContainerCheckCapacityP(r.mover, r.target);
        EXPECT_EQ(gbolEnteredContainer, r.entered);
    }
    EXPECT_EQ(piece(city).Cry, "A") << "a city keeps no list";
    // After both the city entry and the refused rows, the Infantry is still not marked as carried.
    EXPECT_EQ(piece(infantry).Cry, "A");
}

TEST(Containers, ContainerDyingInACityReleasesItsCargo)
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    w.city(Own::Green, 3, 3);
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 3, 3);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Green, 3, 3);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 3, 3);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 3, 3);
    // The chopper goes aboard with its rider, which makes the cargo two levels deep.
    ContainerCheckCapacityP(infantry, chopper);
    ContainerCheckCapacityP(chopper, carrier);
    ContainerCheckCapacityP(fighter, carrier);
    // In a network game each released piece is sent to the other side, and SentMessages records
    // what goes out.
    gbytGameType = GameType::Network;
    SentMessages sent;
    ContainerUnloadUnitsP(carrier);
    EXPECT_EQ(piece(carrier).Cry, "A");
    EXPECT_EQ(piece(fighter).Cry, "A");
    EXPECT_EQ(piece(chopper).Cry, "A" + cargoEntry(infantry)) << "a released chopper keeps its riders";
    EXPECT_EQ(piece(infantry).Cry, "B") << "still aboard the chopper";
    EXPECT_EQ(piece(fighter).Loc, w.square(3, 3)) << "released where they stand";
    // Each released piece sends two messages, and the carrier's own pair comes last.
    EXPECT_EQ(sent.codes(), (std::vector<std::string>{"34", "27", "34", "27", "34", "27"}))
        << "the chopper, the Fighter, then the carrier";
    // In the fifth message the carrier's number follows the two-character code, padded to five
    // digits.
    EXPECT_EQ(sent.texts[4].substr(2, 5), zeroPadded(carrier, 5));
}

TEST(Containers, CargoFollowsTheContainer)
{
    World w(30, 30);
    w.land(10, 10, 12, 12);
    w.city(Own::Green, 11, 11);
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 11, 10);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Green, 11, 10);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 11, 10);
    ContainerCheckCapacityP(infantry, chopper);
    ContainerCheckCapacityP(chopper, carrier);
    gbytGameType = GameType::Network;
    SentMessages sent;
    // The carrier moves first, and ContainerMoveContentsP then brings its cargo to the carrier's
    // square.
    stepTo(w, carrier, 11, 11); // into the port city
    ContainerMoveContentsP(carrier);
    EXPECT_EQ(piece(chopper).Loc, w.square(11, 11));
    // Column 11 puts the chopper's image at (11 - 1) * 32 = 320.
    EXPECT_EQ(spriteImage(GetICIF(chopper)).left, 320);
    EXPECT_EQ(piece(infantry).Loc, w.square(11, 11));
    EXPECT_EQ(piece(infantry).Cry, "A") << "the chopper's riders step into the city";
    EXPECT_FALSE(spriteImage(GetICIF(infantry)).visible);
    EXPECT_EQ(piece(chopper).Cry, "B" + cargoEntry(infantry)) << "and stay on its list";
    EXPECT_EQ(sent.codes().size(), 6u) << "chopper, rider, rider again: each a record and a mission";

    // Clearing the record lets the next two moves be counted on their own.
    sent.texts.clear();
    stepTo(w, carrier, 11, 12);
    ContainerMoveContentsP(carrier);
    // The rider was set to "A" when it stepped into the city, so it stays behind when the carrier
    // goes on.
    EXPECT_EQ(piece(infantry).Loc, w.square(11, 11)) << "only riders flagged B follow";
    gbolIsRemoteAction = true;
    ContainerMoveContentsP(carrier);
    gbolIsRemoteAction = false;
    // The two messages come from the first move on this stretch; the replayed move adds none.
    EXPECT_EQ(sent.codes().size(), 2u) << "a replayed move sends nothing";
}

TEST(Containers, LoadUnitsOrderRefusals)
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    w.city(Own::Green, 3, 3);
    const int32_t atSea = w.unit(Typ::Transport, Own::Green, 1, 5);
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 3, 3);
    const int32_t airBase = w.unit(Typ::AirBase, Own::Green, 3, 3);
    ScriptedPrompts prompts;
    // The messages are expected in the order of the three calls: at sea, then a destroyer in a
    // city, then an air base in a city.
    prompts.expectMessage("LOADING ERROR", Mb::Ok, "You can only load from within a city.")
        .expectMessage("LOADING ERROR", Mb::Ok, "You can't load units on this.")
        .expectMessage("LOADING ERROR", Mb::Ok, "You can't load units on this.");
    ContainerLoadUnitsOnP(atSea);
    ContainerLoadUnitsOnP(destroyer);
    ContainerLoadUnitsOnP(airBase);
    // gstrMessageText keeps the text of the last message shown.
    EXPECT_EQ(gstrMessageText, "You can't load units on this.");
}

} // namespace
