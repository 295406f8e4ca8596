/*
 * Tests the End Turn dialog: its texts and button order, how each button sets gbolEndTurnChosen
 * and the buy switch, and the bold hover effect. Building the form clears gbolIsTurnWalkBusy; End
 * Turn disables buying, Buy Units enables it, and each click plays sound 2.
 */
#include "turns/frm_end_turn.h"

#include "turn_driver_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

namespace {

using FrmEndTurnTest = TurnTest;

TEST_F(FrmEndTurnTest, AsksToEndTheTurnOrBuyMore)
{
    // Set before construction so the check below shows that building the form clears it.
    gbolIsTurnWalkBusy = true;
    FrmEndTurn form;
    EXPECT_EQ(form.windowTitle().toStdString(), "  End Turn");
    EXPECT_EQ(form.lblEndTurn->text().toStdString(),
              "Either you have moved all of your pieces or you have no pieces left to move.  You can either buy more "
              "units or end your turn.");
    EXPECT_EQ(form.lblWhatToDo->text().toStdString(), "What do you want to do?");
    EXPECT_EQ(form.cmdEndTurn->text().toStdString(), "End Turn");
    EXPECT_EQ(form.cmdBuyUnits->text().toStdString(), "Buy Units");
    EXPECT_LT(form.cmdEndTurn->x(), form.cmdBuyUnits->x());
    EXPECT_FALSE(gbolIsTurnWalkBusy);
    EXPECT_FALSE(gbolEndTurnChosen) << "closed without a choice, the turn goes on";

    form.cmdEndTurn->click();
    EXPECT_TRUE(gbolEndTurnChosen);
    EXPECT_FALSE(turn.buyEnabled);

    // A fresh form, so the Buy Units click starts from the state End Turn left.
    FrmEndTurn again;
    again.cmdBuyUnits->click();
    EXPECT_FALSE(gbolEndTurnChosen);
    EXPECT_TRUE(turn.buyEnabled);
    EXPECT_EQ(sounds.count(2), 2);
}

TEST_F(FrmEndTurnTest, TheButtonUnderTheMouseIsBoldUntilItLosesTheFocus)
{
    FrmEndTurn form;
    QEvent enter(QEvent::Enter);
    // Entering makes the button bold; the focus-out event then clears it.
    QCoreApplication::sendEvent(form.cmdBuyUnits, &enter);
    EXPECT_TRUE(form.cmdBuyUnits->font().bold());
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(form.cmdBuyUnits, &out);
    EXPECT_FALSE(form.cmdBuyUnits->font().bold());
}

} // namespace
