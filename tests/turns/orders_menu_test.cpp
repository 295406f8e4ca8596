// The main window's ways into the order dispatcher: every control of its
// key table passes a key on exactly once, the window itself only while no
// control has the focus, a click on a buy picture leaves the keys where they
// went, and the Orders menu's items give their letters.

#include "combat/mines.h"
#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/patrol_lines.h"
#include "display/picture_box.h"
#include "display/piece_images.h"
#include "model/piece_life.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "support/map_window.h"
#include "turns/order_dispatcher.h"
#include "turn_driver_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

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

// A click of the real mouse on a control, and a key of the real keyboard,
// as the window system delivers them to the shown main window: the key goes
// to whichever control the clicks left with the focus.
void clickAsThePlayer(QWidget* control)
{
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle(), QPointF(at), QPointF(window->mapToGlobal(at)),
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type);
}

void typeAsThePlayer(QWidget* window, Qt::Key key, const QString& text)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle(), type, key, Qt::NoModifier, text);
}

// Choosing a kind of unit on a buy picture leaves the order keys with the
// dispatcher: E opens the end-turn prompt after the click, and again after
// that box was answered.
TEST_F(OrdersMenuTest, TheOrderKeysStillWorkAfterAClickOnABuyPicture)
{
    f->show();
    for (int16_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(f->imgBuy[i]->objectName().toStdString());
        clickAsThePlayer(f->imgBuy[i]);
        ASSERT_EQ(gbytBuyCategory, Cat::Land + i - 1) << "the click chose the picture's class";
        for (const char* when : {"after the click", "after the box"}) {
            // The prompt as the player meets it: a window of its own, shown
            // over the main window and closed by its answer.
            prompts.expectModal("frmEndTurn", [](QDialog& form) {
                form.show();
                form.findChild<QPushButton*>("cmdBuyUnits")->click();
                return 0;
            });
            typeAsThePlayer(f.get(), Qt::Key_E, "e");
            EXPECT_TRUE(prompts.allAnswered()) << when;
        }
    }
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

// The current piece can be one no order may touch: a unit lost earlier in the
// turn keeps its index there, and a piece of the other side is never this
// side's to order. Every order that acts on the current piece, from the
// Orders menu or a key, then does nothing: no record changes, the other
// machine hears nothing, no box, no sound, no hint, the map stays.
TEST_F(OrdersMenuTest, NoOrderActsOnADeadCurrentUnitOrOneOfTheOtherSide)
{
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 1, 5);
    const int32_t redTank = w.unit(Typ::LiteTank, Own::Red, 20, 20);
    piece(redTank).Spd = 4;
    // Sunk, as a death leaves it: no picture, a dead record, its square empty.
    unloadPieceImage(transport);
    PieceInfo& sea = piece(piece(transport).Loc);
    sea.OcI = NoOccupant;
    sea.OcT = OcT::Empty;
    AssignDeadValuesP(transport);
    gbytGameType = GameType::Network;
    SentMessages sent;
    f->setFocus();

    struct Order {
        const char* name;
        std::function<void()> give;
    };
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, k, modifiers] {
            QKeyEvent event(QEvent::KeyPress, k, modifiers);
            QCoreApplication::sendEvent(f.get(), &event);
        };
    };
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Order orders[] = {
        {"Build", [this] { f->mnuBuild->trigger(); }},
        {"Center Unit", [this] { f->mnuCenterUnit->trigger(); }},
        {"Destination", [this] { f->mnuDestination->trigger(); }},
        {"End Unit", [this] { f->mnuEndUnit->trigger(); }},
        {"Explore", [this] { f->mnuExpand->trigger(); }},
        {"Home", [this] { f->mnuHome->trigger(); }},
        {"Lay Mines", [this] { f->mnuLayMines->trigger(); }},
        {"Load Units", [this] { f->mnuLoadUnits->trigger(); }},
        {"Patrol", [this] { f->mnuPatrol->trigger(); }},
        {"Sentry", [this] { f->mnuSentry->trigger(); }},
        {"Wait", [this] { f->mnuWait->trigger(); }},
        {"key B", key(Qt::Key_B)}, {"key C", key(Qt::Key_C)}, {"key D", key(Qt::Key_D)},
        {"key N", key(Qt::Key_N)}, {"key X", key(Qt::Key_X)}, {"key H", key(Qt::Key_H)},
        {"key M", key(Qt::Key_M)}, {"key L", key(Qt::Key_L)}, {"key P", key(Qt::Key_P)},
        {"key S", key(Qt::Key_S)}, {"key W", key(Qt::Key_W)},
        {"Up", key(Qt::Key_Up)}, {"Down", key(Qt::Key_Down)}, {"Right", key(Qt::Key_Right)},
        {"Left", key(Qt::Key_Left)}, {"Page Up", key(Qt::Key_PageUp)}, {"Home key", key(Qt::Key_Home)},
        {"Page Down", key(Qt::Key_PageDown)}, {"End", key(Qt::Key_End)},
        {"keypad 8", key(Qt::Key_8, keypad)}, {"keypad 2", key(Qt::Key_2, keypad)},
        {"keypad 6", key(Qt::Key_6, keypad)}, {"keypad 4", key(Qt::Key_4, keypad)},
        {"keypad 9", key(Qt::Key_9, keypad)}, {"keypad 7", key(Qt::Key_7, keypad)},
        {"keypad 3", key(Qt::Key_3, keypad)}, {"keypad 1", key(Qt::Key_1, keypad)},
    };
    for (const int32_t current : {transport, redTank})
        for (const Order& order : orders) {
            SCOPED_TRACE(std::string(order.name) +
                         (current == transport ? " on the sunk Transport" : " on Red's tank"));
            resetTurnState();
            gCPI = current;
            glngTurnWalkIndex = current;
            f->hsbMap->setValue(5);
            f->vsbMap->setValue(5);
            const std::vector<PieceInfo> before = Gpiece;
            const size_t soundsBefore = sounds.numbers.size();
            const size_t askedBefore = prompts.asked().size();

            order.give();

            EXPECT_TRUE(Gpiece == before);
            EXPECT_TRUE(sent.texts.empty());
            EXPECT_EQ(prompts.asked().size(), askedBefore);
            EXPECT_EQ(sounds.numbers.size(), soundsBefore);
            EXPECT_TRUE(infoBarText.empty());
            EXPECT_EQ(gCPI, current);
            EXPECT_EQ(glngTurnWalkIndex, current);
            EXPECT_EQ(f->hsbMap->value(), 5);
            EXPECT_EQ(f->vsbMap->value(), 5);
            EXPECT_FALSE(gbolIsLayingMine);
            sent.texts.clear();
            gbolIsLayingMine = false;
        }
    gbytGameType = GameType::OnePlayer;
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

// STOP! pressed while a destination or patrol pick waits for its clicks ends
// the pick with the orders: no pick, no patrol string, no line left on the
// map, and the keys work again.
TEST_F(OrdersMenuTest, StopEndsAnOpenPickAndTheTurnCanEnd)
{
    const struct {
        const char* what;
        uint8_t key;
        std::vector<int32_t> points;
    } rows[] = {
        {"a patrol with one point", 80, {w.square(5, 8)}},
        {"a patrol with two points", 80, {w.square(5, 8), w.square(8, 8)}},
        {"a destination", 68, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        gCPI = tank;
        GlobalMenusP(row.key, 0);
        for (const int32_t square : row.points) {
            glngClickedSquare = square;
            ImagePieceMouseDownP(0, 1, 0, 0, 0);
        }
        ASSERT_TRUE(gbolIsDestinationPick);

        f->cmdStop->click();

        EXPECT_FALSE(gbolIsDestinationPick);
        EXPECT_EQ(piece(tank).Ord, Ord::None);
        EXPECT_EQ(piece(tank).Mis, Mis::None);
        EXPECT_EQ(piece(tank).PatStr, "0");
        for (const PatrolLine& line : gPatrolLines)
            EXPECT_FALSE(line.visible);
        answerEndTurnPrompt(prompts, "cmdBuyUnits");
        GlobalMenusP(69, 0);
        EXPECT_TRUE(prompts.allAnswered()) << "the end-turn prompt opened";
    }
}

} // namespace
