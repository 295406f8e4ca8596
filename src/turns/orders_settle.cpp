// The orders that settle the current unit at once and walk on (sentry,
// wait, explore), end it (end unit) or end the turn, and the ones that only
// show something (center, the activation hint) or open the load dialog.

#include "turns/orders_handlers.h"

#include "combat/bombing_state.h"
#include "display/animation.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/turn_messages.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/aircraft_fuel.h"
#include "turns/frm_end_turn_prompt.h"
#include "turns/human_turn.h"
#include "turns/orders_patrol.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <string>

bool currentIsPieceInUse() { return gCPI >= glngFirstCityIndex && gCPI >= 1 && gCPI <= glngTotNumOfPieces; }

bool currentIsUnitInUse()
{
    return gCPI >= glngFirstCityIndex + gbytTotNumOfCities && gCPI >= 1 && gCPI <= glngTotNumOfPieces;
}

void endTurnOrder() { showEndTurnPromptAndAct(); }

void endUnitOrder()
{
    if (currentIsPieceInUse())
        EndUnitMoveP(gCPI);
}

void centerUnitOrder()
{
    if (currentIsPieceInUse())
        ScrollMapToLocationP(0, 0, gCPI);
}

void waitOrder()
{
    if (!currentIsPieceInUse())
        return;
    // Sent whatever the remote-action flag, as the other machine expects it.
    if (isNetworkGame()) {
        std::string text = waitOrderMessage(gCPI);
        DataOutP(text);
    }
    gbolIsUnitActivated = true;
    guardP("GlobalMenusP", [] { DisableBlinkTimerP(); });
    HumanTurnP();
}

void sentryOrder()
{
    if (!currentIsPieceInUse())
        return;
    if (isNetworkGame() && !gbolIsRemoteAction) {
        std::string text = sentryOrderMessage(gCPI);
        DataOutP(text);
    }
    // The remote order that message 24 began ends here.
    gbolIsRemoteAction = false;
    guardP("GlobalMenusP", [] { DisableBlinkTimerP(); });
    piece(gCPI).Ord = Ord::Sentry;
    HumanTurnP();
}

void exploreOrder()
{
    if (!currentIsPieceInUse())
        return;
    piece(gCPI).Ord = Ord::Destination;
    piece(gCPI).Mis = Mis::RemoveDarkness;
    guardP("GlobalMenusP", [] { CheckFuelLevelP(gCPI); });
    resumeWalkWithCurrentUnit();
}

void activateHintOrder()
{
    gintMessagePicture = 37;
    gbytMessageOwner = 0;
    gbytMessageFrames = 8;
    gstrMessageCaption = "  ACTIVATE A UNIT";
    gstrMessageText = "To activate or wake up a unit hold down\r\nthe shift key and right click on the unit.";
    showMessageWindowModal();
}

void loadUnitsOrder()
{
    gbolIsOrderInProgress = true;
    gbolIsBombingRun = false;
    gbolIsBombingHit = false;
    guardP("GlobalMenusP", [] { ContainerLoadUnitsOnP(gCPI); });
    gbolIsOrderInProgress = false;
}
