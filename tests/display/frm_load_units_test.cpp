/*
 * Tests of the load-units dialog in its two modes: moving units from the container's city square
 * aboard it, and, while a bombing run has hit, choosing one unit on the target to kill. Each test
 * builds a world through Port, registers a handler with ScriptedPrompts that drives the modal
 * dialog's lists and buttons while it is open, then checks the pieces' Cry strings and Alv flags
 * and the messages SentMessages captured. The bombing flags are globals, so Port lowers them at
 * the start of a test and the kill-mode tests lower them again at the end.
 */
#include "combat/bombing_state.h"
#include "display/frm_load_units.h"
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_globals.h"
#include "support/autoplay.h"
#include "support/read_back.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"
#include "turns/unit_step.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Builds the text a load-mode row is expected to show: the unit's name, then its Spd and Str in
// brackets, e.g. Spd 3 and Str 10 give "name (3-10)". Kill-mode rows show the name alone.
QString rowOf(int32_t unit)
{
    return QString::fromStdString(GetUnitNameF(unit) + " (" + std::to_string(piece(unit).Spd) + "-" +
                                  std::to_string(piece(unit).Str) + ")");
}

// Moves the first row of the left list to the right.
void loadFirst(FrmLoadUnits& f)
{
    // The Move button acts on the selected row, so row 0 is selected before the click.
    f.lstCityUnits->setCurrentRow(0);
    f.cmdCityUnits->click();
}

// Keeps a picture of the screen where TORVANE_SHOTS points, for a person to look at.
void keepScreenshot(QDialog& form, const char* name)
{
    // Saves nothing unless TORVANE_SHOTS is set; then the dialog's grab goes to name.png in that
    // folder.
    if (const char* folder = std::getenv("TORVANE_SHOTS"))
        form.grab().save(QString("%1/%2.png").arg(folder, name));
}

// Members are initialised in declaration order, so city reads glngGreenCapital only after
// twoCapitalsWorld has built w. Green moves, and with both bombing flags down the dialog opens in
// load mode.
struct Port {
    World w = twoCapitalsWorld();
    int32_t city = glngGreenCapital;
    Port()
    {
        gbytWhosTurn = 1;
        gbolIsBombingRun = false;
        gbolIsBombingHit = false;
    }
};

// A Transport holds 8 and a Heavy Tank weighs 4, so the load label reads 0, 4, then 8, and the
// third tank is refused with a message. Infantry on another square and the Fighter on the same
// square are never listed.
TEST(FrmLoadUnits, LoadModeUpToCapacity)
{
    Port port;
    const int32_t transport = port.w.unit(Typ::Transport, Own::Green, 3, 3);
    const int32_t tanks[] = {port.w.unit(Typ::HeavyTank, Own::Green, 3, 3),
                             port.w.unit(Typ::HeavyTank, Own::Green, 3, 3),
                             port.w.unit(Typ::HeavyTank, Own::Green, 3, 3)};
    const int32_t elsewhere = port.w.unit(Typ::Infantry, Own::Green, 4, 4);
    const int32_t fighter = port.w.unit(Typ::Fighter, Own::Green, 3, 3);
    gCPI = transport;
    gbytGameType = GameType::Network;
    SentMessages sent;
    ScriptedPrompts prompts;
    // The handler runs while the dialog is modal; what it does there is what ContainerLoadUnitsOnP
    // finds afterwards.
    prompts.expectModal("frmLoadUnits", [&](QDialog& d) {
        auto& f = dynamic_cast<FrmLoadUnits&>(d);
        EXPECT_EQ(f.windowTitle(), " Unit Loading Screen (Spd-Str)");
        EXPECT_TRUE(f.lblLoad->isVisibleTo(&f));
        EXPECT_EQ(f.cmdCityUnits->text(), "Move >>");
        EXPECT_EQ(f.lblLoad->text(), "Load = 0/8");
        EXPECT_EQ(listRows(f.lstCityUnits), (QStringList{rowOf(tanks[0]), rowOf(tanks[1]), rowOf(tanks[2])}))
            << "units of its types in its city only";
        keepScreenshot(f, "frmLoadUnits_load");
        loadFirst(f);
        EXPECT_EQ(f.lblLoad->text(), "Load = 4/8");
        loadFirst(f);
        EXPECT_EQ(f.lblLoad->text(), "Load = 8/8");
        // Registered just before the third move, so the refusal must come from that click and no
        // earlier one.
        prompts.expectMessage("ITS FULL!", Mb::Ok,
                              "You can not load this unit.  You\r\nwill exceed the carrying capacity.\r\n");
        loadFirst(f);
        EXPECT_EQ(f.lblLoad->text(), "Load = 8/8");
        EXPECT_EQ(listRows(f.lstCityUnits), QStringList{rowOf(tanks[2])});
        EXPECT_EQ(listRows(f.lstContainerUnits), (QStringList{rowOf(tanks[0]), rowOf(tanks[1])}));
        // A mouse-down on a row of the right list sets glngChosenPiece to that row's unit, here
        // the second tank.
        f.lstContainerUnits->setCurrentRow(1);
        f.lstContainerUnits_MouseDown(1);
        EXPECT_EQ(glngChosenPiece, tanks[1]);
        keepScreenshot(f, "frmLoadUnits_loaded");
        f.cmdContinueLoading->click();
        return QDialog::Accepted;
    });
    // Only the two tanks moved are aboard; the third tank stays visible with Cry "A", the loaded
    // ones are hidden with Cry "B".
    ContainerLoadUnitsOnP(transport);

    const std::string cargo = "A" + cargoEntry(tanks[0]) + cargoEntry(tanks[1]);
    EXPECT_EQ(piece(transport).Cry, cargo);
    EXPECT_EQ(piece(tanks[0]).Cry, "B");
    EXPECT_FALSE(spriteImage(GetICIF(tanks[0])).visible);
    EXPECT_EQ(piece(tanks[2]).Cry, "A");
    EXPECT_TRUE(spriteImage(GetICIF(tanks[2])).visible);
    EXPECT_EQ(piece(elsewhere).Cry, "A");
    EXPECT_EQ(piece(fighter).Cry, "A");
    // The new cargo goes out in exactly one network message, headed "30" and the transport's
    // entry, carrying the same Cry string.
    EXPECT_EQ(sent.texts, std::vector<std::string>{"30" + cargoEntry(transport) + cargo + ";6~9;"});
}

// An Infantry already aboard is listed again on the left with the load back at 0, so closing the
// dialog with the close box leaves the transport empty and the Infantry unloaded, and the empty
// list is still sent.
TEST(FrmLoadUnits, ReopeningListsTheFormerCargoAndClosingEmptiesIt)
{
    Port port;
    const int32_t transport = port.w.unit(Typ::Transport, Own::Green, 3, 3);
    const int32_t infantry = port.w.unit(Typ::Infantry, Own::Green, 3, 3);
    ContainerCheckCapacityP(infantry, transport);
    ASSERT_EQ(piece(infantry).Cry, "B");
    gCPI = transport;
    gbytGameType = GameType::Network;
    SentMessages sent;
    ScriptedPrompts prompts;
    prompts.expectModal("frmLoadUnits", [&](QDialog& d) {
        auto& f = dynamic_cast<FrmLoadUnits&>(d);
        EXPECT_EQ(listRows(f.lstCityUnits), QStringList{rowOf(infantry)});
        EXPECT_EQ(f.lblLoad->text(), "Load = 0/8");
        return QDialog::Rejected; // the close box
    });
    ContainerLoadUnitsOnP(transport);
    EXPECT_EQ(piece(transport).Cry, "A");
    EXPECT_EQ(piece(infantry).Cry, "A");
    EXPECT_EQ(sent.texts, std::vector<std::string>{"30" + cargoEntry(transport) + "A;6~9;"});
}

// An IcbmSub holds 6 and a Nuclear Missile weighs 2 on this screen. A double click on a right-hand
// row moves it back; after that nothing is selected, so the right-hand button does nothing.
TEST(FrmLoadUnits, WeighsByTheScreensOwnRules)
{
    Port port;
    const int32_t sub = port.w.unit(Typ::IcbmSub, Own::Green, 3, 3);
    for (int i = 0; i < 4; ++i)
        port.w.unit(Typ::NuclearMissile, Own::Green, 3, 3);
    gCPI = sub;
    ScriptedPrompts prompts;
    prompts.expectModal("frmLoadUnits", [&](QDialog& d) {
        auto& f = dynamic_cast<FrmLoadUnits&>(d);
        EXPECT_EQ(f.lblLoad->text(), "Load = 0/6");
        loadFirst(f);
        EXPECT_EQ(f.lblLoad->text(), "Load = 2/6") << "a Nuclear Missile weighs 2 here";
        f.lstContainerUnits->setCurrentRow(0);
        f.lstContainerUnits_DblClick();
        EXPECT_EQ(f.lblLoad->text(), "Load = 0/6");
        f.cmdContainerUnits->click();
        EXPECT_EQ(f.lblLoad->text(), "Load = 0/6") << "no row selected: nothing happens";
        return QDialog::Rejected;
    });
    ContainerLoadUnitsOnP(sub);
    EXPECT_EQ(piece(sub).Cry, "A");
}

// The Carrier offers the Transport Chopper but neither the Heavy Bomber nor the Infantry riding
// the chopper; once the chopper is aboard its own Cry still lists its rider.
TEST(FrmLoadUnits, ACarriedChopperKeepsItsRiders)
{
    Port port;
    const int32_t carrier = port.w.unit(Typ::AircraftCarrier, Own::Green, 3, 3);
    const int32_t chopper = port.w.unit(Typ::TransportChopper, Own::Green, 3, 3);
    const int32_t infantry = port.w.unit(Typ::Infantry, Own::Green, 3, 3);
    port.w.unit(Typ::HeavyBomber, Own::Green, 3, 3);
    ContainerCheckCapacityP(infantry, chopper);
    gCPI = carrier;
    ScriptedPrompts prompts;
    prompts.expectModal("frmLoadUnits", [&](QDialog& d) {
        auto& f = dynamic_cast<FrmLoadUnits&>(d);
        EXPECT_EQ(listRows(f.lstCityUnits), QStringList{rowOf(chopper)}) << "no Heavy Bomber, no Infantry";
        loadFirst(f);
        f.cmdContinueLoading->click();
        return QDialog::Accepted;
    });
    ContainerLoadUnitsOnP(carrier);
    EXPECT_EQ(piece(carrier).Cry, "A" + cargoEntry(chopper));
    EXPECT_EQ(piece(chopper).Cry, "B" + cargoEntry(infantry));
    EXPECT_EQ(piece(infantry).Cry, "B");
}

// Loading an Invasion Craft in a capital where a Transport carries an
// Infantry: the Infantry stays the Transport's, so once it walks off the
// world still saves and reads back.
TEST(FrmLoadUnits, ARiderOfAnotherContainerIsNotOffered)
{
    // Run twice, once moving every offered unit and once moving none, so the rider's list is
    // checked to stay intact either way.
    for (const bool moveEveryRow : {false, true}) {
        SCOPED_TRACE(moveEveryRow ? "every unit offered moved aboard" : "closed with nothing moved");
        Port port;
        const int32_t transport = port.w.unit(Typ::Transport, Own::Green, 3, 3);
        const int32_t rider = port.w.unit(Typ::Infantry, Own::Green, 3, 3);
        const int32_t craft = port.w.unit(Typ::InvasionCraft, Own::Green, 3, 3);
        const int32_t tank = port.w.unit(Typ::LiteTank, Own::Green, 3, 3);
        ContainerCheckCapacityP(rider, transport);
        gstrCityNames = {"", "Alpha", "Bravo"};
        gCPI = craft;
        ScriptedPrompts prompts;
        prompts.expectModal("frmLoadUnits", [&](QDialog& d) {
            auto& f = dynamic_cast<FrmLoadUnits&>(d);
            EXPECT_EQ(listRows(f.lstCityUnits), QStringList{rowOf(tank)});
            // Each move empties a row, so the loop ends once the left list is empty.
            while (moveEveryRow && f.lstCityUnits->count() > 0)
                loadFirst(f);
            f.cmdContinueLoading->click();
            return QDialog::Accepted;
        });
        ContainerLoadUnitsOnP(craft);
        EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(rider));
        EXPECT_EQ(piece(rider).Cry, "B");
        EXPECT_EQ(piece(craft).Cry, moveEveryRow ? "A" + cargoEntry(tank) : "A");

        // The rider is made the current unit and given its full speed, then checked and moved one
        // square; its transport's list must lose it, the piece array must show no problems, and a
        // saved game must read back without throwing.
        gCPI = rider;
        piece(rider).Spd = GetMaxSpeedF(rider);
        gintNextRow = 4;
        gintNextCol = 4;
        CheckMoveP(4, 4, 0);
        MoveUnitP();
        ASSERT_EQ(piece(rider).Loc, port.w.square(4, 4));
        EXPECT_EQ(piece(transport).Cry, "A");
        EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
        EXPECT_NO_THROW(decodeSavedGame(encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames)));
    }
}

// With a bombing run that hit, the same dialog lists the enemy units on the target by name only,
// hides the load label, and its button kills the selected unit.
TEST(FrmLoadUnits, KillMode)
{
    Port port;
    const int32_t enemyCity = 902;
    const int32_t bomber = port.w.unit(Typ::Bomber, Own::Green, 24, 24);
    const int32_t tank = port.w.unit(Typ::LiteTank, Own::Red, 25, 25);
    const int32_t spy = port.w.unit(Typ::Spy, Own::Red, 25, 25);
    gCPI = bomber;
    glngTargetPiece = enemyCity;
    gbolIsBombingRun = true;
    gbolIsBombingHit = true;
    gbytGameType = GameType::Network;
    SentMessages sent;
    ScriptedPrompts prompts;
    prompts.expectModal("frmLoadUnits", [&](QDialog& d) {
        auto& f = dynamic_cast<FrmLoadUnits&>(d);
        EXPECT_EQ(f.windowTitle(), " Kill A Unit");
        EXPECT_EQ(f.cmdCityUnits->text(), "Kill Unit");
        EXPECT_FALSE(f.lblLoad->isVisibleTo(&f));
        EXPECT_EQ(listRows(f.lstCityUnits), (QStringList{QString::fromStdString(GetUnitNameF(tank)),
                                                     QString::fromStdString(GetUnitNameF(spy))}));
        keepScreenshot(f, "frmLoadUnits_kill");
        f.lstCityUnits->setCurrentRow(1);
        // A double click on a row does nothing in this mode; only the button kills, and only the
        // selected spy.
        f.lstCityUnits_DblClick();
        EXPECT_TRUE(piece(spy).Alv) << "a double click kills nothing";
        f.cmdCityUnits->click();
        return QDialog::Accepted;
    });
    // Kill mode opens through showLoadUnitsScreen, not ContainerLoadUnitsOnP, so no cargo message
    // is written.
    showLoadUnitsScreen();
    EXPECT_FALSE(piece(spy).Alv);
    EXPECT_TRUE(piece(tank).Alv);
    ASSERT_FALSE(sent.texts.empty());
    // The first message sent is "31" with the spy, the bomber and the target index, in that order.
    EXPECT_EQ(sent.texts.front(), "31" + cargoEntry(spy) + cargoEntry(bomber) + cargoEntry(enemyCity) + ";6~9;");
    for (const std::string& text : sent.texts)
        EXPECT_NE(text.substr(0, 2), "30") << "kill mode writes no cargo";
    // The flags are globals, so they are lowered here for whatever test runs next.
    gbolIsBombingRun = false;
    gbolIsBombingHit = false;
}

// With no units on the target both lists are empty, and the kill button then removes nothing.
TEST(FrmLoadUnits, KillModeWithAnEmptyCityKillsNothing)
{
    Port port;
    gCPI = port.w.unit(Typ::Fighter, Own::Green, 24, 24);
    glngTargetPiece = 902;
    gbolIsBombingRun = true;
    gbolIsBombingHit = true;
    // Counted before the dialog opens, so the loop checks every piece from the first city index
    // that existed at the start.
    const int32_t before = glngTotNumOfPieces;
    ScriptedPrompts prompts;
    prompts.expectModal("frmLoadUnits", [](QDialog& d) {
        auto& f = dynamic_cast<FrmLoadUnits&>(d);
        EXPECT_EQ(f.lstCityUnits->count(), 0);
        EXPECT_EQ(f.lstContainerUnits->count(), 0);
        f.cmdCityUnits->click();
        return QDialog::Rejected;
    });
    showLoadUnitsScreen();
    // Every piece from the first city onward must still be alive.
    for (int32_t i = glngFirstCityIndex; i <= before; ++i)
        EXPECT_TRUE(piece(i).Alv);
    gbolIsBombingRun = false;
    gbolIsBombingHit = false;
}

} // namespace
