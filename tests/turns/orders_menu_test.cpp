// The main window's ways into the order dispatcher: every control of its
// key table passes a key on exactly once, the window itself only while no
// control has the focus, and the Orders menu's items give their letters.

#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "model/pieces.h"
#include "support/map_window.h"
#include "turn_driver_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

class OrdersMenuTest : public TurnTest {
protected:
    OrdersMenuTest()
    {
        w.land(2, 2, 28, 28);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, 25, 25);
        tank = w.unit(Typ::LiteTank, Own::Green, 5, 5);
        w.start();
        piece(tank).Spd = 4;
        gCPI = tank;
        glngTurnWalkIndex = tank;
    }
    static void press(QWidget* on, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(on, &event);
    }
    // The activation hint: one information window per order that reaches the dispatcher.
    void expectHint() { prompts.expectModal("frmMessage", [](QDialog&) { return 0; }); }

    World w{30, 30};
    int32_t tank = 0;
    std::unique_ptr<FrmMap> f = mainWindowOverElevenSquares();
};

TEST_F(OrdersMenuTest, EveryListedControlPassesItsKeysOnOnce)
{
    QWidget* const controls[] = {f->cmdQ1,   f->cmdStop, f->cmdTestConnection, f->cmdReadMessage, f->cmdBuy,
                                 f->txtInfoBar, f->hsbMap, f->vsbMap,          f->picMap,         f->picScrollMap,
                                 f->cmdRadarScreen, f->picViewer};
    // As a started game has them: the map shown, the radar button enabled.
    f->picMap->show();
    f->cmdRadarScreen->setEnabled(true);
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        control->setFocus();
        expectHint();
        press(control, Qt::Key_A);
        EXPECT_TRUE(prompts.allAnswered());
    }
}

TEST_F(OrdersMenuTest, TheWindowTakesKeysOnlyWhileNoControlHasTheFocus)
{
    f->cmdBuy->setFocus();
    press(f.get(), Qt::Key_A);
    EXPECT_TRUE(prompts.asked().empty()) << "the focused control has had its chance";

    f->cmdBuy->clearFocus();
    f->setFocus();
    expectHint();
    press(f.get(), Qt::Key_A);
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_F(OrdersMenuTest, TheChatBoxKeepsItsKeys)
{
    f->txtMessage->show();
    f->txtMessage->setFocus();
    press(f->txtMessage, Qt::Key_A);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(OrdersMenuTest, TheOrdersMenuGivesEachItemsLetter)
{
    QStringList captions;
    for (QAction* a : f->mnuOrders->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Activate (A)", "Build (B)", "Center Unit (C)", "Destination (D)", "End Unit (N)",
                                     "Explore (X)", "Home (H)", "Kill Unit (K)", "Lay Mines (M)", "Load Units (L)",
                                     "Patrol (P)", "Sentry (S)", "Wait (W)", "End Turn (E)", "Surrender"}));

    expectHint();
    f->mnuActivate->trigger();
    f->mnuDestination->trigger();
    EXPECT_EQ(piece(tank).Ord, Ord::Destination);
    EXPECT_TRUE(gbolIsDestinationPick);
    gbolIsDestinationPick = false;
    answerEndTurnPrompt(prompts, "cmdBuyUnits");
    f->mnuEndTurn->trigger();
    EXPECT_TRUE(gbolTurnReminderShown);
    answerEndTurnPrompt(prompts, "cmdBuyUnits");
    f->mnuSentry->trigger();
    EXPECT_EQ(piece(tank).Ord, Ord::Sentry);
}

TEST_F(OrdersMenuTest, StopClearsTheOrdersOfTheLocalSidesUnitOnly)
{
    const int32_t red = w.unit(Typ::LiteTank, Own::Red, 20, 20);
    for (int32_t unit : {red, tank}) {
        piece(unit).Ord = Ord::Destination;
        piece(unit).Mis = Mis::Patrol;
    }
    gCPI = red;
    f->cmdStop->click();
    EXPECT_EQ(piece(red).Ord, Ord::Destination);
    gCPI = glngGreenCapital;
    f->cmdStop->click();
    gCPI = tank;
    f->cmdStop->click();
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_EQ(piece(tank).Mis, Mis::None);
    EXPECT_EQ(sounds.count(73), 1);
}

} // namespace
