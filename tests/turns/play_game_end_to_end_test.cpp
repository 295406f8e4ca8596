// A new game played from the first tick, as a player plays it: the first
// turn's greeting, a unit bought, the turn ended through the prompt, the
// next day's income, the unit presented and blinking, a sentry order by key
// and another day.

#include "display/frm_map.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "setup/start_fixture.h"
#include "support/map_window.h"
#include "support/scripted_prompts.h"
#include "turns/turn_state.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

constexpr int16_t Left = 1;

class PlayGameEndToEnd : public StartFixture {
protected:
    FrmMap& beginNewGame()
    {
        FrmGameSetup& s = openSetupScreen();
        s.cmdMapSize_MouseDown(Left, 0, 0, 0);
        s.txtName->setText("Ada");
        s.cmdBegin_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!frmMap())
            throw std::runtime_error("no main window");
        return *frmMap();
    }

    // A key typed on the keyboard goes to the control that has the focus,
    // else to the window.
    static void typeKey(FrmMap& f, Qt::Key key)
    {
        QWidget* target = f.focusWidget() ? f.focusWidget() : &f;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }

    static void answer(ScriptedPrompts& script, const char* button)
    {
        script.expectModal("frmEndTurn", [button](QDialog& form) {
            form.findChild<QPushButton*>(button)->click();
            return 0;
        });
    }

    // What Green's cities earn at the next day change, from the records as they stand.
    static int32_t greensNextIncome()
    {
        int64_t income = 0;
        for (int32_t i = glngFirstCityIndex; i < glngFirstCityIndex + gbytTotNumOfCities; ++i)
            if (piece(i).Alv && piece(i).Typ == Typ::City && piece(i).Own == Own::Green)
                income += piece(i).Val;
        return static_cast<int32_t>(std::floor(GetEcoEffF(glngGreenCapital) / 100.0 * static_cast<double>(income)));
    }
};

TEST_F(PlayGameEndToEnd, FirstTickToTheSecondDayWithAUnitOnSentry)
{
    FrmMap& f = beginNewGame();
    ScriptedPrompts script;

    // First tick: the day change into day 1, Green's turn, the greeting.
    script.expectModal("frmMessage", [](QDialog& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), " End First Turn");
        return 0;
    });
    f.tmrShared_Timer();
    EXPECT_FALSE(f.tmrShared->isActive());
    EXPECT_EQ(gintDayNumber, 1);
    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(f.lblWhosUp->text().toStdString(), "Ada's Turn");
    EXPECT_EQ(f.lblDay->text().toStdString(), "Day Number = 1");
    EXPECT_TRUE(f.cmdBuy->isEnabled());
    EXPECT_FALSE(gbolIsFirstTurn);

    // An Infantry bought in the capital moves from tomorrow.
    BuyUnitP(glngGreenCapital);
    const int32_t infantry = glngTotNumOfPieces;
    ASSERT_EQ(piece(infantry).Typ, Typ::Infantry);

    // E, typed while the Buy button has the focus, ends the turn.
    answer(script, "cmdEndTurn");
    const int32_t expectedFunds = glngPlayer1BankAccount + greensNextIncome();
    f.cmdBuy->setFocus();
    ASSERT_EQ(f.focusWidget(), f.cmdBuy);
    typeKey(f, Qt::Key_E);

    EXPECT_EQ(gintDayNumber, 2);
    EXPECT_EQ(glngPlayer1BankAccount, expectedFunds);
    EXPECT_EQ(f.lblBankAccount->text().toStdString(), "Funds = $" + std::to_string(expectedFunds));
    EXPECT_EQ(f.lblDay->text().toStdString(), "Day Number = 2");
    EXPECT_EQ(f.lblWhosUp->text().toStdString(), "Ada's Turn");
    // The Infantry is presented: current, blinking, its line on top of the info bar.
    EXPECT_EQ(gCPI, infantry);
    EXPECT_TRUE(f.tmrBlink->isActive());
    EXPECT_EQ(piece(infantry).Spd, 2);
    EXPECT_TRUE(infoBarShown(f).startsWith(
        QString("The current selected unit is Infantry-%1   Movement = 2/2   Strength = 2/2").arg(infantry)));

    // S puts it on sentry; nothing else can move, so the prompt comes; the
    // turn ends and day 3 pays again.
    answer(script, "cmdEndTurn");
    answer(script, "cmdBuyUnits");
    const int32_t fundsOnDay3 = glngPlayer1BankAccount + greensNextIncome();
    typeKey(f, Qt::Key_S);

    EXPECT_EQ(piece(infantry).Ord, Ord::Sentry);
    EXPECT_EQ(gintDayNumber, 3);
    EXPECT_EQ(f.lblBankAccount->text().toStdString(), "Funds = $" + std::to_string(fundsOnDay3));
    EXPECT_FALSE(f.tmrBlink->isActive());
    EXPECT_TRUE(infoBarShown(f).startsWith("It's still your turn, when your done hit E on your keyboard"));
    EXPECT_EQ(errorLog(), "");
}

} // namespace
