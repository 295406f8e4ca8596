#include "turns/order_dispatcher.h"

#include "model/buying.h"
#include "network/data_out.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "combat/mines.h"
#include "turns/engineer_build.h"
#include "turns/human_turn.h"
#include "turns/orders_handlers.h"
#include "turns/player_action.h"
#include "turns/turn_state.h"

namespace {

// The master (and every one-player game) takes orders at turn 1, the
// network slave at turn 2; an order replayed for the other machine passes
// at any turn.
bool passesTurnTest()
{
    return (gbytWhosTurn == 1 || !gbolIsMaster || gbolIsRemoteAction) &&
           (gbytWhosTurn == 2 || gbolIsMaster || gbolIsRemoteAction);
}

// Mine laying waiting for its click holds no order off.
bool isBusy()
{
    return gbolIsOrderInProgress || gbolIsTurnWalkBusy || gbolBuyArmed || gbolIsKillUnitPick ||
           gbolIsDestinationPick || isPressInsideAnAction();
}

// End turn, kill unit (whose pick names its own victim) and the activation
// hint leave the current piece alone; every other order acts on it.
bool actsOnCurrentPiece(uint8_t keyCode) { return keyCode != 69 && keyCode != 75 && keyCode != 65; }

} // namespace

void GlobalMenusP(uint8_t KeyCode, uint8_t /*Shift*/)
{
    guardP("GlobalMenusP", [KeyCode] {
        const PlayerAction action;
        if (!passesTurnTest() || isBusy())
            return;
        // Written or sent, a dead record would differ from the other
        // machine's, which refuses the order.
        if (actsOnCurrentPiece(KeyCode) && currentIsDeadOrNotToMove())
            return;
        switch (KeyCode) {
        case 69: endTurnOrder(); break;
        case 78: endUnitOrder(); break;
        case 67: centerUnitOrder(); break;
        case 87: waitOrder(); break;
        case 75: killUnitOrder(); break;
        case 83: sentryOrder(); break;
        case 68: destinationOrder(); break;
        case 72: homeOrder(); break;
        case 80: patrolOrder(); break;
        case 88: exploreOrder(); break;
        case 65: activateHintOrder(); break;
        case 66: BuildStuffP(); break;
        case 77: MineLayP(); break;
        case 76: loadUnitsOrder(); break;
        default: stepOrder(KeyCode); break;
        }
    });
}
