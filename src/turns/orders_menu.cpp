// The main window's ways into the order dispatcher: the Orders menu, the
// keys typed over the window and its controls, and the STOP! button.

#include "display/frm_map.h"

#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "model/names.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "turns/order_dispatcher.h"
#include "turns/orders_patrol.h"
#include "turns/player_action.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <utility>

namespace {

using KeyDown = std::function<void(int16_t, int16_t)>;

// Hands every key pressed on a control to its KeyDown handler; the control
// still gets the key afterwards (a scroll bar still scrolls). A key the
// focused control leaves travels up through its parents, the map picture's
// frame among them: only the control with the focus passes it on.
class ControlKeys final : public QObject {
public:
    ControlKeys(QWidget* control, KeyDown keyDown) : QObject(control), control_(control), keyDown_(std::move(keyDown))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && control_->window()->focusWidget() == control_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            keyDown_(keyCodeOf(*key), shiftStateOf(key->modifiers()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* control_;
    KeyDown keyDown_;
};

// Keys that reach the window itself. A key a control did not take travels
// up to the window too; the control has already passed it on (or, for the
// chat box, kept it), so the window passes on only keys typed while none of
// its controls has the focus.
class WindowKeys final : public QObject {
public:
    explicit WindowKeys(FrmMap* map) : QObject(map), map_(map) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == map_ && event->type() == QEvent::KeyPress) {
            const QWidget* focus = map_->focusWidget();
            if (!focus || focus == map_ || focus == map_->formArea) {
                const auto* key = static_cast<QKeyEvent*>(event);
                map_->Form_KeyDown(keyCodeOf(*key), shiftStateOf(key->modifiers()));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FrmMap* map_;
};

void passOn(const char* handler, int16_t keyCode, int16_t shift)
{
    guardP(handler, [&] { GlobalMenusP(static_cast<uint8_t>(keyCode), static_cast<uint8_t>(shift)); });
}

} // namespace

void FrmMap::connectOrders()
{
    struct Item {
        QAction*& action;
        const char* name;
        const char* caption;
        void (FrmMap::*click)();
    };
    const Item items[] = {
        {mnuActivate, "mnuActivate", "Activate (A)", &FrmMap::mnuActivate_Click},
        {mnuBuild, "mnuBuild", "Build (B)", &FrmMap::mnuBuild_Click},
        {mnuCenterUnit, "mnuCenterUnit", "Center Unit (C)", &FrmMap::mnuCenterUnit_Click},
        {mnuDestination, "mnuDestination", "Destination (D)", &FrmMap::mnuDestination_Click},
        {mnuEndUnit, "mnuEndUnit", "End Unit (N)", &FrmMap::mnuEndUnit_Click},
        {mnuExpand, "mnuExpand", "Explore (X)", &FrmMap::mnuExpand_Click},
        {mnuHome, "mnuHome", "Home (H)", &FrmMap::mnuHome_Click},
        {mnuRemoveUnit, "mnuRemoveUnit", "Kill Unit (K)", &FrmMap::mnuRemoveUnit_Click},
        {mnuLayMines, "mnuLayMines", "Lay Mines (M)", &FrmMap::mnuLayMines_Click},
        {mnuLoadUnits, "mnuLoadUnits", "Load Units (L)", &FrmMap::mnuLoadUnits_Click},
        {mnuPatrol, "mnuPatrol", "Patrol (P)", &FrmMap::mnuPatrol_Click},
        {mnuSentry, "mnuSentry", "Sentry (S)", &FrmMap::mnuSentry_Click},
        {mnuWait, "mnuWait", "Wait (W)", &FrmMap::mnuWait_Click},
        {mnuEndTurn, "mnuEndTurn", "End Turn (E)", &FrmMap::mnuEndTurn_Click},
    };
    // The orders stand above Surrender.
    for (const Item& item : items) {
        item.action = new QAction(QString::fromLatin1(item.caption), mnuOrders);
        item.action->setObjectName(QString::fromLatin1(item.name));
        mnuOrders->insertAction(mnuSurrender, item.action);
        connect(item.action, &QAction::triggered, this, [this, click = item.click] { (this->*click)(); });
    }
    mnuOrders->insertSeparator(mnuSurrender);

    const std::pair<QWidget*, void (FrmMap::*)(int16_t, int16_t)> keyed[] = {
        {cmdQ1, &FrmMap::cmdQ1_KeyDown},
        {cmdStop, &FrmMap::cmdStop_KeyDown},
        {cmdTestConnection, &FrmMap::cmdTestConnection_KeyDown},
        {cmdReadMessage, &FrmMap::cmdReadMessage_KeyDown},
        {cmdBuy, &FrmMap::cmdBuy_KeyDown},
        {txtInfoBar, &FrmMap::txtInfoBar_KeyDown},
        {hsbMap, &FrmMap::hsbMap_KeyDown},
        {vsbMap, &FrmMap::vsbMap_KeyDown},
        {picMap, &FrmMap::picMap_KeyDown},
        {picScrollMap, &FrmMap::picScrollMap_KeyDown},
    };
    for (const auto& [control, keyDown] : keyed)
        control->installEventFilter(
            new ControlKeys(control, [this, keyDown = keyDown](int16_t k, int16_t s) { (this->*keyDown)(k, s); }));
    // The map takes the keys once it is clicked.
    picMap->setFocusPolicy(Qt::ClickFocus);
    picScrollMap->setFocusPolicy(Qt::ClickFocus);
    installEventFilter(new WindowKeys(this));

    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
}

void FrmMap::Form_KeyDown(int16_t KeyCode, int16_t Shift) { passOn("frmMap_Form_KeyDown", KeyCode, Shift); }
void FrmMap::cmdQ1_KeyDown(int16_t KeyCode, int16_t Shift) { passOn("frmMap_cmdQ1_KeyDown", KeyCode, Shift); }
void FrmMap::cmdStop_KeyDown(int16_t KeyCode, int16_t Shift) { passOn("frmMap_cmdStop_KeyDown", KeyCode, Shift); }
void FrmMap::cmdTestConnection_KeyDown(int16_t KeyCode, int16_t Shift)
{
    passOn("frmMap_cmdTestConnection_KeyDown", KeyCode, Shift);
}
void FrmMap::cmdReadMessage_KeyDown(int16_t KeyCode, int16_t Shift)
{
    passOn("frmMap_cmdReadMessage_KeyDown", KeyCode, Shift);
}
void FrmMap::cmdBuy_KeyDown(int16_t KeyCode, int16_t Shift) { passOn("frmMap_cmdBuy_KeyDown", KeyCode, Shift); }
void FrmMap::txtInfoBar_KeyDown(int16_t KeyCode, int16_t Shift)
{
    passOn("frmMap_txtInfoBar_KeyDown", KeyCode, Shift);
}
void FrmMap::hsbMap_KeyDown(int16_t KeyCode, int16_t Shift) { passOn("frmMap_hsbMap_KeyDown", KeyCode, Shift); }
void FrmMap::vsbMap_KeyDown(int16_t KeyCode, int16_t Shift) { passOn("frmMap_vsbMap_KeyDown", KeyCode, Shift); }
void FrmMap::picMap_KeyDown(int16_t KeyCode, int16_t Shift) { passOn("frmMap_picMap_KeyDown", KeyCode, Shift); }
void FrmMap::picScrollMap_KeyDown(int16_t KeyCode, int16_t Shift)
{
    passOn("frmMap_picScrollMap_KeyDown", KeyCode, Shift);
}

void FrmMap::mnuActivate_Click() { passOn("frmMap_mnuActivate_Click", 65, 0); }
void FrmMap::mnuBuild_Click() { passOn("frmMap_mnuBuild_Click", 66, 0); }
void FrmMap::mnuCenterUnit_Click() { passOn("frmMap_mnuCenterUnit_Click", 67, 0); }
void FrmMap::mnuDestination_Click() { passOn("frmMap_mnuDestination_Click", 68, 0); }
void FrmMap::mnuEndUnit_Click() { passOn("frmMap_mnuEndUnit_Click", 78, 0); }
void FrmMap::mnuExpand_Click() { passOn("frmMap_mnuExpand_Click", 88, 0); }
void FrmMap::mnuHome_Click() { passOn("frmMap_mnuHome_Click", 72, 0); }
void FrmMap::mnuRemoveUnit_Click() { passOn("frmMap_mnuRemoveUnit_Click", 75, 0); }
void FrmMap::mnuLayMines_Click() { passOn("frmMap_mnuLayMines_Click", 77, 0); }
void FrmMap::mnuLoadUnits_Click() { passOn("frmMap_mnuLoadUnits_Click", 76, 0); }
void FrmMap::mnuPatrol_Click() { passOn("frmMap_mnuPatrol_Click", 80, 0); }
void FrmMap::mnuSentry_Click() { passOn("frmMap_mnuSentry_Click", 83, 0); }
void FrmMap::mnuWait_Click() { passOn("frmMap_mnuWait_Click", 87, 0); }
void FrmMap::mnuEndTurn_Click() { passOn("frmMap_mnuEndTurn_Click", 69, 0); }

void FrmMap::cmdStop_Click()
{
    guardP("frmMap_cmdStop_Click", [] {
        const PlayerAction action;
        const uint8_t player = GetPlayerNumberF();
        const PieceInfo& current = piece(gCPI);
        if (current.Own != player || gbytWhosTurn != player)
            return;
        if (current.Typ < Typ::Infantry || current.Typ > Typ::IcbmSub)
            return;
        // The unit may be on its way, or keep a mission a refused step left.
        ClearOrdersP(gCPI);
        SoundPlayP(73);
    });
}
