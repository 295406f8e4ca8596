// A modified peer cannot rewrite this side's world through the creation,
// move and cargo messages: each accepts only what the game's own senders
// send, and a refusal is logged and changes nothing.

#include "two_machines.h"

#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// 30 x 30 in a network game in play: capitals 901 and 902, a Transport 903
// carrying Infantry 904, a Battleship 905; pieces in use up to 905.
void layoutWorld()
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 25);
    w.unit(Typ::Transport, Own::Green, 1, 5);
    w.unit(Typ::Infantry, Own::Green, 1, 5);
    w.unit(Typ::Battleship, Own::Red, 1, 9);
    piece(903).Cry = "A00904";
    piece(904).Cry = "B";
    gbytGameType = GameType::Network;
    w.start();
    // This machine is the slave; the master's pieces are the sender's, and
    // Green is to move.
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = Own::Green;
}

TEST(DataInWorldLayout, MessagesOurSendersNeverSendAreRefused)
{
    const struct {
        const char* name;
        std::vector<std::string> before; // accepted first, as a purchase would send them
        std::string text;
    } rows[] = {
        {"20 turns Green's capital into a Tank", {}, "20" "00901" "06" "3" "00063" "2" "06" "00" "000" "1" "1" "0"},
        {"20 over a live unit", {}, "20" "00903" "01" "3" "00063" "2" "02" "00" "000" "1" "1" "0"},
        {"20 above the pieces in use", {}, "20" "00950" "01" "3" "00063" "2" "02" "00" "000" "1" "1" "0"},
        {"20 without its image, one past the pieces in use", {}, "20" "00906" "01" "3" "00063" "2" "02" "00" "000" "1" "1" "0"},
        {"20 makes a city", {"19" "01" "0032" "0064" "00906" "2"}, "20" "00906" "23" "2" "00063" "2" "10" "00" "500" "1" "1" "0"},
        {"20 makes a neutral city", {"19" "01" "0032" "0064" "00906" "2"}, "20" "00906" "27" "2" "00063" "3" "05" "00" "500" "1" "1" "0"},
        {"20 with another type's category", {"19" "01" "0032" "0064" "00906" "2"}, "20" "00906" "01" "5" "00063" "2" "02" "00" "000" "1" "1" "0"},
        {"20 for the neutral side", {"19" "01" "0032" "0064" "00906" "2"}, "20" "00906" "01" "3" "00063" "3" "02" "00" "000" "1" "1" "0"},
        {"19 over Red's capital", {}, "19" "01" "0032" "0064" "00902" "2"},
        {"19 over a live unit", {}, "19" "01" "0032" "0064" "00904" "2"},
        {"19 with a city's picture", {}, "19" "23" "0032" "0064" "00906" "2"},
        {"30 lists a capital as cargo", {}, "30" "00903" "A" "00904" "00901"},
        {"30 lists a Battleship as cargo", {}, "30" "00903" "A" "00905"},
        {"30 lists the container itself", {}, "30" "00903" "A" "00903"},
        {"30 lists a rider twice", {}, "30" "00903" "A" "00904" "00904"},
        {"30 lists a dead slot", {}, "30" "00903" "A" "00906"},
        {"30 makes a capital a container", {}, "30" "00901" "A" "00904"},
        {"30 makes a Battleship a container", {}, "30" "00905" "A" "00904"},
        {"21 moves a capital", {}, "21" "00901" "00063"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        layoutWorld();
        const NewLogLines logged;
        for (const std::string& text : r.before)
            DataInP(text);
        ASSERT_TRUE(logged().empty()) << "the lead-in is what a purchase sends";
        const Machine before;
        DataInP(r.text);
        EXPECT_TRUE(Machine().sameStateAs(before));
        const auto lines = logged();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("~DataInP~Bad message " + r.text.substr(0, 2)), std::string::npos) << lines[0];
    }
}

TEST(DataInWorldLayout, ACapitalListedAsCargoIsNotCarriedOff)
{
    layoutWorld();
    const NewLogLines logged;
    const PieceInfo capital = piece(901);
    const SpriteImage image = spriteImage(GetICIF(901));
    DataInP("30" "00903" "A" "00904" "00901");
    DataInP("21" "00903" "00094");
    EXPECT_EQ(piece(901), capital);
    EXPECT_EQ(spriteImage(GetICIF(901)).left, image.left);
    EXPECT_EQ(spriteImage(GetICIF(904)).left, spriteImage(GetICIF(903)).left) << "the true rider still follows";
    EXPECT_EQ(logged().size(), 1u);
}

TEST(DataInWorldLayout, WhatAPurchaseSendsIsStillAccepted)
{
    layoutWorld();
    const NewLogLines logged;
    // A free slot granted by the index query, its image, then its record;
    // then a slot freed by a death is filled again.
    SentMessages sent;
    DataInP("4400906");
    EXPECT_EQ(sent.texts.back(), "453;6~9;");
    DataInP("19" "16" "0032" "0064" "00906" "1");
    DataInP("20" "00906" "16" "5" "00063" "1" "03" "00" "000" "1" "1" "0");
    EXPECT_TRUE(piece(906).Alv);
    EXPECT_EQ(glngTotNumOfPieces, 906);
    AssignDeadValuesP(904, true);
    spriteImage(GetICIF(904)) = SpriteImage{}; // the death unloads its image
    DataInP("19" "01" "0032" "0064" "00904" "1");
    DataInP("20" "00904" "01" "3" "00063" "1" "02" "00" "000" "1" "1" "0");
    EXPECT_EQ(piece(904).Typ, Typ::Infantry);
    DataInP("30" "00906" "A" "00904");
    EXPECT_EQ(piece(906).Cry, "A00904");
    DataInP("21" "00906" "00064");
    for (const std::string& line : logged())
        ADD_FAILURE() << line;
}

} // namespace
